import { toast } from '../toast/toast-store';

import {
  browserTimers,
  createRetrySchedule,
  replayEntries,
  type ReplaySteps,
  type RetryTimers,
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
}

export interface ReplayRunnerParts<E> extends ReplayRunnerDeps {
  /** The queue as it stands now. */
  entries: () => readonly E[];
  keyOf: (entry: E) => string;
  setSyncing: (syncing: boolean) => void;
  send: (entry: E, options: ReplayOptions) => Promise<unknown>;
  settle: ReplaySteps<E>['settle'];
  setAside: ReplaySteps<E>['setAside'];
  /** After the replay: the whole queue written once, without the entries it settled. */
  compact: () => void;
  /** The success toast, shown when at least one entry was sent. */
  syncedMessage: string;
}

/**
 * One queue's replay: at most one at a time (a caller that asks while one runs waits for it),
 * entries sent in order, and a retry on its own while entries wait for the service.
 */
export function createReplayRunner<E>(parts: ReplayRunnerParts<E>) {
  let running: Promise<void> | null = null;
  const retries = createRetrySchedule(() => {
    // Nobody to send for: the next sign-in replays the queue.
    if (parts.isSignedIn()) void replay({ quiet: true });
  }, parts.timers ?? browserTimers);

  async function run(options: ReplayOptions): Promise<void> {
    parts.setSyncing(true);
    let outcome;
    try {
      outcome = await replayEntries<E>({
        keys: parts.entries().map(parts.keyOf),
        current: (key) => parts.entries().find((entry) => parts.keyOf(entry) === key),
        send: (entry) => parts.send(entry, options),
        settle: parts.settle,
        setAside: parts.setAside,
      });
    } finally {
      parts.compact();
      parts.setSyncing(false);
    }
    retries.after({
      waiting: outcome.stopped,
      reached: outcome.sent + outcome.setAside > 0,
    });
    parts.stampSync();
    if (outcome.sent > 0) toast.success(parts.syncedMessage);
  }

  function replay(options: ReplayOptions = {}): Promise<void> {
    if (running) return running;
    if (parts.entries().length === 0 || !parts.isOnline()) return Promise.resolve();
    running = run(options).finally(() => {
      running = null;
    });
    return running;
  }

  return {
    replay,
    /** An entry was just queued for want of an answer: it is tried again on its own. */
    queued: () => retries.expect(),
  };
}
