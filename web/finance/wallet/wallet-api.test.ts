import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { CommissionsApi } from './commissions-api';
import { WalletApi } from './wallet-api';

startMockService();
const log = recordRequests();

describe('WalletApi and CommissionsApi', () => {
  it('send each method as the service expects', async () => {
    const details = { bankName: 'Zenith Bank', bankCode: '057', accountNumber: '0123456789' };
    const { actual, expected } = await compareRequests(log, {
      getBalance: { call: () => WalletApi.getBalance(), method: 'GET', path: '/wallet/balance' },
      withdraw: {
        call: () => WalletApi.withdraw(2500),
        method: 'POST',
        path: '/wallet/withdraw',
        body: { amount: 2500 },
      },
      updateBankDetails: {
        call: () => WalletApi.updateBankDetails(details),
        method: 'PUT',
        path: '/wallet/bank-details',
        body: details,
      },
      getWithdrawals: {
        call: () => WalletApi.getWithdrawals(),
        method: 'GET',
        path: '/wallet/withdrawals',
      },
      getPublicConfigs: {
        call: () => CommissionsApi.getPublicConfigs(),
        method: 'GET',
        path: '/commissions/public/configs',
      },
      getHistory: {
        call: () => CommissionsApi.getHistory({ page: '2' }),
        method: 'GET',
        path: '/commissions/history',
        query: { page: '2' },
      },
      getSummary: {
        call: () => CommissionsApi.getSummary(),
        method: 'GET',
        path: '/commissions/summary',
      },
    });
    expect(actual).toEqual(expected);
  });
});
