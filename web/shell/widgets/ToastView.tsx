import { dismissToast, useToastStore } from '../../core/toast/toast-store';

import { toastColors, toastIcons } from './toast-look';

/** The toast stack at the top right; a click dismisses a toast before its timer does. */
export function ToastView() {
  const toasts = useToastStore((state) => state.toasts);
  if (toasts.length === 0) return null;
  return (
    <div className="toast-stack" role="region" aria-label="Messages" aria-live="polite">
      {toasts.map((entry) => {
        const Icon = toastIcons[entry.type] ?? toastIcons.info;
        return (
          <button
            type="button"
            key={entry.id}
            className="toast glass"
            onClick={() => dismissToast(entry.id)}
          >
            <span className="toast-icon" style={{ color: toastColors[entry.type] }}>
              <Icon size={16} aria-hidden="true" />
            </span>
            <span className="toast-message">{entry.message}</span>
          </button>
        );
      })}
    </div>
  );
}
