import { sessionStamp } from '../api/api-client';
import type { RequestOptions } from '../domain/request-parts';
import { toast } from '../toast/toast-store';

import type { QueueStorage } from './queue-storage';
import {
  browserTimers,
  createRetrySchedule,
  refusalReason,
  replayEntries,
  type ReplaySteps,
  type RetryTimers,
  withoutKey,
} from './replay';

export interface ReplayOptions {
  /** A retry in the background: the client shows no toast of its own for each failed request. */
  quiet?: boolean;
}

export interface ReplayRunnerDeps {
  isOnline: () => boolean;
  isSignedIn: () => boolean;
  /** Stamps the status bar's last-sync time after each replay. */
  stampSync: () => void;
  timers?: RetryTimers;
  /** The session now current; a retry planned in one session is not made in the next. */
  sessionStamp?: () => number;
}

/**
 * What one queue tells the user and the log. A queue whose entries are sent at once as a matter
 * of course (the collection store) says nothing when it takes or sends one.
 */
export interface QueueTexts<E> {
  /** An entry was queued and stored. */
  queued?: string;
  /** An entry was queued, but storage could not take it. */
  unsaved?: string;
  /** The log line of an entry the service refused. */
  refusedLog: string;
  refused: (entry: E, reason: string, keptAside: boolean) => string;
  /** A replay sent at least one entry. */
  synced?: string;
}

export interface ReplayRunnerParts<E> extends ReplayRunnerDeps {
  /** The queue as it stands now. */
  entries: () => readonly E[];
  setEntries: (entries: E[]) => void;
  storage: Pick<QueueStorage<E>, 'save' | 'compact' | 'setAside'>;
  keyOf: (entry: E) => string;
  setSyncing: (syncing: boolean) => void;
  send: (entry: E, options: RequestOptions) => Promise<unknown>;
  settle: ReplaySteps<E>['settle'];
  texts: QueueTexts<E>;
}

/**
 * One offline queue's life: an entry queued is stored before the user is told, a replay runs
 * at most one at a time (a caller that asks while one runs waits for it) and sends the entries
 * in order, a refused entry is kept aside, and a retry comes on its own while entries wait.
 */
export function createReplayRunner<E>(parts: ReplayRunnerParts<E>) {
  const { storage, texts } = parts;
  let running: Promise<void> | null = null;
  let again = false;
  const stampNow = parts.sessionStamp ?? sessionStamp;
  let plannedIn = stampNow();
  const schedule = createRetrySchedule(() => {
    // Nobody to send for, or another session: its start replays the queue.
    if (parts.isSignedIn() && stampNow() === plannedIn) void replay({ quiet: true });
  }, parts.timers ?? browserTimers);
  const retries = {
    after: (outcome: Parameters<typeof schedule.after>[0]) => {
      plannedIn = stampNow();
      schedule.after(outcome);
    },
    expect: () => {
      plannedIn = stampNow();
      schedule.expect();
    },
  };

  const setAside: ReplaySteps<E>['setAside'] = (entry, answer, error) => {
    const key = parts.keyOf(entry);
    console.warn(texts.refusedLog, key, answer.body);
    const keptAside = storage.setAside(entry, answer);
    // Never out of the queue before it is kept somewhere else.
    if (keptAside) parts.setEntries(withoutKey(parts.entries(), parts.keyOf, key));
    toast.error(texts.refused(entry, refusalReason(error, answer), keptAside));
  };

  /** Answers whether the replay stopped at an entry kept for later. */
  async function run(options: ReplayOptions): Promise<boolean> {
    parts.setSyncing(true);
    let outcome;
    try {
      outcome = await replayEntries<E>({
        keys: parts.entries().map(parts.keyOf),
        current: (key) => parts.entries().find((entry) => parts.keyOf(entry) === key),
        send: (entry) => parts.send(entry, { suppressToast: options.quiet }),
        settle: parts.settle,
        setAside,
      });
    } finally {
      // The whole queue written once, without the entries the replay settled.
      storage.compact(parts.entries());
      parts.setSyncing(false);
    }
    retries.after({
      waiting: outcome.stopped,
      reached: outcome.sent + outcome.setAside > 0 || outcome.answeredStop,
    });
    parts.stampSync();
    if (outcome.sent > 0 && texts.synced) toast.success(texts.synced);
    return outcome.stopped;
  }

  // Nobody signed in: nothing is sent without a token; the next sign-in replays the queue.
  const canRun = () => parts.entries().length > 0 && parts.isOnline() && parts.isSignedIn();

  function replay(options: ReplayOptions = {}): Promise<void> {
    if (running) {
      // Entries queued since the replay began go out in a further round, unless it stops.
      again = true;
      return running;
    }
    if (!canRun()) return Promise.resolve();
    running = (async () => {
      let stopped;
      do {
        again = false;
        stopped = await run(options);
      } while (again && !stopped && canRun());
    })().finally(() => {
      running = null;
    });
    return running;
  }

  /**
   * Queues an entry that got no answer (or must wait behind others): in storage before the user
   * is told, then retried.
   */
  function enqueue(entry: E, queuedMessage = texts.queued): void {
    const entries = [...parts.entries(), entry];
    const saved = storage.save(entries);
    parts.setEntries(entries);
    if (saved && queuedMessage) toast.info(queuedMessage);
    else if (!saved && texts.unsaved) toast.error(texts.unsaved);
    retries.expect();
  }

  /** Puts an entry set aside back at the end of the queue and sends it; false when not stored. */
  function requeue(entry: E): boolean {
    const key = parts.keyOf(entry);
    const entries = [...parts.entries().filter((e) => parts.keyOf(e) !== key), entry];
    if (!storage.save(entries)) return false;
    parts.setEntries(entries);
    replay().catch((err: unknown) => console.error('[Replay] Retry failed:', err));
    return true;
  }

  /** Ends when no replay runs (at once when none does); it starts none. */
  const idle = (): Promise<void> => running ?? Promise.resolve();

  return { replay, enqueue, requeue, idle };
}
