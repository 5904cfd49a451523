/**
 * Runs one piece of work at a time in the order given: a scanner may send the next code while
 * the previous lookup is still on its way, and both must reach the cart in scan order.
 */
export function createSerialQueue<T>(work: (value: T) => Promise<void>) {
  let tail: Promise<void> = Promise.resolve();
  return (value: T): Promise<void> => {
    tail = tail
      .then(() => work(value))
      .catch((error: unknown) => {
        console.error('[POS] Queued work failed:', error);
      });
    return tail;
  };
}
