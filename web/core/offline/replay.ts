import { serviceMessage } from '../api/api-client';

import { isNoAnswer, serviceAnswerOf, type ServiceAnswer } from './service-answer';

/** What a replay does with an entry after the service's answer (or its silence). */
export type ReplayRule = 'finish' | 'keep' | 'set-aside';

/**
 * Answers that say the service could not take the entry now, not that it refused it: the
 * session could not be renewed (401), a time-out (408), a rate limit (429), or any fault of the
 * service or of a gateway in front of it (5xx), or a status that is no error at all. Dropping
 * on them would throw away sales the cashier already handed a receipt for.
 */
function isTryLater(status: number): boolean {
  return status === 401 || status === 408 || status === 429 || status >= 500 || status < 400;
}

/**
 * A success finishes the entry. No answer, or an answer that says "not now", keeps it and
 * everything after it for the next replay. Any other refusal (4xx) sets it aside, kept with the
 * service's answer, so that one bad entry does not hold up the queue.
 */
export function replayRule(outcome: { ok: true } | { ok: false; error: unknown }): ReplayRule {
  if (outcome.ok) return 'finish';
  const answer = serviceAnswerOf(outcome.error);
  return answer && !isTryLater(answer.status) ? 'set-aside' : 'keep';
}

/** Why the service refused an entry, as the cashier is told. */
export function refusalReason(error: unknown, answer: ServiceAnswer): string {
  return serviceMessage(error) ?? `the service answered ${answer.status}`;
}

export interface ReplaySteps<E> {
  /** The keys of the entries to send, in queue order, taken when the replay starts. */
  keys: readonly string[];
  /** The entry as it stands now (an earlier send may have rewritten it), or undefined if gone. */
  current: (key: string) => E | undefined;
  send: (entry: E) => Promise<unknown>;
  /** The service recorded the entry: it leaves the stored queue before the next is sent. */
  settle: (entry: E, result: unknown) => void;
  /** The service refused the entry: it is kept aside with the answer. */
  setAside: (entry: E, answer: ServiceAnswer, error: unknown) => void;
}

export interface ReplayOutcome {
  sent: number;
  setAside: number;
  /** The replay stopped at an entry kept for later: it and all after it wait. */
  stopped: boolean;
  /** The service answered the entry it stopped at ("not now"): it is there, and soon to be tried again. */
  answeredStop: boolean;
}

/** Sends the entries one after another, in order, and settles each as its answer arrives. */
export async function replayEntries<E>(steps: ReplaySteps<E>): Promise<ReplayOutcome> {
  const outcome: ReplayOutcome = { sent: 0, setAside: 0, stopped: false, answeredStop: false };
  for (const key of steps.keys) {
    const entry = steps.current(key);
    if (entry === undefined) continue;
    let result: unknown;
    let rule: ReplayRule;
    let error: unknown;
    try {
      result = await steps.send(entry);
      rule = replayRule({ ok: true });
    } catch (err) {
      error = err;
      rule = replayRule({ ok: false, error: err });
    }
    if (rule === 'finish') {
      steps.settle(entry, result);
      outcome.sent += 1;
    } else if (rule === 'set-aside') {
      steps.setAside(entry, serviceAnswerOf(error) as ServiceAnswer, error);
      outcome.setAside += 1;
    } else {
      const answered = serviceAnswerOf(error) !== undefined;
      if (!answered && !isNoAnswer(error)) {
        console.error('[Replay] Stopped by an unexpected error', error);
      }
      outcome.stopped = true;
      outcome.answeredStop = answered;
      break;
    }
  }
  return outcome;
}

/**
 * The queue without the entries of one key. A replay settles entries from the head of the queue,
 * so the one to take out is nearly always the first: it is found at once and the rest copied in
 * one go, far cheaper on a long queue than filtering it through a callback at every settled entry.
 */
export function withoutKey<E>(
  entries: readonly E[],
  keyOf: (entry: E) => string,
  key: string,
): E[] {
  const at = entries.findIndex((entry) => keyOf(entry) === key);
  if (at < 0) return [...entries];
  const rest = entries.toSpliced(at, 1);
  // The same key twice (a queue stored by hand, or damaged): every entry of it goes.
  return rest.some((entry) => keyOf(entry) === key)
    ? rest.filter((entry) => keyOf(entry) !== key)
    : rest;
}

export const firstRetryPauseMs = 1_000;
export const longestRetryPauseMs = 15_000;

export interface RetryTimers {
  schedule: (run: () => void, ms: number) => unknown;
  cancel: (handle: unknown) => void;
}

export const browserTimers: RetryTimers = {
  schedule: (run, ms) => setTimeout(run, ms),
  cancel: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

/**
 * Tries a replay again on its own while entries wait for the service, with a pause that doubles
 * from a second up to a quarter of a minute: a service that is down while the network stays up
 * sends no online event, and the queue must not wait for one. Any answer of the service, a fault
 * of its own included, starts the pause afresh: the service is there, and a busy or failing one
 * is soon fit again.
 */
export function createRetrySchedule(retry: () => void, timers: RetryTimers = browserTimers) {
  let pause = firstRetryPauseMs;
  let handle: unknown;
  let pending = false;

  const cancel = () => {
    if (pending) timers.cancel(handle);
    pending = false;
  };

  const schedule = () => {
    pending = true;
    handle = timers.schedule(() => {
      pending = false;
      retry();
    }, pause);
    pause = Math.min(pause * 2, longestRetryPauseMs);
  };

  return {
    /** After a replay: `waiting` when it stopped with entries kept; `reached` when the service answered anything. */
    after(outcome: { waiting: boolean; reached: boolean }) {
      if (outcome.reached) pause = firstRetryPauseMs;
      cancel();
      if (outcome.waiting) schedule();
    },
    /** An entry was queued for want of an answer: a retry comes unless one is due already. */
    expect() {
      if (!pending) schedule();
    },
    cancel,
  };
}
