// SPDX-License-Identifier: GPL-3.0-or-later
// The site's service worker (service_worker.js, beside the page) is asked
// for once the page has loaded and first painted: installing it fetches every
// file of the site again, which must not compete with the first visit's own
// downloads and paint. From file:// there is none to ask for.

// A page that never paints (opened in a tab kept in the background) still
// gets its worker, this long after its load.
const unpaintedWait = 10000; // ms

// Calls `then` once the browser has recorded the page's first contentful
// paint, which on a loaded machine may come after the load event.
function afterFirstPaint(then: () => void): void {
  if (performance.getEntriesByName('first-contentful-paint').length > 0 || typeof PerformanceObserver === 'undefined') {
    then();
    return;
  }
  let done = false;
  const once = () => {
    if (done) return;
    done = true;
    observer.disconnect();
    then();
  };
  const observer = new PerformanceObserver((list) => {
    if (list.getEntriesByName('first-contentful-paint').length > 0) once();
  });
  observer.observe({ type: 'paint', buffered: true });
  setTimeout(once, unpaintedWait);
}

export function registerServiceWorker(): void {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const register = () => afterFirstPaint(() => {
    // When, for the tests and the benchmark: after the load and the first paint.
    performance.mark('service-worker-registered');
    navigator.serviceWorker.register('service_worker.js').catch(() => {
      // Without it the page works as before, only not offline.
    });
  });
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}
