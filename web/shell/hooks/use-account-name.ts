import { useEffect, useMemo, useState } from 'react';

import { createLatestGate } from '../../core/api/latest-request';
import { BanksApi } from '../../core/domain/banks-api';
import { toast } from '../../core/toast/toast-store';

export const accountLookupDelayMs = 400;
export const accountNumberLength = 10;
export const accountLookupFailedMessage = 'Could not resolve account name.';

/** What an account-number field keeps of what is typed or pasted: the digits, at most ten. */
export function accountNumberInput(text: string): string {
  return text.replace(/\D/g, '').slice(0, accountNumberLength);
}

/** A bank is chosen and the number has exactly ten digits. */
export function canResolveAccount(bankCode: string, accountNumber: string): boolean {
  return bankCode !== '' && /^\d{10}$/.test(accountNumber);
}

export interface AccountNameLookup {
  /** The name the service gave for exactly the current bank and number; empty otherwise. */
  accountName: string;
  resolving: boolean;
}

interface Resolution {
  /** The bank and number this state belongs to. */
  key: string;
  name: string;
  resolving: boolean;
}

/**
 * The account holder's name for a bank and a ten-digit number, looked up 400 ms after the last
 * change. A name belongs to the inputs it was resolved for: once they change it is gone at once,
 * and an answer that arrives after a newer change is dropped.
 */
export function useAccountName(
  bankCode: string,
  accountNumber: string,
  enabled = true,
): AccountNameLookup {
  const key =
    enabled && canResolveAccount(bankCode, accountNumber) ? `${bankCode}:${accountNumber}` : '';
  const [state, setState] = useState<Resolution>({ key: '', name: '', resolving: false });
  const gate = useMemo(() => createLatestGate(), []);

  useEffect(() => {
    const ticket = gate.next();
    if (key === '') return;
    const timer = setTimeout(() => {
      setState({ key, name: '', resolving: true });
      BanksApi.resolveAccount(accountNumber, bankCode).then(
        (answer) => {
          if (!gate.isCurrent(ticket)) return;
          const name = typeof answer?.account_name === 'string' ? answer.account_name : '';
          setState({ key, name, resolving: false });
        },
        () => {
          if (!gate.isCurrent(ticket)) return;
          setState({ key, name: '', resolving: false });
          toast.error(accountLookupFailedMessage);
        },
      );
    }, accountLookupDelayMs);
    return () => {
      clearTimeout(timer);
      gate.next();
      setState((current) =>
        current.key === key && current.resolving ? { ...current, resolving: false } : current,
      );
    };
  }, [gate, key, bankCode, accountNumber]);

  const current = key !== '' && state.key === key;
  return { accountName: current ? state.name : '', resolving: current && state.resolving };
}
