import { dismissToast, toast, toastLifetimeMs, useToastStore } from './toast-store';

const shown = () => useToastStore.getState().toasts;

beforeEach(() => {
  vi.useFakeTimers();
  useToastStore.setState(useToastStore.getInitialState(), true);
});
afterEach(() => vi.useRealTimers());

describe('toasts', () => {
  it('number toasts 1, 2, 3 in order of arrival with their type and text', async () => {
    // The numbers start with the page, whichever test ran before: a fresh module is a fresh page.
    vi.resetModules();
    const page = await import('./toast-store');
    expect(page.toast.success('Sale completed.')).toBe(1);
    expect(page.toast.error('Failed to load sales.')).toBe(2);
    expect(page.toast.info('Syncing…')).toBe(3);
    expect(page.pushToast({ message: 'Plain' })).toBe(4);

    expect(page.useToastStore.getState().toasts).toEqual([
      { id: 1, type: 'success', message: 'Sale completed.' },
      { id: 2, type: 'error', message: 'Failed to load sales.' },
      { id: 3, type: 'info', message: 'Syncing…' },
      { id: 4, type: 'info', message: 'Plain' },
    ]);
  });

  it('disappear 4,000 ms after each was pushed', () => {
    const first = toast.info('first');
    vi.advanceTimersByTime(1000);
    const second = toast.info('second');

    vi.advanceTimersByTime(toastLifetimeMs - 1001);
    expect(shown().map((t) => t.id)).toEqual([first, second]);
    vi.advanceTimersByTime(1);
    expect(shown().map((t) => t.id)).toEqual([second]);
    vi.advanceTimersByTime(1000);
    expect(shown()).toEqual([]);
  });

  it('go at once on a click, and the later timer then changes nothing', () => {
    const clicked = toast.error('clicked away');
    const other = toast.info('stays');
    dismissToast(clicked);
    expect(shown().map((t) => t.id)).toEqual([other]);

    const before = useToastStore.getState();
    vi.advanceTimersByTime(toastLifetimeMs - 1);
    expect(useToastStore.getState()).toBe(before);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual([]);
  });
});
