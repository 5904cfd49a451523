import { describe, expect, it } from 'vitest';

import { serviceHarness } from '../test-harness';

const { call, signIn } = serviceHarness();

describe('debts', () => {
  it('keeps receivables and payables apart and filters them by status', async () => {
    const { accessToken } = await signIn();
    const created = await call('POST', '/debts', accessToken, {
      type: 'PAYABLE',
      partyName: 'Apapa Flour Mills',
      amount: 90000,
      dateIncurred: '2026-03-01',
      dueDate: '2026-03-31',
    });
    await call('PATCH', `/debts/${created.body._id}/repay`, accessToken, {
      amount: 30000,
      date: '2026-03-05',
    });

    const names = async (query: string) =>
      (
        (await call('GET', `/debts?${query}`, accessToken)).body.data as { partyName: string }[]
      ).map((debt) => debt.partyName);
    expect(await names('type=PAYABLE&status=PARTIALLY_PAID&search=apapa')).toEqual([
      'Apapa Flour Mills',
    ]);
    expect(await names('type=PAYABLE&status=UNPAID&search=apapa')).toEqual([]);
    expect(await names('type=RECEIVABLE&search=apapa')).toEqual([]);
  });

  it.each([
    ['repay', 0],
    ['repay', -100],
    ['add-debt', 0],
    ['add-debt', -100],
  ])('refuses a %s entry of %s and leaves the debt as it was', async (kind, amount) => {
    const { accessToken } = await signIn();
    const [debt] = (await call('GET', '/debts?type=PAYABLE', accessToken)).body.data;
    const answer = await call('PATCH', `/debts/${debt._id}/${kind}`, accessToken, {
      amount,
      date: '2026-03-09',
    });
    expect(answer.status).toBe(400);
    expect((await call('GET', `/debts/${debt._id}`, accessToken)).body).toMatchObject({
      paidAmount: debt.paidAmount,
      remainingAmount: debt.remainingAmount,
    });
  });
});
