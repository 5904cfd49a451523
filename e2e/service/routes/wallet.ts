import {
  accountHolder,
  minimumWithdrawal,
  readBankAccount,
  walletFigures,
  walletOf,
} from '../banking';
import { badRequest, forbidden, unprocessable } from '../errors';
import { actorOf, type Routes } from '../http';
import { naira, round2 } from '../money';
import { BodyReader, QueryReader } from '../validate';

const unresolvable = 'Could not resolve account name. Check the bank and account number.';

export const walletRoutes: Routes = (app, state) => {
  app.get('/wallet/balance', async (request) => {
    const { user } = actorOf(request);
    const { totalEarned: _earned, ...balance } = walletFigures(state.db, user._id);
    return balance;
  });

  app.get('/wallet/withdrawals', async (request) => {
    const { user } = actorOf(request);
    const rows = state.db.withdrawals.where((entry) => entry.userId === user._id);
    return { data: rows.reverse().map(({ userId: _userId, ...rest }) => rest) };
  });

  app.post('/wallet/withdraw', async (request, reply) => {
    const { user } = actorOf(request);
    const body = BodyReader.of(request.body);
    const amount = body.number('amount', { required: true, positive: true });
    body.done();
    if (round2(amount) !== amount) throw badRequest('amount must be in whole kobo');
    const figures = walletFigures(state.db, user._id);
    if (!figures.isEligible) {
      throw forbidden('You need at least one paying referral before you can withdraw.');
    }
    const wallet = walletOf(state.db, user);
    if (!wallet.bankDetails) throw badRequest('Add your bank details before withdrawing.');
    if (amount < minimumWithdrawal) {
      throw badRequest(`Minimum withdrawal is ${naira(minimumWithdrawal)}.`);
    }
    if (amount > figures.availableBalance) throw badRequest('Amount exceeds available balance.');
    const withdrawal = state.db.withdrawals.insert({
      _id: state.db.ids.next(),
      userId: user._id,
      amount,
      status: 'PENDING',
      bankDetails: {
        bankName: wallet.bankDetails.bankName,
        accountNumber: wallet.bankDetails.accountNumber,
      },
      createdAt: state.nowIso(),
    });
    reply.code(201);
    const { userId: _userId, ...view } = withdrawal;
    return { message: 'Withdrawal requested', data: view };
  });

  app.put('/wallet/bank-details', async (request) => {
    const { user } = actorOf(request);
    const body = BodyReader.of(request.body);
    const bankCode = body.text('bankCode', { required: true });
    const accountNumber = body.text('accountNumber', { required: true });
    body.text('bankName');
    const bank = readBankAccount(state.db, bankCode, accountNumber, (m) => body.problem(m));
    body.done();
    const accountName = bank && accountHolder(state.db, bank.code, accountNumber);
    if (!bank || !accountName) throw unprocessable(unresolvable);
    const wallet = walletOf(state.db, user);
    // The bank's name and the holder come from the banks, whatever the client sent.
    wallet.bankDetails = { bankName: bank.name, bankCode: bank.code, accountNumber, accountName };
    return { message: 'Bank details updated', data: { ...wallet.bankDetails } };
  });

  app.get('/wallet/banks', async () => state.db.banks.map((bank) => ({ ...bank })));

  app.get('/wallet/resolve-account', async (request) => {
    const query = new QueryReader(request.query);
    const bankCode = query.text('bankCode');
    const accountNumber = query.text('accountNumber');
    const problems: string[] = [];
    if (!bankCode) problems.push('bankCode is required');
    if (!accountNumber) problems.push('accountNumber is required');
    const bank = readBankAccount(state.db, bankCode, accountNumber, (m) => problems.push(m));
    if (problems.length > 0) throw badRequest(problems);
    const accountName = bank && accountHolder(state.db, bank.code, accountNumber);
    if (!accountName) throw unprocessable(unresolvable);
    return { account_name: accountName, account_number: accountNumber, bank_code: bankCode };
  });
};
