import {
  payoutTotals,
  withdrawalAmount,
  withdrawalMessages,
  withdrawalRefusal,
} from './withdrawal-checks';

const bank = { bankName: 'Zenith Bank', bankCode: '057', accountNumber: '0123456789' };

describe('withdrawalRefusal', () => {
  it.each([
    ['an empty amount', '', 50000, bank, withdrawalMessages.belowMinimum],
    ['text that is no number', 'abc', 50000, bank, withdrawalMessages.belowMinimum],
    ['zero', '0', 50000, bank, withdrawalMessages.belowMinimum],
    ['a kobo under the minimum', '999.99', 50000, bank, withdrawalMessages.belowMinimum],
    ['the minimum itself', '1000', 50000, bank, null],
    ['5,000 with 4,000 available', '5000', 4000, bank, withdrawalMessages.aboveBalance],
    ['the whole balance', '4000.10', 4000.1, bank, null],
    ['a balance with kobo, typed with a grouped thousand', '1,000.50', 1000.5, bank, null],
    [
      'a figure past the largest amount',
      '99999999999999999999',
      4000,
      bank,
      withdrawalMessages.aboveBalance,
    ],
    ['an exponent past any balance', '1e308', 4000, bank, withdrawalMessages.belowMinimum],
    ['any amount with no balance given', '1000', undefined, bank, withdrawalMessages.aboveBalance],
    ['an amount without bank details', '2000', 50000, null, withdrawalMessages.noBankDetails],
    [
      'details without an account number',
      '2000',
      50000,
      { bankName: 'X' },
      withdrawalMessages.noBankDetails,
    ],
    // The order of the checks: the amount is judged before the account.
    ['too little and no bank details', '500', 50000, null, withdrawalMessages.belowMinimum],
  ])('%s', (_case, amount, available, details, expected) => {
    expect(withdrawalRefusal(amount, available, details)).toBe(expected);
  });
});

describe('withdrawalAmount', () => {
  it('sends the amount to the kobo as typed', () => {
    expect(withdrawalAmount('1,000.50')).toBe(1000.5);
  });
});

describe('payoutTotals', () => {
  it('adds the completed withdrawals and counts the pending ones', () => {
    expect(
      payoutTotals([
        { _id: 'w1', amount: 1000, status: 'COMPLETED' },
        { _id: 'w2', amount: 2000, status: 'COMPLETED' },
        { _id: 'w3', amount: 500, status: 'PENDING' },
        { _id: 'w4', amount: 700, status: 'REJECTED' },
      ]),
    ).toEqual({ totalPayouts: 3000, pendingRequests: 1 });
  });

  it('adds amounts in kobo', () => {
    const cents = [0.1, 0.2].map((amount, i) => ({ _id: `w${i}`, amount, status: 'COMPLETED' }));
    expect(payoutTotals(cents).totalPayouts).toBe(0.3);
  });
});
