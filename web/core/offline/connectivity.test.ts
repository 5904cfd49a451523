import { goOffline } from '../../test/offline-device';
import { useServiceReach } from '../api/service-reach';

import { useCollectionStore } from './collection-store';
import { replayWhenServiceAnswers, watchConnectivity } from './connectivity';
import { useMutationQueue } from './mutation-queue';
import { useOfflineSalesQueue } from './offline-sales-queue';

function spyReplays() {
  return {
    collections: vi.spyOn(useCollectionStore.getState(), 'processQueue').mockResolvedValue(),
    sales: vi.spyOn(useOfflineSalesQueue.getState(), 'processQueue').mockResolvedValue(),
    mutations: vi.spyOn(useMutationQueue.getState(), 'processQueue').mockResolvedValue(),
  };
}

const timesCalled = (replays: ReturnType<typeof spyReplays>) =>
  [replays.collections, replays.sales, replays.mutations].map((spy) => spy.mock.calls.length);

beforeEach(() => vi.spyOn(console, 'log').mockImplementation(() => {}));

describe('watchConnectivity', () => {
  it('replays every queue at once when online and on every online event', () => {
    const replays = spyReplays();
    const stop = watchConnectivity();
    expect(timesCalled(replays)).toEqual([1, 1, 1]);

    window.dispatchEvent(new Event('offline'));
    window.dispatchEvent(new Event('online'));
    expect(timesCalled(replays)).toEqual([2, 2, 2]);
    expect(console.log).toHaveBeenCalledWith('[SyncService] Device went offline.');
    expect(console.log).toHaveBeenCalledWith(
      '[SyncService] Device went online. Processing queue...',
    );

    stop();
    window.dispatchEvent(new Event('online'));
    expect(timesCalled(replays)).toEqual([2, 2, 2]);
  });

  it('waits for the online event when started offline', () => {
    const replays = spyReplays();
    goOffline();
    const stop = watchConnectivity();
    expect(timesCalled(replays)).toEqual([0, 0, 0]);
    stop();
  });
});

describe('replayWhenServiceAnswers', () => {
  it('starts every replay at once when the service answers after it did not', () => {
    const replays = spyReplays();
    useServiceReach.setState({ reachable: true });
    replayWhenServiceAnswers();

    useServiceReach.setState({ reachable: true });
    expect(replays.sales).not.toHaveBeenCalled();
    useServiceReach.setState({ reachable: false });
    expect(replays.sales).not.toHaveBeenCalled();
    useServiceReach.setState({ reachable: true });

    expect(replays.collections).toHaveBeenCalledTimes(1);
    expect(replays.sales).toHaveBeenCalledWith({ quiet: true });
    expect(replays.mutations).toHaveBeenCalledWith({ quiet: true });
  });
});
