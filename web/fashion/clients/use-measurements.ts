import { useCallback, useMemo, useState } from 'react';

import { createLatestGate } from '../../core/api/latest-request';
import { loadCached } from '../../core/offline/cached-load';
import { fashionMeasurementsKey } from '../../core/offline/query-keys';
import { FashionApi } from '../api/fashion-api';
import type { BodyMeasurement } from '../api/fashion-records';

import { firstMeasurementSet } from './measurements';

export type MeasurementState =
  | { status: 'idle' | 'loading' | 'failed' }
  | { status: 'loaded'; set: BodyMeasurement | null; fromCache: boolean };

/**
 * The chosen client's first measurement set. A set is kept per client; after any failure the
 * kept set stands in, and without one the failure is shown as such (never as "no measurements").
 */
export function useMeasurements() {
  const [state, setState] = useState<MeasurementState>({ status: 'idle' });
  const gate = useMemo(() => createLatestGate(), []);

  const load = useCallback(
    (clientId: string) => {
      const ticket = gate.next();
      setState({ status: 'loading' });
      loadCached(
        fashionMeasurementsKey(clientId),
        async () => {
          try {
            return firstMeasurementSet(await FashionApi.getMeasurements(clientId));
          } catch (error) {
            console.warn('Failed to fetch measurements online, using cache:', error);
            throw error;
          }
        },
        'any-failure',
        { keep: (set) => set !== null },
      ).then(
        (answer) => {
          if (gate.isCurrent(ticket))
            setState({ status: 'loaded', set: answer.body, fromCache: answer.fromCache });
        },
        () => {
          if (gate.isCurrent(ticket)) setState({ status: 'failed' });
        },
      );
    },
    [gate],
  );

  return { measurements: state, load };
}
