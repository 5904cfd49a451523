import { serviceMessage } from '../api/api-client';

import { toast } from './toast-store';

/**
 * Runs a change; when it fails, toasts the service's own message (else `fallback`) and rejects
 * again, so that a dialog waiting on it stays open.
 */
export async function withFailureToast<T>(change: () => Promise<T>, fallback: string): Promise<T> {
  try {
    return await change();
  } catch (error) {
    toast.error(serviceMessage(error) || fallback);
    throw error;
  }
}
