import { useEffect, useState } from 'react';

import { readList } from '../../core/records/list-response';
import { isRecord, unwrapData } from '../../core/records/readers';
import { toast } from '../../core/toast/toast-store';
import { CommissionsApi } from '../wallet/commissions-api';
import type { CommissionConfig } from '../wallet/wallet-records';

import { defaultReferralTerms, referralTerms, type ReferralTerms } from './referral-terms';
import { ReferralsApi, type Referral } from './referrals-api';

export interface ReferralNetwork {
  code: string;
  referrals: Referral[];
  terms: ReferralTerms;
}

/** The code, the sign-ups and the terms, asked at once when the page opens and shown together. */
export function useReferralNetwork() {
  const [network, setNetwork] = useState<ReferralNetwork>({
    code: '',
    referrals: [],
    terms: defaultReferralTerms,
  });
  const [loading, setLoading] = useState(true);

  useEffect(() => {
    let live = true;
    Promise.all([ReferralsApi.getCode(), ReferralsApi.getList(), CommissionsApi.getPublicConfigs()])
      .then(([codeAnswer, list, configs]) => {
        if (!live) return;
        const answer: unknown = unwrapData(codeAnswer);
        const code = isRecord(answer) && typeof answer.code === 'string' ? answer.code : '';
        setNetwork({
          code,
          referrals: readList<Referral>(list),
          terms: referralTerms(readList<CommissionConfig>(configs)),
        });
      })
      .catch((error: unknown) => {
        console.error(
          'Failed to load referral network',
          error instanceof Error ? error.message : error,
        );
        toast.error('Failed to load referral network.');
      })
      .finally(() => {
        if (live) setLoading(false);
      });
    return () => {
      live = false;
    };
  }, []);

  return { network, loading };
}
