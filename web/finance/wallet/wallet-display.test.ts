import {
  beneficiaryOf,
  commissionCategory,
  executionId,
  maskAccountNumber,
  walletStatusBadge,
} from './wallet-display';

describe('maskAccountNumber', () => {
  it.each([
    ['0123456789', '••••6789'],
    ['12', '••••12'],
    ['', '—'],
    [undefined, '—'],
    [null, '—'],
  ])('%s reads %s', (number, shown) => {
    expect(maskAccountNumber(number)).toBe(shown);
  });
});

describe('walletStatusBadge', () => {
  it.each([
    ['AVAILABLE', 'badge-success'],
    ['COMPLETED', 'badge-success'],
    ['ON_HOLD', 'badge-warning'],
    ['PENDING', 'badge-warning'],
    ['REJECTED', 'badge-danger'],
    ['WITHDRAWN', 'badge-info'],
    ['SOMETHING_NEW', 'badge-info'],
    ['toString', 'badge-info'],
    [undefined, 'badge-info'],
  ])('%s is drawn as %s', (status, badge) => {
    expect(walletStatusBadge(status)).toBe(badge);
  });
});

describe('the earning log columns', () => {
  it.each([
    [
      'the referred business',
      { businessId: { businessName: 'Bright Pharmacy' }, referredUserId: { name: 'Emeka' } },
      'Bright Pharmacy',
    ],
    ['the referred user', { businessId: null, referredUserId: { name: 'Olumide' } }, 'Olumide'],
    ['an unpopulated id', { businessId: 'b1', referredUserId: 'u1' }, 'Internal Bonus'],
    ['nothing', {}, 'Internal Bonus'],
  ])('a beneficiary from %s', (_case, references, shown) => {
    expect(beneficiaryOf({ _id: 'c1', ...references })).toBe(shown);
  });

  it.each([
    [3, 'Growth Plan · #3'],
    [0, 'Growth Plan'],
    [undefined, 'Growth Plan'],
  ])('iteration %s gives the category %s', (iteration, shown) => {
    expect(commissionCategory({ _id: 'c1', planType: 'Growth Plan', iteration })).toBe(shown);
  });

  it('shows the last twelve characters of a withdrawal id', () => {
    expect(executionId('64f1a2b3c4d5e6f708192a3b')).toBe('e6f708192a3b');
    expect(executionId(undefined)).toBe('');
  });
});
