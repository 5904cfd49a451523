import { isNoAnswer, serviceAnswerOf } from '../offline/service-answer';
import { toast } from '../toast/toast-store';

import { apiErrorMessage, isSignedIn, sessionExpiredMessage } from './api-client';
import type { RequestConfig } from './http-client';

/** What the records say of a write whose answer never came. */
export type WriteVerdict = 'recorded' | 'not recorded' | 'unknown';

/**
 * How to tell, by reading the records, whether a write was carried out: the service takes no key
 * that would let it say so itself, and sending the write again could record it twice.
 */
export interface WriteCheck<B = unknown> {
  /** What the records hold before the write; read just before it goes out. */
  before(): Promise<B>;
  /** Whether the records, read again, now hold the write. */
  holds(before: B): Promise<boolean>;
}

export type CheckedWrite<T> =
  | { answered: true; data: T }
  | {
      answered: false;
      verdict: WriteVerdict;
      /** Reads the records again, for a verdict that was not known. */
      checkAgain: () => Promise<WriteVerdict>;
    };

/** The write's own request options: the caller reports a lost answer, not the client. */
export const checkedWriteOptions: Pick<RequestConfig, 'suppressToast'> = { suppressToast: true };

async function verdictOf<B>(check: WriteCheck<B>, before: B): Promise<WriteVerdict> {
  try {
    return (await check.holds(before)) ? 'recorded' : 'not recorded';
  } catch {
    // Still no answer, or one that says nothing of the write.
    return 'unknown';
  }
}

/**
 * Sends a write; when no answer comes, reads the records again and says whether it was carried
 * out. A write the service answered with an error is toasted as any failed request and rejects.
 * Without the reading from before (the service could not be read), a lost answer rejects as it
 * came: nothing can be checked.
 */
export async function sendChecked<T, B>(
  write: (options: Pick<RequestConfig, 'suppressToast'>) => Promise<T>,
  check: WriteCheck<B>,
): Promise<CheckedWrite<T>> {
  let before: { value: B } | undefined;
  try {
    before = { value: await check.before() };
  } catch {
    before = undefined;
  }
  try {
    return { answered: true, data: await write(checkedWriteOptions) };
  } catch (error) {
    if (!isNoAnswer(error) || before === undefined) {
      const sessionLost = serviceAnswerOf(error)?.status === 401 && !isSignedIn();
      toast.error(sessionLost ? sessionExpiredMessage : apiErrorMessage(error));
      throw error;
    }
    const baseline = before.value;
    const checkAgain = () => verdictOf(check, baseline);
    return { answered: false, verdict: await checkAgain(), checkAgain };
  }
}

/**
 * A write that adds a record: it was carried out when the records, read again, hold one like it
 * that was not there before. When they cannot be read before the write, `shown` (the records the
 * screen shows) stands in for them.
 */
export function addedRecordCheck<R extends { _id: string }>(
  read: () => Promise<readonly R[]>,
  isLikeIt: (record: R) => boolean,
  shown?: readonly R[],
): WriteCheck<ReadonlySet<string>> {
  const idsOf = (records: readonly R[]) => new Set(records.map((record) => record._id));
  return {
    before: async () => idsOf(shown ? await read().catch(() => shown) : await read()),
    holds: async (before) => (await read()).some((r) => !before.has(r._id) && isLikeIt(r)),
  };
}

/** Half a kobo: amounts that differ by less are the same amount. */
const sameAmountMargin = 0.005;

/**
 * A write that raises a running figure (what was repaid of a debt, what it amounts to) by `by`:
 * it was carried out when the figure, read again, has grown by at least that much.
 */
export function grownFigureCheck(read: () => Promise<number>, by: number): WriteCheck<number> {
  return {
    before: read,
    holds: async (before) => (await read()) >= before + by - sameAmountMargin,
  };
}

/** A write whose answer was lost and that the records show was not carried out. */
export class NotRecordedError extends Error {
  override readonly name = 'NotRecordedError';
}

export function isNotRecorded(error: unknown): error is NotRecordedError {
  return error instanceof NotRecordedError;
}

/**
 * What the screen says of a write whose answer was lost, `what` naming it as a sentence starts:
 * "The withdrawal of ₦1,200".
 */
export function verdictText(what: string, verdict: WriteVerdict): string {
  if (verdict === 'recorded') return `${what} was recorded.`;
  if (verdict === 'not recorded') {
    return `${what} was not recorded: the connection dropped before the service took it. You can try again.`;
  }
  const named = what.charAt(0).toLowerCase() + what.slice(1);
  return `Whether ${named} was recorded is not known yet: the service cannot be reached. Check again once the connection is back.`;
}
