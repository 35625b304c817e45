// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the built site served on 127.0.0.1 by a tiny
// static server, and Debian's Chromium, headless, driven by puppeteer-core
// with a fresh profile.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import { serve } from '../../tools/serve.mjs';

export { serve };

// The built site: build-web/site, or the one WORKBENCH_SITE names.
export const siteDir = process.env.WORKBENCH_SITE ?? process.env.QUENLITH_SITE
  ?? join(fileURLToPath(new URL('../../../', import.meta.url)), 'build-web/site');

// The site served and Chromium started before a test file's tests, both
// closed after them: `site` and `chromium` are set while the tests run.
export let site;
export let chromium;
export function serveSiteAndChromium() {
  before(async () => {
    site = await serve(siteDir);
    chromium = await launch();
  });
  after(async () => {
    await chromium?.close();
    await site?.close();
  });
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'quenlith-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    protocolTimeout: 30000,
    args: ['--no-sandbox', '--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new tab. Chromium now and then refuses one while another target is
// going away (a closed tab, a service worker stopped): it is asked once more.
export async function newTab(browser) {
  try {
    return await browser.newPage();
  } catch (error) {
    if (!/Session with given id not found/.test(error.message)) throw error;
    return browser.newPage();
  }
}

// A page that records every console error, page error and failed request;
// a workbench page is awaited until it is ready (index.html has nothing to wait for).
export async function openPage(browser, url, { languages = ['en-GB', 'en'], width = 1366, height = 900, workbench = true } = {}) {
  const page = await newTab(browser);
  const problems = [];
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => r.status() >= 400 && problems.push(`HTTP ${r.status()}: ${r.url()}`));
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, 'languages', { get: () => list });
    Object.defineProperty(navigator, 'language', { get: () => list[0] });
  }, languages);
  await page.setViewport({ width, height });
  await page.goto(url, { waitUntil: 'load' });
  if (workbench) await waitUntilReady(page);
  return { page, problems };
}

// Until the workbench page's core is loaded and its views are drawn (or it failed).
export async function waitUntilReady(page) {
  await page.waitForFunction(() => document.body.dataset.ready === 'true' || document.querySelector('.failure'),
    { timeout: 15000 });
}
