import { firstMeasurementSet, measurementLabel, measurementTiles } from './measurements';

describe('measurement tiles', () => {
  it.each([
    ['chest', 'Chest'],
    ['arm_length', 'Arm Length'],
    ['inseam_length', 'Inseam Length'],
    ['upper_arm_round', 'Upper Arm_round'],
    ['Hip', 'Hip'],
  ])('%s reads %s', (name, label) => {
    expect(measurementLabel(name)).toBe(label);
  });

  it('reads `values`, else `measurements`, each followed by inches', () => {
    expect(measurementTiles({ values: { waist: 32, inseam_length: 30 } })).toEqual([
      { label: 'Waist', value: '32 in' },
      { label: 'Inseam Length', value: '30 in' },
    ]);
    expect(measurementTiles({ measurements: { neck: '15.5' } })).toEqual([
      { label: 'Neck', value: '15.5 in' },
    ]);
  });

  it('gives a set with neither field no tiles, and skips values that are not measurements', () => {
    expect(measurementTiles({ notes: 'slim fit' })).toEqual([]);
    expect(measurementTiles({ values: { chest: 40, fit: { loose: true }, note: null } })).toEqual([
      { label: 'Chest', value: '40 in' },
    ]);
  });

  it.each([
    ['the first of a list', [{ values: { a: 1 } }, { values: { a: 2 } }], { values: { a: 1 } }],
    ['the first of a wrapped list', { data: [{ values: { a: 3 } }] }, { values: { a: 3 } }],
    ['none of an empty list', [], null],
    ['none of an answer that is not a list', { message: 'ok' }, null],
  ])('the set shown is %s', (_case, body, expected) => {
    expect(firstMeasurementSet(body)).toEqual(expected);
  });
});
