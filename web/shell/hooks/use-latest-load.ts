import { useEffect, useMemo } from 'react';

import { createLatestGate } from '../../core/api/latest-request';

/** What the newest request's outcome does to the screen. */
export interface LoadOutcome<T> {
  answer: (value: T) => void;
  /** Left out, a failure changes nothing but what `settled` does. */
  failure?: (error: unknown) => void;
  /** After the answer or the failure. */
  settled?: () => void;
}

export interface LatestLoad {
  /** Sends a request; its outcome reaches the screen only while no newer one has been sent. */
  run: <T>(request: () => Promise<T>, outcome: LoadOutcome<T>) => Promise<void>;
  /** Drops the outcome of every request on its way (its query is gone). */
  drop: () => void;
}

/**
 * The loading rule every list shares: only the newest request's outcome reaches the screen, so a
 * late answer to an older query never replaces what the current one brought, and nothing arrives
 * after the screen is gone. A request that throws at once fails like one that is refused.
 */
export function useLatestLoad(): LatestLoad {
  const gate = useMemo(() => createLatestGate(), []);
  useEffect(() => () => void gate.next(), [gate]);
  return useMemo(
    () => ({
      run: <T>(request: () => Promise<T>, { answer, failure, settled }: LoadOutcome<T>) => {
        const ticket = gate.next();
        let pending: Promise<T>;
        try {
          pending = request();
        } catch (error) {
          pending = Promise.reject(error);
        }
        return pending.then(
          (value) => {
            if (!gate.isCurrent(ticket)) return;
            answer(value);
            settled?.();
          },
          (error: unknown) => {
            if (!gate.isCurrent(ticket)) return;
            failure?.(error);
            settled?.();
          },
        );
      },
      drop: () => void gate.next(),
    }),
    [gate],
  );
}
