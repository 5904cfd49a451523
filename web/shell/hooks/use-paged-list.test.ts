import { act, renderHook } from '@testing-library/react';

import { useToastStore } from '../../core/toast/toast-store';

import { usePagedList, type PagedListQuery } from './use-paged-list';

interface Filters {
  search: string;
}

function setup(load: (query: PagedListQuery<Filters>) => Promise<string>) {
  return renderHook(({ search }) => usePagedList({ filters: { search }, load }), {
    initialProps: { search: '' },
  });
}

describe('usePagedList', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('loads the first page 300 ms after it appears', async () => {
    const load = vi.fn(async (q: PagedListQuery<Filters>) => `page ${q.page}`);
    const { result } = setup(load);
    expect(result.current.loading).toBe(true);
    await act(() => vi.advanceTimersByTimeAsync(299));
    expect(load).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(load).toHaveBeenCalledExactlyOnceWith({ page: 1, limit: 20, filters: { search: '' } });
    expect(result.current.data).toBe('page 1');
    expect(result.current.loading).toBe(false);
  });

  it('collapses a burst of typing into one request and goes back to page 1', async () => {
    const load = vi.fn(async (q: PagedListQuery<Filters>) => `${q.filters.search}@${q.page}`);
    const { result, rerender } = setup(load);
    await act(() => vi.advanceTimersByTimeAsync(300));
    act(() => result.current.setPage(3));
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(load).toHaveBeenLastCalledWith({ page: 3, limit: 20, filters: { search: '' } });
    load.mockClear();

    for (const search of ['r', 'ri', 'ric', 'rice']) {
      rerender({ search });
      await act(() => vi.advanceTimersByTimeAsync(100));
    }
    expect(result.current.page).toBe(1);
    expect(load).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(200));
    expect(load).toHaveBeenCalledExactlyOnceWith({
      page: 1,
      limit: 20,
      filters: { search: 'rice' },
    });
    expect(result.current.data).toBe('rice@1');
  });

  it('starts again at page 1 when the page size changes', async () => {
    const load = vi.fn(async () => 'rows');
    const { result } = setup(load);
    act(() => result.current.setPage(4));
    act(() => result.current.setLimit(50));
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(load).toHaveBeenCalledExactlyOnceWith({ page: 1, limit: 50, filters: { search: '' } });
  });

  it('keeps only the answer of the newest request', async () => {
    const answers: Record<string, (value: string) => void> = {};
    const load = vi.fn(
      (q: PagedListQuery<Filters>) =>
        new Promise<string>((resolve) => {
          answers[q.filters.search] = resolve;
        }),
    );
    const { result, rerender } = setup(load);
    rerender({ search: 'old' });
    await act(() => vi.advanceTimersByTimeAsync(300));
    rerender({ search: 'new' });
    await act(() => vi.advanceTimersByTimeAsync(300));

    await act(async () => answers.new!('new rows'));
    await act(async () => answers.old!('old rows'));
    expect(result.current.data).toBe('new rows');
  });

  it('keeps the last rows when a load fails, and reloads at once on demand', async () => {
    const load = vi.fn(async () => 'first');
    const { result } = setup(load);
    await act(() => vi.advanceTimersByTimeAsync(300));
    load.mockRejectedValueOnce(new Error('offline'));
    act(() => result.current.reload());
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(load).toHaveBeenCalledTimes(2);
    expect(result.current.data).toBe('first');
    expect(result.current.loading).toBe(false);
  });

  it('tells a failed load of the current query in its failure text, and not a stale one', async () => {
    useToastStore.setState({ toasts: [] });
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const refusals: Record<string, (error: Error) => void> = {};
    const load = (q: PagedListQuery<Filters>) =>
      new Promise<string>((_, reject) => {
        refusals[q.filters.search] = reject;
      });
    const { rerender } = renderHook(
      ({ search }) =>
        usePagedList({ filters: { search }, load, failureText: 'Failed to load customers.' }),
      { initialProps: { search: 'old' } },
    );
    await act(() => vi.advanceTimersByTimeAsync(300));
    rerender({ search: 'new' });
    await act(() => vi.advanceTimersByTimeAsync(300));

    await act(async () => refusals.old!(new Error('late')));
    expect(useToastStore.getState().toasts).toEqual([]);
    await act(async () => refusals.new!(new Error('offline')));
    expect(useToastStore.getState().toasts.map(({ type, message }) => [type, message])).toEqual([
      ['error', 'Failed to load customers.'],
    ]);
  });
});
