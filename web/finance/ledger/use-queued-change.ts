import { useRef, useState } from 'react';

import {
  sendQueuedChange,
  type ChangeTexts,
  type LostAnswerCheck,
} from '../../core/offline/checked-change';
import type { MutationDescriptor } from '../../core/offline/mutation-descriptors';

export type { ChangeTexts };

/**
 * Sends the finance pages' changes through the mutation queue, one at a time. `onSent` runs once
 * the change went through or was queued; a refusal is toasted and leaves the form as it was.
 */
export function useQueuedChange(onSent: () => void) {
  const [saving, setSaving] = useState(false);
  // The disabled button lags a render behind a quick double click; this does not.
  const running = useRef(false);

  const send = async (
    descriptor: MutationDescriptor,
    texts: ChangeTexts,
    lost?: LostAnswerCheck,
  ): Promise<boolean> => {
    if (running.current) return false;
    running.current = true;
    setSaving(true);
    try {
      const sent = await sendQueuedChange(descriptor, texts, lost);
      if (sent) onSent();
      return sent;
    } finally {
      running.current = false;
      setSaving(false);
    }
  };

  return { saving, send };
}
