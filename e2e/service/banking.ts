// Banks, account resolution and the earnings wallet's figures, shared by the wallet and the
// payment-method routes.

import type { Db } from './db';
import { round2 } from './money';
import type { BankRecord, UserRecord, WalletRecord } from './records';

export const accountNumberPattern = /^\d{10}$/;

export function findBank(db: Db, code: string): BankRecord | undefined {
  return db.banks.find((bank) => bank.code === code);
}

/**
 * The bank of `bankCode`, with a problem told for a code no bank has and for an account number
 * that is not 10 digits; empty fields are left to the caller's own checks.
 */
export function readBankAccount(
  db: Db,
  bankCode: string,
  accountNumber: string,
  problem: (message: string) => void,
): BankRecord | undefined {
  const bank = bankCode ? findBank(db, bankCode) : undefined;
  if (bankCode && !bank) problem('bankCode is not a known bank');
  if (accountNumber && !accountNumberPattern.test(accountNumber)) {
    problem('accountNumber must be 10 digits');
  }
  return bank;
}

const accountKey = (bankCode: string, accountNumber: string) => `${bankCode}:${accountNumber}`;

export function addBankAccount(
  db: Db,
  bankCode: string,
  accountNumber: string,
  name: string,
): void {
  db.bankAccounts.set(accountKey(bankCode, accountNumber), name);
}

/** The holder's name of an account the banks know, or undefined. */
export function accountHolder(db: Db, bankCode: string, accountNumber: string): string | undefined {
  return db.bankAccounts.get(accountKey(bankCode, accountNumber));
}

/** A code made of the user's first name and the end of their id, unique among the wallets. */
function newReferralCode(db: Db, user: UserRecord): string {
  const first = (user.name.split(/\s+/)[0] ?? '').replace(/[^A-Za-z]/g, '').slice(0, 6);
  const base = `${first.toUpperCase() || 'NV'}${user._id.slice(-4).toUpperCase()}`;
  const taken = new Set(db.wallets.all().map((wallet) => wallet.referralCode));
  let code = base;
  for (let n = 2; taken.has(code); n += 1) code = `${base}${n}`;
  return code;
}

/** The user's wallet, opened the first time it is asked for. */
export function walletOf(db: Db, user: UserRecord): WalletRecord {
  return (
    db.wallets.get(user._id) ??
    db.wallets.insert({
      _id: user._id,
      businessId: user.businessId,
      referralCode: newReferralCode(db, user),
      bankDetails: null,
    })
  );
}

export const minimumWithdrawal = 1000;

export interface WalletFigures {
  availableBalance: number;
  onHoldBalance: number;
  totalEarned: number;
  payingReferralCount: number;
  isEligible: boolean;
}

/**
 * Earned commissions become available once released; every withdrawal that has not been
 * rejected is taken from what is available, whether it is paid out yet or not.
 */
export function walletFigures(db: Db, userId: string): WalletFigures {
  let available = 0;
  let onHold = 0;
  let earned = 0;
  for (const commission of db.commissions.where((entry) => entry.userId === userId)) {
    if (commission.status === 'REJECTED') continue;
    earned += commission.amount;
    if (commission.status === 'AVAILABLE') available += commission.amount;
    if (commission.status === 'ON_HOLD') onHold += commission.amount;
  }
  for (const withdrawal of db.withdrawals.where((entry) => entry.userId === userId)) {
    if (withdrawal.status !== 'REJECTED') available -= withdrawal.amount;
  }
  const payingReferralCount = db.referrals.where(
    (referral) => referral.referrerId === userId && referral.status === 'ACTIVE',
  ).length;
  return {
    availableBalance: Math.max(0, round2(available)),
    onHoldBalance: round2(onHold),
    totalEarned: round2(earned),
    payingReferralCount,
    isEligible: payingReferralCount > 0,
  };
}
