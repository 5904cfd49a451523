import { create } from 'zustand';

export type ToastType = 'success' | 'error' | 'info';

export interface ToastEntry {
  id: number;
  type: ToastType;
  message: string;
}

export interface ToastStoreState {
  toasts: ToastEntry[];
}

/** How long a toast stays up unless it is clicked away sooner. */
export const toastLifetimeMs = 4000;

export function createToastStoreState(): ToastStoreState {
  return { toasts: [] };
}

// Toasts are messages of this run only: nothing is persisted.
export const useToastStore = create<ToastStoreState>()(createToastStoreState);

let nextToastId = 1;

export function pushToast({
  type = 'info',
  message,
}: {
  type?: ToastType;
  message: string;
}): number {
  const id = nextToastId++;
  useToastStore.setState((state) => ({ toasts: [...state.toasts, { id, type, message }] }));
  setTimeout(() => dismissToast(id), toastLifetimeMs);
  return id;
}

/** Removes a toast; an id that is already gone changes nothing. */
export function dismissToast(id: number): void {
  useToastStore.setState((state) =>
    state.toasts.some((entry) => entry.id === id)
      ? { toasts: state.toasts.filter((entry) => entry.id !== id) }
      : state,
  );
}

export const toast = {
  success: (message: string) => pushToast({ type: 'success', message }),
  error: (message: string) => pushToast({ type: 'error', message }),
  info: (message: string) => pushToast({ type: 'info', message }),
};
