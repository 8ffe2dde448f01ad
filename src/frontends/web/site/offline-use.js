// The site for offline use, asked for once the program runs, its rest has
// come and the later script is there, so that none of them waits for the
// service worker's downloads. Where the browser has no service workers (or
// not on this address), the page works online only. `said(kind, details)`
// shows a notice.
export function keepForOffline(said) {
  if (!("serviceWorker" in navigator)) return;
  // The worker names the files that keep it from keeping the site.
  navigator.serviceWorker.addEventListener("message", ({ data }) => {
    if (!Array.isArray(data?.notKept)) return;
    const files = data.notKept.map(({ path, status }) => ({ path: path === "./" ? "index.html" : path, status }));
    said("notKept", { files, earlier: data.earlier === true });
  });
  navigator.serviceWorker.startMessages();
  navigator.serviceWorker.register("sw.js").catch((error) => {
    console.warn(`The calculator cannot be kept for offline use: ${error.message}`);
  });
}
