// SPDX-License-Identifier: GPL-3.0-or-later
// The site's service worker (service_worker.js, beside the page) is asked
// for once the page has loaded and drawn: installing it fetches every file
// of the site again, which must not compete with the first visit's own
// downloads and paint. From file:// there is none to ask for.
export function registerServiceWorker(): void {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const register = () => {
    // When, for the tests and the benchmark: after the load and the first paint.
    performance.mark('service-worker-registered');
    navigator.serviceWorker.register('service_worker.js').catch(() => {
      // Without it the page works as before, only not offline.
    });
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}
