// The demo shop's money side: banks and their account holders, the business's payment methods,
// and the owner's referral network with its commissions and payouts.

import { addBankAccount, walletOf } from './banking';
import { dayMs } from './dates';
import type { BankRecord, CommissionRecord, ReferralRecord, UserRecord } from './records';
import type { ServiceState } from './state';

export const demoBanks: readonly BankRecord[] = [
  { code: '044', name: 'Access Bank' },
  { code: '050', name: 'Ecobank Nigeria' },
  { code: '070', name: 'Fidelity Bank' },
  { code: '011', name: 'First Bank of Nigeria' },
  { code: '214', name: 'First City Monument Bank' },
  { code: '058', name: 'Guaranty Trust Bank' },
  { code: '50211', name: 'Kuda Bank' },
  { code: '50515', name: 'Moniepoint MFB' },
  { code: '999992', name: 'OPay' },
  { code: '076', name: 'Polaris Bank' },
  { code: '221', name: 'Stanbic IBTC Bank' },
  { code: '232', name: 'Sterling Bank' },
  { code: '032', name: 'Union Bank of Nigeria' },
  { code: '033', name: 'United Bank For Africa' },
  { code: '035', name: 'Wema Bank' },
  { code: '057', name: 'Zenith Bank' },
];

/** Accounts the banks know: [bank code, account number, holder]. */
export const demoBankAccounts: readonly [string, string, string][] = [
  ['058', '0123456789', 'FOLASADE ADEBAYO'],
  ['057', '2203344556', 'FOLASADE T. ADEBAYO'],
  ['044', '0690000031', 'ADEBAYO FAMILY STORES LTD'],
  ['50515', '5012345678', 'ADEBAYO FAMILY STORES'],
  ['033', '1002003004', 'CHINEDU OKEKE'],
  ['999992', '8035550142', 'FOLASADE ADEBAYO'],
];

export const demoReferralCode = 'ADEBAYO25';

interface DemoReferral {
  name: string;
  businessName: string;
  email: string;
  role: ReferralRecord['role'];
  status: ReferralRecord['status'];
  daysAgo: number;
  commissions: [
    planType: string,
    iteration: number,
    amount: number,
    status: CommissionRecord['status'],
    daysAgo: number,
  ][];
}

const demoReferrals: DemoReferral[] = [
  {
    name: 'Ngozi Eze',
    businessName: 'Mama Put Kitchen',
    email: 'ngozi@mamaputkitchen.ng',
    role: 'BUSINESS_OWNER',
    status: 'ACTIVE',
    daysAgo: 40,
    commissions: [
      ['Growth Plan', 1, 6250, 'AVAILABLE', 38],
      ['Growth Plan', 2, 6250, 'AVAILABLE', 8],
    ],
  },
  {
    name: 'Olumide Bakare',
    businessName: '',
    email: 'olumide.bakare@gmail.com',
    role: 'AGGREGATOR',
    status: 'ACTIVE',
    daysAgo: 25,
    commissions: [['Aggregator Bonus', 0, 2000, 'AVAILABLE', 24]],
  },
  {
    name: 'Emeka Obi',
    businessName: 'Bright Pharmacy',
    email: 'emeka@brightpharmacy.ng',
    role: 'BUSINESS_OWNER',
    status: 'ACTIVE',
    daysAgo: 15,
    commissions: [['Pro Plan', 1, 12500, 'AVAILABLE', 14]],
  },
  {
    name: 'Kemi Adeyemi',
    businessName: "Kemi's Fabrics",
    email: 'kemi@kemisfabrics.ng',
    role: 'BUSINESS_OWNER',
    status: 'PENDING',
    daysAgo: 6,
    commissions: [['Growth Plan', 1, 6250, 'ON_HOLD', 5]],
  },
];

export function seedDemoWallets(state: ServiceState, owner: UserRecord): void {
  const db = state.db;
  const now = state.now();
  const ago = (days: number) => new Date(now - days * dayMs).toISOString();

  db.banks.push(...demoBanks.map((bank) => ({ ...bank })));
  for (const [code, number, holder] of demoBankAccounts) addBankAccount(db, code, number, holder);
  db.commissionConfigs.push(
    { referralType: 'AGG_INVITE_BO', isActive: true, percentage: 30, fixedAmount: 0 },
    { referralType: 'AGGREGATOR_INVITE_BONUS', isActive: true, percentage: 0, fixedAmount: 2500 },
  );

  db.paymentMethods.insert({
    _id: db.ids.next(),
    businessId: owner.businessId,
    type: 'nigerian_bank',
    label: 'Access Bank',
    currency: 'NGN',
    isDefault: true,
    fields: {
      bankCode: '044',
      bankName: 'Access Bank',
      accountNumber: '0690000031',
      accountName: 'ADEBAYO FAMILY STORES LTD',
    },
    createdAt: ago(8),
  });
  db.paymentMethods.insert({
    _id: db.ids.next(),
    businessId: owner.businessId,
    type: 'tag_payment',
    label: 'Opay',
    currency: 'NGN',
    isDefault: false,
    fields: { appName: 'Opay', tagName: 'adebayostores' },
    createdAt: ago(8),
  });

  const wallet = walletOf(db, owner);
  wallet.referralCode = demoReferralCode;
  wallet.bankDetails = {
    bankName: 'Guaranty Trust Bank',
    bankCode: '058',
    accountNumber: '0123456789',
    accountName: 'FOLASADE ADEBAYO',
  };

  db.commissions.insert({
    _id: db.ids.next(),
    userId: owner._id,
    referralId: null,
    amount: 5000,
    planType: 'Launch Bonus',
    iteration: 0,
    status: 'AVAILABLE',
    createdAt: ago(30),
  });
  for (const demo of demoReferrals) {
    const referral = db.referrals.insert({
      _id: db.ids.next(),
      referrerId: owner._id,
      name: demo.name,
      businessName: demo.businessName,
      email: demo.email,
      role: demo.role,
      status: demo.status,
      createdAt: ago(demo.daysAgo),
    });
    for (const [planType, iteration, amount, status, daysAgo] of demo.commissions) {
      db.commissions.insert({
        _id: db.ids.next(),
        userId: owner._id,
        referralId: referral._id,
        amount,
        planType,
        iteration,
        status,
        createdAt: ago(daysAgo),
      });
    }
  }
  const payout = { bankName: 'Guaranty Trust Bank', accountNumber: '0123456789' };
  for (const [amount, status, daysAgo] of [
    [10000, 'COMPLETED', 20],
    [3000, 'REJECTED', 10],
    [2500, 'COMPLETED', 7],
  ] as const) {
    db.withdrawals.insert({
      _id: db.ids.next(),
      userId: owner._id,
      amount,
      status,
      bankDetails: { ...payout },
      createdAt: ago(daysAgo),
    });
  }
}
