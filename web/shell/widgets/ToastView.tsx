import { dismissToast, useToastStore, type ToastEntry } from '../../core/toast/toast-store';

import { toastColors, toastIcons } from './toast-look';

/**
 * The same message raised twice (the API client's report of a refusal and the screen's own) is
 * drawn once; it stays until its last copy expires, and a click dismisses every copy.
 */
function distinctToasts(toasts: ToastEntry[]): { shown: ToastEntry; ids: number[] }[] {
  const groups = new Map<string, { shown: ToastEntry; ids: number[] }>();
  for (const entry of toasts) {
    const key = `${entry.type}\n${entry.message}`;
    const group = groups.get(key);
    if (group) group.ids.push(entry.id);
    else groups.set(key, { shown: entry, ids: [entry.id] });
  }
  return [...groups.values()];
}

export interface ToastViewProps {
  /** A message the screen already shows in a box of its own, not drawn again. */
  except?: string | null;
}

/** The toast stack at the top right; a click dismisses a toast before its timer does. */
export function ToastView({ except }: ToastViewProps = {}) {
  const toasts = useToastStore((state) => state.toasts);
  const visible = toasts.filter((entry) => !except || entry.message !== except);
  if (visible.length === 0) return null;
  return (
    <div className="toast-stack" role="region" aria-label="Messages" aria-live="polite">
      {distinctToasts(visible).map(({ shown, ids }) => {
        const Icon = toastIcons[shown.type] ?? toastIcons.info;
        return (
          <button
            type="button"
            key={shown.id}
            className="toast glass"
            onClick={() => ids.forEach(dismissToast)}
          >
            <span className="toast-icon" style={{ color: toastColors[shown.type] }}>
              <Icon size={16} aria-hidden="true" />
            </span>
            <span className="toast-message">{shown.message}</span>
          </button>
        );
      })}
    </div>
  );
}
