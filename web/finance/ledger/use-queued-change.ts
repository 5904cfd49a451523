import { useRef, useState } from 'react';

import { serviceMessage } from '../../core/api/api-client';
import type { MutationDescriptor } from '../../core/offline/mutation-descriptors';
import { useMutationQueue } from '../../core/offline/mutation-queue';
import { toast } from '../../core/toast/toast-store';

export interface ChangeTexts {
  /** Shown when the service took the change; a queued change gets the queue's notice only. */
  success: string;
  /** Shown when the service refused it without a message of its own. */
  failure: string;
}

/**
 * Sends the finance pages' changes through the mutation queue, one at a time. `onSent` runs once
 * the change went through or was queued; a refusal is toasted and leaves the form as it was.
 */
export function useQueuedChange(onSent: () => void) {
  const [saving, setSaving] = useState(false);
  // The disabled button lags a render behind a quick double click; this does not.
  const running = useRef(false);

  const send = async (descriptor: MutationDescriptor, texts: ChangeTexts): Promise<boolean> => {
    if (running.current) return false;
    running.current = true;
    setSaving(true);
    try {
      const result = await useMutationQueue.getState().run(descriptor);
      if (!result.pending) toast.success(texts.success);
      onSent();
      return true;
    } catch (error) {
      toast.error(serviceMessage(error) || texts.failure);
      return false;
    } finally {
      running.current = false;
      setSaving(false);
    }
  };

  return { saving, send };
}
