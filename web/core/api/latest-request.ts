/**
 * Hands out a ticket per request; only the newest ticket's answer may be shown, so an older
 * answer that arrives late never replaces a newer one.
 */
export function createLatestGate() {
  let newest = 0;
  return {
    next(): number {
      newest += 1;
      return newest;
    },
    isCurrent(ticket: number): boolean {
      return ticket === newest;
    },
  };
}
