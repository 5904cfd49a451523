// Put into the page that host-bench starts (host and MiniBrowser alike): reports to the harness
// the load event, the first frame that shows the sign-in card and, when the harness asks for the
// walk, signs in, opens the counter and reports its first frame with products, then signs out
// again once the harness has taken its samples. Everything else is the product's page.
(() => {
  const harness = 'http://127.0.0.1:47123/';
  const report = (what) => navigator.sendBeacon(harness + what, String(Date.now()));
  // MiniBrowser has no host: an in-memory credential store stands in for the host's bridge.
  if (!window.__NORVANE_BRIDGE__) {
    const store = new Map();
    const commands = {
      secure_get: ({ key }) => store.get(key) ?? null,
      secure_set: ({ key, value }) => void store.set(key, value),
      secure_delete: ({ key }) => void store.delete(key),
    };
    window.__NORVANE_BRIDGE__ = Object.freeze({
      invoke: async (command, args) => commands[command](args),
    });
  }
  // Resolves on the frame drawn after `found()` first holds.
  const drawn = (found) =>
    new Promise((resolve) => {
      const check = (observer) => {
        if (!found()) return;
        observer?.disconnect();
        requestAnimationFrame(() => setTimeout(resolve, 0));
        return true;
      };
      if (check(null)) return;
      const observer = new MutationObserver(() => check(observer));
      observer.observe(document, { childList: true, subtree: true, attributes: true });
    });
  const type = (input, text) => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, text);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  };
  addEventListener('load', () => report('loaded'));
  (async () => {
    await drawn(() => document.getElementById('email'));
    // Where the start-up went, in the page's own clock (milliseconds since the epoch).
    const [navigation] = performance.getEntriesByType('navigation');
    const at = (ms) => performance.timeOrigin + ms;
    navigator.sendBeacon(
      harness + 'card',
      JSON.stringify({
        navigationStart: performance.timeOrigin,
        documentReceived: at(navigation.responseEnd),
        domContentLoaded: at(navigation.domContentLoadedEventEnd),
        cardDrawn: at(performance.now()),
      }),
    );
    const walk = await (await fetch(harness + 'walk')).json();
    if (!walk.email) return;
    type(document.getElementById('email'), walk.email);
    type(document.getElementById('password'), walk.password);
    document.querySelector('form.login-form button[type="submit"]').click();
    await drawn(() => document.querySelector('.nav-logout'));
    [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === '+ Sale').click();
    await drawn(() => document.querySelector('.pos-product-card'));
    report('counter');
    await fetch(harness + 'sampled');
    // Signed out, so that the next start of the host shows the sign-in card again.
    document.querySelector('.nav-logout').click();
    await drawn(() => document.getElementById('email'));
    report('signed-out');
  })();
})();
