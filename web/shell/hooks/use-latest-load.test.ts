import { act, renderHook } from '@testing-library/react';

import { deferred } from '../../test/answers';

import { useLatestLoad } from './use-latest-load';

/** Two requests sent in turn, and what each outcome did to the screen. */
function twoRequests() {
  const seen: string[] = [];
  const hook = renderHook(() => useLatestLoad());
  const older = deferred<string>();
  const newer = deferred<string>();
  const send = (name: string, answer: Promise<string>) =>
    hook.result.current.run(() => answer, {
      answer: (value) => seen.push(`${name} answered ${value}`),
      failure: (error) => seen.push(`${name} failed: ${String(error)}`),
      settled: () => seen.push(`${name} settled`),
    });
  let sent!: [Promise<void>, Promise<void>];
  act(() => {
    sent = [send('older', older.promise), send('newer', newer.promise)];
  });
  return { ...hook, seen, older, newer, sent };
}

describe('the newest request’s outcome alone reaches the screen', () => {
  it.each([
    ['answers', (d: ReturnType<typeof deferred<string>>, v: string) => d.resolve(v)],
    ['fails', (d: ReturnType<typeof deferred<string>>, v: string) => d.reject(v)],
  ])('when the older request %s after the newer one', async (_case, settle) => {
    const { seen, older, newer, sent } = twoRequests();
    await act(async () => {
      newer.resolve('new rows');
      settle(older, 'old rows');
      await Promise.all(sent);
    });
    expect(seen).toEqual(['newer answered new rows', 'newer settled']);
  });

  it('tells the newest request’s failure, and drops answers on their way when told to', async () => {
    const { result, seen, older, newer, sent } = twoRequests();
    await act(async () => {
      newer.reject('offline');
      older.resolve('old rows');
      await Promise.all(sent);
    });
    expect(seen).toEqual(['newer failed: offline', 'newer settled']);

    const late = deferred<string>();
    let pending!: Promise<void>;
    act(() => {
      pending = result.current.run(() => late.promise, { answer: (v) => seen.push(v) });
      result.current.drop();
    });
    await act(async () => {
      late.resolve('for a query that is gone');
      await pending;
    });
    expect(seen).toHaveLength(2);
  });

  it('drops what arrives after the screen is gone', async () => {
    const { unmount, seen, older, newer, sent } = twoRequests();
    unmount();
    older.resolve('too late');
    newer.resolve('too late');
    await Promise.all(sent);
    expect(seen).toEqual([]);
  });

  it('fails a request that throws at once like one that is refused', async () => {
    const { result } = renderHook(() => useLatestLoad());
    const failure = vi.fn();
    await act(() =>
      result.current.run(
        () => {
          throw new Error('malformed id');
        },
        { answer: () => {}, failure },
      ),
    );
    expect(failure).toHaveBeenCalledWith(new Error('malformed id'));
  });
});
