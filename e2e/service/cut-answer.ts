import type { ServerResponse } from 'node:http';

/**
 * Makes the answer about to be sent on `res` arrive cut short: its head and the first half of
 * `body` go out, then the connection drops. A connection dropped before any byte of the answer
 * would be sent again by the browser on its own (it takes that for a stale kept-alive
 * connection), so the page would never meet the fault; a cut answer is a failure every client
 * sees, once. `body` is the whole answer as it was to be sent.
 */
export function cutAnswerShort(res: ServerResponse, body: Buffer): void {
  // The service's answers are whole JSON bodies or documents, sent with one `end`.
  res.end = (() => {
    res.write(body.subarray(0, Math.floor(body.length / 2)), () => res.destroy());
    return res;
  }) as ServerResponse['end'];
}
