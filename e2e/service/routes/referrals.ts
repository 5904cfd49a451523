import { walletFigures, walletOf } from '../banking';
import { actorOf, type Routes } from '../http';
import type { CommissionRecord, ReferralRecord } from '../records';
import type { ServiceState } from '../state';

function commissionView(state: ServiceState, commission: CommissionRecord) {
  const referral = commission.referralId
    ? state.db.referrals.get(commission.referralId)
    : undefined;
  const { userId: _userId, referralId: _referralId, ...rest } = commission;
  return {
    ...rest,
    businessId:
      referral && referral.role === 'BUSINESS_OWNER'
        ? { _id: referral._id, businessName: referral.businessName }
        : null,
    referredUserId: referral ? { _id: referral._id, name: referral.name } : null,
  };
}

function referralView(referral: ReferralRecord) {
  const { referrerId: _referrerId, businessName: _businessName, ...rest } = referral;
  return rest;
}

/** The referral network and the commissions it earns, for the signed-in user. */
export const referralRoutes: Routes = (app, state) => {
  app.get('/referrals/code', async (request) => ({
    code: walletOf(state.db, actorOf(request).user).referralCode,
  }));

  app.get('/referrals/list', async (request) => {
    const { user } = actorOf(request);
    return state.db.referrals
      .where((referral) => referral.referrerId === user._id)
      .reverse()
      .map(referralView);
  });

  app.get('/commissions/history', async (request) => {
    const { user } = actorOf(request);
    const rows = state.db.commissions.where((entry) => entry.userId === user._id).reverse();
    return { data: rows.map((row) => commissionView(state, row)) };
  });

  app.get('/commissions/summary', async (request) => ({
    totalEarned: walletFigures(state.db, actorOf(request).user._id).totalEarned,
  }));
};

/** The terms the service offers for referrals: open to anyone, like its public pages. */
export const commissionConfigRoutes: Routes = (app, state) => {
  app.get('/commissions/public/configs', async () =>
    state.db.commissionConfigs.map((config) => ({ ...config })),
  );
};
