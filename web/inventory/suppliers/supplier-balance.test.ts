import { buildDebt, buildListResponse } from '../../test/msw/builders';

import { supplierBalance } from './supplier-balance';

const payable = (partyName: string, remainingAmount: unknown) =>
  buildDebt({ type: 'PAYABLE', partyName, remainingAmount: remainingAmount as number });

describe('a supplier balance', () => {
  it.each([
    ['no debts', [], 0],
    [
      'the remaining amounts of the debts in the name',
      [payable('Ade', 1000), payable('Ade', 250.5)],
      1250.5,
    ],
    [
      'only the debts of exactly that name, not of names that contain it',
      [payable('Ade', 1000), payable('Adekunle Stores', 5000), payable('Made in Aba Ltd', 300)],
      1000,
    ],
    ['a name with stray spaces at either end', [payable(' Ade ', 400)], 400],
    ['not a name that differs in letter case', [payable('ADE', 400), payable('ade', 50)], 0],
    ['kobo without binary noise', [payable('Ade', 0.1), payable('Ade', 0.2)], 0.3],
    [
      'a remaining amount that is not a number as 0',
      [payable('Ade', '500'), payable('Ade', null), payable('Ade', Number.NaN), payable('Ade', 75)],
      75,
    ],
  ])('sums %s', (_case, debts, amount) => {
    expect(supplierBalance(buildListResponse(debts), 'Ade').amount).toBe(amount);
  });

  it.each([
    [
      'a paged answer listing every match',
      buildListResponse([payable('Ade', 10)], { total: 1 }),
      false,
    ],
    [
      'a paged answer with more matches than it returned',
      buildListResponse([payable('Ade', 10)], { limit: 1, total: 140 }),
      true,
    ],
    ['a bare list shorter than the request asked for', [payable('Ade', 10)], false],
    ['a bare list as long as the request asked for', Array(100).fill(payable('Ade', 10)), true],
  ])('is partial or not from %s', (_case, body, partial) => {
    expect(supplierBalance(body, 'Ade').partial).toBe(partial);
  });

  it('reads a bare list of debts and an answer without a list as nothing owed', () => {
    expect(supplierBalance([payable('Ade', 20)], 'Ade').amount).toBe(20);
    expect(supplierBalance({ message: 'ok' }, 'Ade')).toEqual({ amount: 0, partial: false });
  });
});
