import { useToastStore } from '../core/toast/toast-store';

/** The messages of the toasts on screen, of one type or all, oldest first. */
export function toastTexts(type?: 'success' | 'error' | 'info'): string[] {
  return useToastStore
    .getState()
    .toasts.filter((entry) => type === undefined || entry.type === type)
    .map((entry) => entry.message);
}

export function resetToasts() {
  useToastStore.setState({ toasts: [] });
}
