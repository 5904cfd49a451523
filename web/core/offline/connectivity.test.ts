import { goOffline } from '../../test/offline-device';
import { useServiceReach } from '../api/service-reach';

import { useCollectionStore } from './collection-store';
import {
  replayMutationsWhenOnline,
  replaySalesWhenOnline,
  replayWhenServiceAnswers,
  watchConnectivity,
} from './connectivity';
import { useMutationQueue } from './mutation-queue';
import { useOfflineSalesQueue } from './offline-sales-queue';

function spyReplays() {
  return {
    collections: vi.spyOn(useCollectionStore.getState(), 'processQueue').mockResolvedValue(),
    sales: vi.spyOn(useOfflineSalesQueue.getState(), 'processQueue').mockResolvedValue(),
    mutations: vi.spyOn(useMutationQueue.getState(), 'processQueue').mockResolvedValue(),
  };
}

beforeEach(() => vi.spyOn(console, 'log').mockImplementation(() => {}));

describe('watchConnectivity', () => {
  it('replays the collection store at once when online and on every online event', () => {
    const replays = spyReplays();
    const stop = watchConnectivity();
    expect(replays.collections).toHaveBeenCalledTimes(1);

    window.dispatchEvent(new Event('offline'));
    window.dispatchEvent(new Event('online'));
    expect(replays.collections).toHaveBeenCalledTimes(2);
    expect(console.log).toHaveBeenCalledWith('[SyncService] Device went offline.');
    expect(console.log).toHaveBeenCalledWith(
      '[SyncService] Device went online. Processing queue...',
    );

    stop();
    window.dispatchEvent(new Event('online'));
    expect(replays.collections).toHaveBeenCalledTimes(2);
  });

  it('waits for the online event when started offline', () => {
    const replays = spyReplays();
    goOffline();
    const stop = watchConnectivity();
    expect(replays.collections).not.toHaveBeenCalled();
    stop();
  });
});

describe('replaySalesWhenOnline and replayMutationsWhenOnline', () => {
  it('replay their queue on the online event', () => {
    const replays = spyReplays();
    replaySalesWhenOnline();
    replayMutationsWhenOnline();
    expect(replays.sales).not.toHaveBeenCalled();
    window.dispatchEvent(new Event('online'));
    expect(replays.sales).toHaveBeenCalledTimes(1);
    expect(replays.mutations).toHaveBeenCalledTimes(1);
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
