import { isNoAnswer, serviceAnswerOf, type ServiceAnswer } from './service-answer';

/**
 * Answers that say the service could not take the entry now (time-out, rate limit, a gateway
 * or the service itself unavailable), not that it refused it: dropping on them would throw
 * away sales the cashier already handed a receipt for.
 */
export const retryLaterStatuses: ReadonlySet<number> = new Set([408, 429, 502, 503, 504]);

export interface ReplaySteps<E> {
  /** The keys of the entries to send, in queue order, taken when the replay starts. */
  keys: readonly string[];
  /** The entry as it stands now (an earlier send may have rewritten it), or undefined if gone. */
  current: (key: string) => E | undefined;
  send: (entry: E) => Promise<unknown>;
  /** The service accepted the entry: it leaves the stored queue at once. */
  settle: (entry: E, result: unknown) => void;
  /** The service refused the entry for good: it leaves the stored queue with a message. */
  drop: (entry: E, answer: ServiceAnswer) => void;
}

export interface ReplayOutcome {
  sent: number;
  dropped: number;
  /** Whether the replay stopped before the end, leaving the entry it was on and all after it. */
  stopped: boolean;
}

/**
 * Sends the entries one after another. Each entry is settled in storage as soon as its answer
 * arrives, so a reload in the middle of a replay neither repeats a sent entry nor loses one.
 */
export async function replayEntries<E>(steps: ReplaySteps<E>): Promise<ReplayOutcome> {
  const outcome: ReplayOutcome = { sent: 0, dropped: 0, stopped: false };
  for (const key of steps.keys) {
    const entry = steps.current(key);
    if (entry === undefined) continue;
    try {
      const result = await steps.send(entry);
      steps.settle(entry, result);
      outcome.sent += 1;
    } catch (err) {
      const answer = serviceAnswerOf(err);
      // No answer, a session that could not be renewed, a service that cannot take it now, or
      // a fault of our own: keep the entry and everything after it for the next replay.
      if (!answer || answer.status === 401 || retryLaterStatuses.has(answer.status)) {
        if (!answer && !isNoAnswer(err))
          console.error('[Replay] Stopped by an unexpected error', err);
        outcome.stopped = true;
        break;
      }
      steps.drop(entry, answer);
      outcome.dropped += 1;
    }
  }
  return outcome;
}
