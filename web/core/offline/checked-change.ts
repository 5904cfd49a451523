import { serviceMessage } from '../api/api-client';
import { isNotRecorded, verdictText, type WriteCheck } from '../api/checked-write';
import { toast } from '../toast/toast-store';

import type { MutationDescriptor } from './mutation-descriptors';
import { useMutationQueue } from './mutation-queue';

export interface ChangeTexts {
  /** Shown when the service took the change; a queued change gets the queue's notice only. */
  success: string;
  /** Shown when the service refused it without a message of its own. */
  failure: string;
}

/** How a change whose answer was lost is checked, and how the screen names it. */
export interface LostAnswerCheck {
  /** The change as a sentence starts: "The repayment of ₦500". */
  what: string;
  check: WriteCheck;
}

/**
 * Sends a queued change and tells the user what became of it. A lost answer is checked first
 * when `lost` says how: a change the records hold is reported as recorded, one they show was not
 * carried out as not recorded (the form stays to try again). Answers whether the change went
 * through or was queued; a refusal is toasted and answers false.
 */
export async function sendQueuedChange(
  descriptor: MutationDescriptor,
  texts: ChangeTexts,
  lost?: LostAnswerCheck,
): Promise<boolean> {
  try {
    const result = await useMutationQueue.getState().run(descriptor, lost?.check);
    if (lost && 'recorded' in result) toast.success(verdictText(lost.what, 'recorded'));
    else if (!result.pending) toast.success(texts.success);
    return true;
  } catch (error) {
    if (lost && isNotRecorded(error)) toast.error(verdictText(lost.what, 'not recorded'));
    else toast.error(serviceMessage(error) || texts.failure);
    return false;
  }
}
