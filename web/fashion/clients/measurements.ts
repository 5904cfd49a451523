import { readList } from '../../core/records/list-response';
import { isRecord } from '../../core/records/readers';
import { capitalised } from '../../shell/format/display-text';
import type { BodyMeasurement } from '../api/fashion-records';

export interface MeasurementTile {
  label: string;
  value: string;
}

/** The set the screen shows: the first the service lists, or null when it lists none. */
export function firstMeasurementSet(body: unknown): BodyMeasurement | null {
  const [first] = readList<unknown>(body);
  return isRecord(first) ? (first as BodyMeasurement) : null;
}

/** arm_length reads Arm Length; only the first underscore becomes a space. */
export function measurementLabel(name: string): string {
  return name.replace('_', ' ').split(' ').map(capitalised).join(' ');
}

/** The tiles of a set, from `values`, else `measurements`; a set with neither has none. */
export function measurementTiles(set: BodyMeasurement): MeasurementTile[] {
  const values = isRecord(set.values)
    ? set.values
    : isRecord(set.measurements)
      ? set.measurements
      : {};
  return Object.entries(values)
    .filter(([, value]) => typeof value === 'number' || typeof value === 'string')
    .map(([name, value]) => ({ label: measurementLabel(name), value: `${String(value)} in` }));
}
