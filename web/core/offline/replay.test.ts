import { errorAnswer, noAnswerError } from '../../test/answers';

import {
  createRetrySchedule,
  firstRetryPauseMs,
  longestRetryPauseMs,
  replayRule,
  type ReplayRule,
  withoutKey,
} from './replay';

describe('replayRule', () => {
  it.each<[string, { ok: true } | { ok: false; error: unknown }, ReplayRule]>([
    ['a success', { ok: true }, 'finish'],
    ['no answer', { ok: false, error: noAnswerError() }, 'keep'],
    ['a session that could not be renewed (401)', { ok: false, error: errorAnswer(401) }, 'keep'],
    ['a time-out (408)', { ok: false, error: errorAnswer(408) }, 'keep'],
    ['a rate limit (429)', { ok: false, error: errorAnswer(429) }, 'keep'],
    ['a fault of the service (500)', { ok: false, error: errorAnswer(500) }, 'keep'],
    ['a gateway fault (502)', { ok: false, error: errorAnswer(502) }, 'keep'],
    ['an unavailable service (503)', { ok: false, error: errorAnswer(503) }, 'keep'],
    ['a gateway time-out (504)', { ok: false, error: errorAnswer(504) }, 'keep'],
    ['a bad request (400)', { ok: false, error: errorAnswer(400) }, 'set-aside'],
    ['a refused right (403)', { ok: false, error: errorAnswer(403) }, 'set-aside'],
    ['a missing record (404)', { ok: false, error: errorAnswer(404) }, 'set-aside'],
    ['a conflict (409)', { ok: false, error: errorAnswer(409) }, 'set-aside'],
    ['an invalid sale (422)', { ok: false, error: errorAnswer(422) }, 'set-aside'],
    ['a fault of our own code', { ok: false, error: new TypeError('x is undefined') }, 'keep'],
  ])('after %s: %s', (_case, outcome, rule) => {
    expect(replayRule(outcome)).toBe(rule);
  });
});

describe('the retry schedule', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  /** The pauses before each retry while every replay leaves entries waiting. */
  function pausesWhileWaiting(replays: number) {
    const retry = vi.fn();
    const schedule = createRetrySchedule(retry);
    const pauses: number[] = [];
    let last = Date.now();
    retry.mockImplementation(() => {
      pauses.push(Date.now() - last);
      last = Date.now();
      schedule.after({ waiting: true, reached: false });
    });
    schedule.after({ waiting: true, reached: false });
    for (let i = 0; i < replays; i += 1) vi.advanceTimersToNextTimer();
    return { pauses, schedule, retry };
  }

  it('grows the pause from a second up to a quarter of a minute', () => {
    expect(pausesWhileWaiting(8).pauses).toEqual([
      firstRetryPauseMs,
      2_000,
      4_000,
      8_000,
      longestRetryPauseMs,
      longestRetryPauseMs,
      longestRetryPauseMs,
      longestRetryPauseMs,
    ]);
  });

  it('starts short again once the service answers, and stops when nothing waits', () => {
    const { schedule, retry } = pausesWhileWaiting(4);
    schedule.after({ waiting: true, reached: true });
    retry.mockReset();
    vi.advanceTimersByTime(firstRetryPauseMs);
    expect(retry).toHaveBeenCalledTimes(1);

    schedule.after({ waiting: false, reached: true });
    vi.advanceTimersByTime(10 * longestRetryPauseMs);
    expect(retry).toHaveBeenCalledTimes(1);
  });
});

describe('withoutKey', () => {
  const entry = (id: string, n = 0) => ({ id, n });
  it.each([
    ['the head', [entry('a'), entry('b'), entry('c')], 'a', [entry('b'), entry('c')]],
    ['one further on', [entry('a'), entry('b'), entry('c')], 'b', [entry('a'), entry('c')]],
    ['the last', [entry('a'), entry('b')], 'b', [entry('a')]],
    ['the only one', [entry('a')], 'a', []],
    ['none of the queue', [entry('a'), entry('b')], 'x', [entry('a'), entry('b')]],
    ['a key held twice', [entry('a', 1), entry('b'), entry('a', 2)], 'a', [entry('b')]],
  ])('takes out %s, and leaves the queue it was given as it was', (_case, entries, key, left) => {
    const given = structuredClone(entries);
    const rest = withoutKey(entries, (e) => e.id, key);
    expect(rest).toEqual(left);
    expect(rest).not.toBe(entries);
    expect(entries).toEqual(given);
  });
});
