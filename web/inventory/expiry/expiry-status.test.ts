import { daysRemainingText, expiryStatusBadge } from './expiry-status';

describe('the expiry badge and the days left', () => {
  it.each<[unknown, string, string, string]>([
    [-3, 'Expired', 'badge badge-danger', '3d ago'],
    [-1, 'Expired', 'badge badge-danger', '1d ago'],
    [0, 'Expiring Soon', 'badge badge-danger', '0d'],
    [7, 'Expiring Soon', 'badge badge-danger', '7d'],
    [8, 'Expiring This Month', 'badge badge-warning', '8d'],
    [30, 'Expiring This Month', 'badge badge-warning', '30d'],
    [31, 'OK', 'badge badge-success', '31d'],
    [null, 'No Date', 'badge badge-info', '—'],
    [undefined, 'No Date', 'badge badge-info', '—'],
  ])('reads %s days left as %s and "%s"', (days, text, className, remaining) => {
    expect(expiryStatusBadge(days)).toEqual({ text, className });
    expect(daysRemainingText(days)).toBe(remaining);
  });
});
