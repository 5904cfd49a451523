import { ApiClient, isCurrentSession, isSignedIn, sessionStamp } from '../api/api-client';
import { listIn } from '../records/list-response';
import { useWorkspaceStore } from '../workspace/workspace-store';

import {
  collectionEndpoint,
  readableCollections,
  useCollectionStore,
  type CollectionDoc,
} from './collection-store';

/** The sign-in download of the collections kept for offline use, one after the other. */
export async function syncDown(): Promise<void> {
  if (!isSignedIn()) return;
  const stamp = sessionStamp();
  console.log('[SyncService] Starting sync down...');
  for (const name of readableCollections()) {
    const path = collectionEndpoint(name);
    try {
      const response = await ApiClient.get(`/${path}`);
      if (!isCurrentSession(stamp)) break;
      const rows = listIn<CollectionDoc>(response.data);
      if (rows) useCollectionStore.getState().setCollection(name, rows);
    } catch (err) {
      console.error(`[SyncService] Failed to sync ${name} from /${path}:`, err);
    }
  }
  // What answered after a sign-out belongs to the session that ended: it is not kept.
  if (!isCurrentSession(stamp)) {
    console.log('[SyncService] Sync down stopped: the session ended.');
    return;
  }
  useWorkspaceStore.getState().sync();
  console.log('[SyncService] Sync down complete.');
}
