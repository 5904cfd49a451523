import { describe, expect, it } from 'vitest';

import { demoReferralCode } from './demo-wallet';
import { serviceHarness } from './test-harness';

const harness = serviceHarness();
const { call, signIn } = harness;

describe('the earnings wallet', () => {
  it('works out the balances from the commissions and the withdrawals that stand', async () => {
    const { accessToken } = await signIn();
    // Available 32,000 earned less 12,500 paid out (a rejected 3,000 gives its money back).
    expect((await call('GET', '/wallet/balance', accessToken)).body).toEqual({
      availableBalance: 19500,
      onHoldBalance: 6250,
      payingReferralCount: 3,
      isEligible: true,
    });
    expect((await call('GET', '/commissions/summary', accessToken)).body).toEqual({
      totalEarned: 38250,
    });

    const asked = await call('POST', '/wallet/withdraw', accessToken, { amount: 4500.5 });
    expect(asked.status).toBe(201);
    expect(asked.body.data).toMatchObject({
      amount: 4500.5,
      status: 'PENDING',
      bankDetails: { bankName: 'Guaranty Trust Bank', accountNumber: '0123456789' },
    });
    const balance = (await call('GET', '/wallet/balance', accessToken)).body;
    expect(balance.availableBalance).toBe(14999.5);
    const listed = (await call('GET', '/wallet/withdrawals', accessToken)).body.data;
    expect(listed[0]._id).toBe(asked.body.data._id);
  });

  it.each([
    ['below the minimum', { amount: 999 }, 400, 'Minimum withdrawal is ₦1,000.'],
    ['above the balance', { amount: 19500.01 }, 400, 'Amount exceeds available balance.'],
    ['in fractions of a kobo', { amount: 1000.001 }, 400, 'amount must be in whole kobo'],
    ['of no amount', {}, 400, ['amount is required']],
  ])('refuses a withdrawal %s and records nothing', async (_case, body, status, message) => {
    const { accessToken } = await signIn();
    const answer = await call('POST', '/wallet/withdraw', accessToken, body);
    expect([answer.status, answer.body.message]).toEqual([status, message]);
    expect((await harness.control.data('withdrawals')).length).toBe(3);
  });

  it('keeps a user without paying referrals or bank details from withdrawing', async () => {
    const { accessToken } = await signIn('manager');
    expect((await call('GET', '/wallet/balance', accessToken)).body).toMatchObject({
      availableBalance: 0,
      isEligible: false,
      payingReferralCount: 0,
    });
    const answer = await call('POST', '/wallet/withdraw', accessToken, { amount: 1000 });
    expect(answer.status).toBe(403);
  });

  it('saves bank details the banks confirm, and the next sign-in carries them', async () => {
    const { accessToken } = await signIn('manager');
    const resolve = (number: string, bank = '033') =>
      call('GET', `/wallet/resolve-account?accountNumber=${number}&bankCode=${bank}`, accessToken);
    expect((await resolve('1002003004')).body).toMatchObject({ account_name: 'CHINEDU OKEKE' });
    expect((await resolve('1002003005')).status).toBe(422);
    expect((await resolve('100200300')).status).toBe(400);

    const unknown = await call('PUT', '/wallet/bank-details', accessToken, {
      bankName: 'UBA',
      bankCode: '033',
      accountNumber: '1002003005',
    });
    expect(unknown.status).toBe(422);

    const saved = await call('PUT', '/wallet/bank-details', accessToken, {
      bankName: 'whatever the client thinks',
      bankCode: '033',
      accountNumber: '1002003004',
    });
    const details = {
      bankName: 'United Bank For Africa',
      bankCode: '033',
      accountNumber: '1002003004',
      accountName: 'CHINEDU OKEKE',
    };
    expect(saved.body.data).toEqual(details);
    const again = await signIn('manager');
    expect((again.user as { bankDetails?: unknown }).bankDetails).toEqual(details);
  });
});

describe('the referral network', () => {
  it("lists only the signed-in user's referrals and commissions, with their references filled in", async () => {
    const owner = await signIn();
    expect((await call('GET', '/referrals/code', owner.accessToken)).body).toEqual({
      code: demoReferralCode,
    });
    const referrals = (await call('GET', '/referrals/list', owner.accessToken)).body;
    expect(referrals.map((r: { name: string }) => r.name)).toEqual([
      'Kemi Adeyemi',
      'Emeka Obi',
      'Olumide Bakare',
      'Ngozi Eze',
    ]);
    const history = (await call('GET', '/commissions/history', owner.accessToken)).body.data;
    const beneficiaries = history.map(
      (entry: {
        businessId: { businessName: string } | null;
        referredUserId: { name: string } | null;
      }) => entry.businessId?.businessName ?? entry.referredUserId?.name ?? null,
    );
    expect(beneficiaries).toContain('Bright Pharmacy');
    expect(beneficiaries).toContain('Olumide Bakare');
    expect(beneficiaries).toContain(null);

    const manager = await signIn('manager');
    expect((await call('GET', '/referrals/list', manager.accessToken)).body).toEqual([]);
    const code = (await call('GET', '/referrals/code', manager.accessToken)).body.code;
    expect(code).toMatch(/^CHINED[0-9A-F]{4}$/);
    // A second look gives the same code.
    expect((await call('GET', '/referrals/code', manager.accessToken)).body.code).toBe(code);
  });

  it('offers its commission terms to anyone', async () => {
    const configs = (await call('GET', '/commissions/public/configs')).body;
    expect(configs).toEqual([
      { referralType: 'AGG_INVITE_BO', isActive: true, percentage: 30, fixedAmount: 0 },
      { referralType: 'AGGREGATOR_INVITE_BONUS', isActive: true, percentage: 0, fixedAmount: 2500 },
    ]);
  });
});
