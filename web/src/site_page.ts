// SPDX-License-Identifier: GPL-3.0-or-later
// The script of the site's plain pages (index.html, experiments.html): they
// ask for the service worker as the programs' pages do, so that a first
// visit to any page of the site makes all of them open offline.
import { registerServiceWorker } from './service_worker_registration';

registerServiceWorker();
