import { useCallback, useEffect, useRef, useState } from 'react';

import { readList } from '../../core/records/list-response';
import { toast } from '../../core/toast/toast-store';

import { CommissionsApi } from './commissions-api';
import { WalletApi } from './wallet-api';
import type { Commission, CommissionSummary, WalletBalance, Withdrawal } from './wallet-records';

export interface WalletData {
  balance: WalletBalance;
  summary: CommissionSummary;
  earnings: Commission[];
  withdrawals: Withdrawal[];
}

export const emptyWallet: WalletData = { balance: {}, summary: {}, earnings: [], withdrawals: [] };

/** The wallet's four answers, asked at once and shown together; a failure keeps what was shown. */
export function useWallet() {
  const [data, setData] = useState<WalletData>(emptyWallet);
  const [loading, setLoading] = useState(true);
  const mounted = useRef(true);

  const fetchWallet = useCallback(
    () =>
      Promise.all([
        WalletApi.getBalance(),
        CommissionsApi.getSummary(),
        CommissionsApi.getHistory(),
        WalletApi.getWithdrawals(),
      ])
        .then(([balance, summary, history, withdrawals]) => {
          if (!mounted.current) return;
          setData({
            balance: balance ?? {},
            summary: summary ?? {},
            earnings: readList<Commission>(history),
            withdrawals: readList<Withdrawal>(withdrawals),
          });
        })
        .catch((error: unknown) => {
          console.error('Failed to load wallet', error instanceof Error ? error.message : error);
          toast.error('Failed to load wallet.');
        })
        .finally(() => {
          if (mounted.current) setLoading(false);
        }),
    [],
  );

  useEffect(() => {
    mounted.current = true;
    void fetchWallet();
    return () => {
      mounted.current = false;
    };
  }, [fetchWallet]);

  const reload = useCallback(() => {
    setLoading(true);
    return fetchWallet();
  }, [fetchWallet]);

  return { data, loading, reload };
}
