import { act, renderHook } from '@testing-library/react';

import { BanksApi } from '../../core/domain/banks-api';
import { useToastStore } from '../../core/toast/toast-store';
import { deferred } from '../../test/answers';

import { accountNumberInput, useAccountName } from './use-account-name';

vi.mock('../../core/domain/banks-api', () => ({ BanksApi: { resolveAccount: vi.fn() } }));
const resolveAccount = vi.mocked(BanksApi.resolveAccount);

type Inputs = { bankCode: string; accountNumber: string; enabled?: boolean };

function renderLookup(initial: Inputs) {
  return renderHook(
    ({ bankCode, accountNumber, enabled }: Inputs) =>
      useAccountName(bankCode, accountNumber, enabled),
    { initialProps: initial },
  );
}

/** Runs the timers and lets the answers that are due arrive. */
async function wait(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

beforeEach(() => {
  vi.useFakeTimers();
  resolveAccount.mockReset();
  useToastStore.setState({ toasts: [] });
});
afterEach(() => vi.useRealTimers());

describe('accountNumberInput', () => {
  it.each([
    ['0123-456-789', '0123456789'],
    ['01 23 45 67 89 99', '0123456789'],
    ['abc', ''],
  ])('keeps the digits of %j, at most ten', (typed, kept) => {
    expect(accountNumberInput(typed)).toBe(kept);
  });
});

describe('useAccountName', () => {
  it('looks the name up 400 ms after the last change, each change restarting the wait', async () => {
    resolveAccount.mockResolvedValue({ account_name: 'ADA OBI' });
    const { result, rerender } = renderLookup({ bankCode: '057', accountNumber: '012345678' });
    rerender({ bankCode: '057', accountNumber: '0123456789' });
    await wait(300);
    rerender({ bankCode: '058', accountNumber: '0123456789' });
    await wait(399);
    expect(resolveAccount).not.toHaveBeenCalled();
    await wait(1);
    expect(resolveAccount).toHaveBeenCalledExactlyOnceWith('0123456789', '058');
    expect(result.current).toEqual({ accountName: 'ADA OBI', resolving: false });
  });

  it('shows it is resolving while the answer is on its way', async () => {
    const answer = deferred<{ account_name?: string }>();
    resolveAccount.mockReturnValue(answer.promise);
    const { result } = renderLookup({ bankCode: '057', accountNumber: '0123456789' });
    await wait(400);
    expect(result.current.resolving).toBe(true);
    await act(async () => answer.resolve({}));
    expect(result.current).toEqual({ accountName: '', resolving: false });
  });

  it.each([
    ['a digit is deleted', { bankCode: '057', accountNumber: '012345678' }],
    ['another bank is chosen', { bankCode: '058', accountNumber: '0123456789' }],
    [
      'the type is no longer a Nigerian bank',
      { bankCode: '057', accountNumber: '0123456789', enabled: false },
    ],
  ])('drops a resolved name at once when %s', async (_case, next) => {
    resolveAccount.mockResolvedValue({ account_name: 'ADA OBI' });
    const { result, rerender } = renderLookup({ bankCode: '057', accountNumber: '0123456789' });
    await wait(400);
    expect(result.current.accountName).toBe('ADA OBI');
    rerender(next);
    expect(result.current.accountName).toBe('');
  });

  it('drops an answer that arrives after the inputs changed again', async () => {
    const first = deferred<{ account_name?: string }>();
    const second = deferred<{ account_name?: string }>();
    resolveAccount.mockReturnValueOnce(first.promise).mockReturnValueOnce(second.promise);
    const { result, rerender } = renderLookup({ bankCode: '057', accountNumber: '0123456789' });
    await wait(400);
    rerender({ bankCode: '058', accountNumber: '0123456789' });
    await wait(400);
    await act(async () => first.resolve({ account_name: 'WRONG BANK' }));
    expect(result.current).toEqual({ accountName: '', resolving: true });
    await act(async () => second.resolve({ account_name: 'RIGHT BANK' }));
    expect(result.current).toEqual({ accountName: 'RIGHT BANK', resolving: false });
  });

  it('clears the name and says so when the look-up fails, but not for a late failure', async () => {
    const late = deferred<{ account_name?: string }>();
    resolveAccount.mockReturnValueOnce(late.promise).mockRejectedValueOnce(new Error('422'));
    const { result, rerender } = renderLookup({ bankCode: '057', accountNumber: '0123456789' });
    await wait(400);
    rerender({ bankCode: '057', accountNumber: '9876543210' });
    await act(async () => late.reject(new Error('timeout')));
    expect(useToastStore.getState().toasts).toEqual([]);
    await wait(400);
    expect(result.current).toEqual({ accountName: '', resolving: false });
    expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual([
      'Could not resolve account name.',
    ]);
  });

  it('asks nothing until a bank is chosen and ten digits are held, nor after unmounting', async () => {
    const { rerender, unmount } = renderLookup({ bankCode: '', accountNumber: '0123456789' });
    await wait(1000);
    rerender({ bankCode: '057', accountNumber: '0123456789' });
    unmount();
    await wait(1000);
    expect(resolveAccount).not.toHaveBeenCalled();
  });
});
