import type { AdjustmentType } from '../../core/records/inventory-item';

import { adjustedTotal, stockStatus, stockStatusBadge } from './stock-status';

describe('the stock badge', () => {
  it.each<[unknown, string, string]>([
    [20, 'In Stock', 'badge badge-success'],
    [19, 'Low Stock', 'badge badge-warning'],
    [0.5, 'Low Stock', 'badge badge-warning'],
    [0, 'Out of Stock', 'badge badge-danger'],
    [-3, 'Out of Stock', 'badge badge-danger'],
    [undefined, 'Out of Stock', 'badge badge-danger'],
    [Number.NaN, 'Out of Stock', 'badge badge-danger'],
  ])('reads a total of %s as %s', (total, text, className) => {
    expect(stockStatusBadge(stockStatus(total))).toEqual({ text, className });
  });
});

describe('the total an adjustment leaves', () => {
  it.each<[AdjustmentType, unknown, number, number]>([
    ['increase', 10, 5, 15],
    ['decrease', 10, 4, 6],
    ['decrease', 10, 25, 0],
    ['reset', 10, 3, 3],
    ['reset', 10, 0, 0],
    ['increase', undefined, 7, 7],
    ['increase', 10, Number.NaN, 10],
  ])('%s of a total %s by %s gives %s', (type, total, quantity, expected) => {
    expect(adjustedTotal(type, total, quantity)).toBe(expected);
  });
});
