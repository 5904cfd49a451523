// What the service takes in one request. Past these, the request is never sent: the service
// drops an over-long address without an answer the page can read, which looks like an outage.

/** The longest search or scan text sent; longer text is cut, and its field says so. */
export const longestSearchText = 100;

/** The longest address a request goes out with (the service's header limit, with room). */
export const longestRequestUrl = 8000;

/** A typed search cut to what is sent, and whether anything was cut. */
export function boundedSearch(text: string): { text: string; cut: boolean } {
  if (text.length <= longestSearchText) return { text, cut: false };
  return { text: text.slice(0, longestSearchText), cut: true };
}
