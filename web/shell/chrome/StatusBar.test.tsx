import { act, fireEvent, render, screen } from '@testing-library/react';

import { noteAnswer, noteFailure, useServiceReach } from '../../core/api/service-reach';
import { useMutationQueue } from '../../core/offline/mutation-queue';
import { useOfflineSalesQueue } from '../../core/offline/offline-sales-queue';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { noAnswerError } from '../../test/answers';
import { resetShellStores } from '../../test/shell-fixtures';

import { StatusBar } from './StatusBar';

function queue(sales: number, changes: number) {
  const pendingSales = Array.from({ length: sales }, (_, i) => ({
    tempId: `PENDING-${i}`,
    payload: {},
    createdAt: new Date(0).toISOString(),
  }));
  const mutations = Array.from({ length: changes }, (_, i) => ({ id: `m${i}` }));
  act(() => {
    useOfflineSalesQueue.setState({ pendingSales } as never);
    useMutationQueue.setState({ mutations } as never);
  });
}

beforeEach(() => {
  resetShellStores();
  useOfflineSalesQueue.setState(useOfflineSalesQueue.getInitialState(), true);
  useMutationQueue.setState(useMutationQueue.getInitialState(), true);
  useServiceReach.setState({ reachable: true });
});

describe('StatusBar', () => {
  it.each([
    [0, 0, '0 Pending Syncs'],
    [1, 0, '1 Pending Sync'],
    [0, 1, '1 Pending Sync'],
    [1, 1, '2 Pending Syncs'],
    [2, 3, '5 Pending Syncs'],
  ])('counts %i waiting sales and %i queued changes', (sales, changes, text) => {
    render(<StatusBar />);
    queue(sales, changes);
    expect(screen.getByText(text)).toBeInTheDocument();
  });

  it('shows the last sync time and the version', () => {
    act(() => useWorkspaceStore.setState({ syncStatus: { connected: true, lastSync: '14:05' } }));
    render(<StatusBar />);
    expect(screen.getByText('Last Sync: 14:05')).toBeInTheDocument();
    expect(
      screen.getByText(`Norvane v${useWorkspaceStore.getState().version}`),
    ).toBeInTheDocument();
  });

  it("follows the web view's online and offline events", () => {
    const onLine = vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
    render(<StatusBar />);
    expect(screen.getByText('Offline')).toBeInTheDocument();

    onLine.mockReturnValue(true);
    act(() => {
      fireEvent(window, new Event('online'));
    });
    expect(screen.getByText('Connected')).toBeInTheDocument();

    onLine.mockReturnValue(false);
    act(() => {
      fireEvent(window, new Event('offline'));
    });
    expect(screen.getByText('Offline')).toBeInTheDocument();
  });

  it('says Offline while the service gives no answer, though the network is up', () => {
    render(<StatusBar />);
    act(() => noteFailure(noAnswerError()));
    expect(screen.getByText('Offline')).toBeInTheDocument();
    act(() => noteAnswer());
    expect(screen.getByText('Connected')).toBeInTheDocument();
  });
});
