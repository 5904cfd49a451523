// What the page benchmarks share: a record of the page's requests, to tell the service's time
// from the front end's own.

export interface RequestTiming {
  method: string;
  url: string;
  start: number;
  end: number;
}

/**
 * A page script that records every request of the page (the client's fetch) in
 * `window.__benchRequests`, from its call until its answer arrives: fetch settles, and this runs
 * before the page's own handling of the answer, which so counts as the page's work (the bodies
 * here are small). tsx names functions with a helper that page.evaluate bodies need in the page
 * as well, hence `__name`.
 */
export const requestProbe = `(() => {
  window.__name = window.__name || ((fn) => fn);
  window.__benchRequests = [];
  const send = window.fetch;
  window.fetch = function (input, init) {
    const request = input instanceof Request ? input : new Request(input, init);
    const timing = { method: request.method, url: request.url, start: performance.now(), end: 0 };
    const answer = send.call(this, input, init);
    const arrived = () => {
      timing.end = performance.now();
      window.__benchRequests.push(timing);
    };
    answer.then(arrived, arrived);
    return answer;
  };
})();`;
