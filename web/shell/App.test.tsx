import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../core/auth/auth-store';
import type { User } from '../core/records/user';
import { useWorkspaceStore } from '../core/workspace/workspace-store';
import { resetAuthStore } from '../test/auth-store-stub';

import { App } from './App';

const calls = vi.hoisted(() => [] as string[]);
const removeConnectivity = vi.hoisted(() => vi.fn());
const getProfile = vi.hoisted(() => vi.fn());

function recorder(name: string, result?: unknown) {
  return vi.fn(() => {
    calls.push(name);
    return result;
  });
}

vi.mock('../core/offline/connectivity', () => ({
  watchConnectivity: recorder('watchConnectivity', removeConnectivity),
  replayWhenServiceAnswers: recorder('replayWhenServiceAnswers'),
}));
vi.mock('../core/offline/sync-all', () => ({
  syncAll: recorder('syncAll', Promise.resolve()),
}));
vi.mock('../core/offline/service-probe', () => ({
  probeWhileUnreachable: recorder('probeWhileUnreachable'),
}));
vi.mock('../core/offline/set-aside', () => ({ announceSetAside: vi.fn() }));
vi.mock('../core/offline/sync-down', () => ({
  syncDown: recorder('syncDown', Promise.resolve()),
}));
vi.mock('../core/domain/business-profile-api', () => ({
  BusinessProfileApi: { getProfile },
}));
vi.mock('./Workspace', () => ({
  Workspace: () => <div>workspace</div>,
}));

const profile = { logo: 'data:image/png;base64,AAAA', website: 'adastores.ng' };
const user: User = { _id: 'u1', email: 'ada@shop.ng', role: 'BUSINESS_OWNER' };

/** An initAuth the test settles by hand, as the credential store would answer. */
function pendingRestore() {
  let finish!: (restored: boolean) => void;
  const initAuth = vi.fn(
    () =>
      new Promise<void>((resolve) => {
        calls.push('initAuth');
        finish = (restored) => {
          useAuthStore.setState({
            isAuthReady: true,
            ...(restored ? { isAuthenticated: true, user, accessToken: 'at' } : {}),
          });
          resolve();
        };
      }),
  );
  return { initAuth, finish: (restored: boolean) => act(() => finish(restored)) };
}

/** The host's credential commands over a plain map. */
function memoryBridge(entries: Record<string, string> = {}) {
  const store = new Map(Object.entries(entries));
  window.__NORVANE_BRIDGE__ = {
    invoke: async (command, args) => {
      const key = String(args.key);
      if (command === 'secure_get') return store.get(key) ?? null;
      if (command === 'secure_set') store.set(key, String(args.value));
      if (command === 'secure_delete') store.delete(key);
      return null;
    },
  };
  return store;
}

afterEach(() => {
  delete window.__NORVANE_BRIDGE__;
});

beforeEach(() => {
  memoryBridge();
  calls.length = 0;
  removeConnectivity.mockClear();
  getProfile.mockImplementation(() => {
    calls.push('getProfile');
    return Promise.resolve(profile);
  });
  useWorkspaceStore.setState(useWorkspaceStore.getInitialState(), true);
});

describe('App', () => {
  it('restores a stored session, shows the workspace and starts the session work once', async () => {
    const restore = pendingRestore();
    resetAuthStore({ initAuth: restore.initAuth });
    render(<App />);
    expect(screen.getByText('Loading…')).toBeInTheDocument();
    expect(calls).toEqual(['initAuth']);

    await restore.finish(true);
    expect(screen.getByText('workspace')).toBeInTheDocument();
    expect(calls).toEqual([
      'initAuth',
      'watchConnectivity',
      'replayWhenServiceAnswers',
      'probeWhileUnreachable',
      'syncDown',
      'syncAll',
      'getProfile',
    ]);
    await vi.waitFor(() => expect(useAuthStore.getState().businessProfile).toEqual(profile));
  });

  it('restores the session kept by the host and forgets it at sign-out', async () => {
    const stored = memoryBridge({
      access_token: 'at',
      refresh_token: 'rt',
      user_json: JSON.stringify(user),
    });
    resetAuthStore();
    render(<App />);
    expect(screen.getByText('Loading…')).toBeInTheDocument();
    expect(await screen.findByText('workspace')).toBeInTheDocument();
    expect(useAuthStore.getState().user).toEqual(user);

    act(() => useAuthStore.getState().logout());
    expect(screen.getByText('Sign in to your POS business')).toBeInTheDocument();
    await vi.waitFor(() => expect([...stored.keys()]).toEqual([]));
  });

  it('shows sign-in after a start without a stored session and starts no session work', async () => {
    const restore = pendingRestore();
    resetAuthStore({ initAuth: restore.initAuth });
    render(<App />);
    await restore.finish(false);
    expect(screen.getByText('Sign in to your POS business')).toBeInTheDocument();
    expect(calls).toEqual([
      'initAuth',
      'watchConnectivity',
      'replayWhenServiceAnswers',
      'probeWhileUnreachable',
    ]);
  });

  it('starts the session work at every sign-in and lands on a clean sign-in card at sign-out', async () => {
    const restore = pendingRestore();
    resetAuthStore({
      initAuth: restore.initAuth,
      forgotPassword: vi.fn(async () => {}),
    });
    render(<App />);
    await restore.finish(false);

    // Leave the sign-in state in the middle of a reset.
    await userEvent.click(screen.getByRole('button', { name: 'Forgot password?' }));
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng{Enter}');
    expect(await screen.findByText('Enter the code sent to ada@shop.ng')).toBeInTheDocument();

    for (let round = 1; round <= 2; round += 1) {
      act(() => useAuthStore.setState({ isAuthenticated: true, user, accessToken: 'at' }));
      expect(screen.getByText('workspace')).toBeInTheDocument();
      expect(calls.filter((c) => c === 'syncDown')).toHaveLength(round);
      expect(calls.filter((c) => c === 'getProfile')).toHaveLength(round);

      act(() => useAuthStore.getState().logout());
      expect(screen.getByText('Sign in to your POS business')).toBeInTheDocument();
      expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    }
    expect(calls.filter((c) => c === 'watchConnectivity')).toHaveLength(1);
  });

  it('ignores a failed profile load', async () => {
    getProfile.mockRejectedValue(new Error('Request failed (500). Please try again.'));
    const restore = pendingRestore();
    resetAuthStore({ initAuth: restore.initAuth });
    render(<App />);
    await restore.finish(true);
    await act(async () => {});
    expect(screen.getByText('workspace')).toBeInTheDocument();
    expect(useAuthStore.getState().businessProfile).toBeNull();
  });

  it('writes the theme to the page at start and follows the toggle', async () => {
    document.documentElement.setAttribute('data-theme', 'dark');
    const restore = pendingRestore();
    resetAuthStore({ initAuth: restore.initAuth });
    render(<App />);
    expect(document.documentElement).toHaveAttribute('data-theme', 'light');
    act(() => useWorkspaceStore.getState().toggleTheme());
    expect(document.documentElement).toHaveAttribute('data-theme', 'dark');
    act(() => useWorkspaceStore.getState().toggleTheme());
    expect(document.documentElement).toHaveAttribute('data-theme', 'light');
  });

  it('removes the connectivity listeners when it goes away', async () => {
    const restore = pendingRestore();
    resetAuthStore({ initAuth: restore.initAuth });
    const { unmount } = render(<App />);
    await restore.finish(false);
    unmount();
    expect(removeConnectivity).toHaveBeenCalledOnce();
  });
});
