import { serviceMessage } from '../core/api/api-client';

/**
 * A sale or state change the service refused, in a blocking message box beside the API
 * client's toast: the service's own message, else the error's text.
 */
export function reportRejection(prefix: string, error: unknown): void {
  const text = serviceMessage(error) ?? (error instanceof Error ? error.message : String(error));
  window.alert(prefix + text);
}
