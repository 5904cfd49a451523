import { customerStatusBadge, customerStatusChip, joinPresent } from './customer-display';

describe("a customer's status", () => {
  it.each([
    ['ACTIVE', 'Active', 'badge-success', 'ACTIVE'],
    ['INACTIVE', 'Inactive', 'badge-warning', 'INACTIVE'],
    ['ARCHIVED', 'Archived', 'badge-info', 'ARCHIVED'],
    ['BLOCKED', 'BLOCKED', 'badge-info', 'BLOCKED'],
    [undefined, '', 'badge-info', 'ACTIVE'],
  ])('%s shows as %s in the list and as its code on the detail', (status, text, look, chip) => {
    expect(customerStatusBadge(status)).toEqual({ text, className: `badge ${look}` });
    expect(customerStatusChip(status).text).toBe(chip);
  });

  it('gives the empty status the chip of an active customer', () => {
    expect(customerStatusChip('')).toEqual({ text: 'ACTIVE', className: 'badge badge-success' });
  });
});

describe('joining address parts', () => {
  it.each([
    [['Yaba', 'Lagos'], 'Yaba, Lagos'],
    [['', 'Lagos'], 'Lagos'],
    [[undefined, '  '], ''],
  ])('joins %j as %j', (parts, text) => {
    expect(joinPresent(...parts)).toBe(text);
  });
});
