import { useEffect, useId, useRef, type ReactNode } from 'react';

import { trapTabKey } from './focus-trap';

export interface ModalProps {
  open: boolean;
  /** Absent while the dialog must not be dismissed (for example during a deletion). */
  onClose?: () => void;
  title?: ReactNode;
  /** Pixels; the dialog never grows wider than the window less 40 px. */
  width?: number;
  children?: ReactNode;
  footer?: ReactNode;
  /** Extra class on the dialog card (the receipt marks itself for printing). */
  className?: string;
  /** Accessible name when the dialog has no visible title. */
  ariaLabel?: string;
}

export function Modal({
  open,
  onClose,
  title,
  width = 600,
  children,
  footer,
  className,
  ariaLabel,
}: ModalProps) {
  if (!open) return null;
  return (
    <ModalFrame
      onClose={onClose}
      title={title}
      width={width}
      footer={footer}
      className={className}
      ariaLabel={ariaLabel}
    >
      {children}
    </ModalFrame>
  );
}

function ModalFrame({
  onClose,
  title,
  width,
  children,
  footer,
  className,
  ariaLabel,
}: Omit<ModalProps, 'open'> & { width: number }) {
  const titleId = useId();
  const dialogRef = useRef<HTMLDivElement>(null);

  // Focus moves into the dialog when it opens and goes back where it was when it closes.
  useEffect(() => {
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const dialog = dialogRef.current;
    if (dialog && !dialog.contains(document.activeElement)) dialog.focus();
    return () => {
      if (previous?.isConnected) previous.focus();
    };
  }, []);

  return (
    <div
      className="modal-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose?.();
      }}
      // Escape closes no dialog: a stray key must not throw away what is typed in it.
      onKeyDown={(event) => {
        if (dialogRef.current) trapTabKey(event, dialogRef.current);
      }}
    >
      <div
        ref={dialogRef}
        role="dialog"
        aria-modal="true"
        aria-labelledby={title ? titleId : undefined}
        aria-label={title ? undefined : ariaLabel}
        tabIndex={-1}
        className={className ? `modal-dialog ${className}` : 'modal-dialog'}
        style={{ width }}
      >
        {title ? (
          <h2 id={titleId} className="modal-title">
            {title}
          </h2>
        ) : null}
        {children}
        {footer ? <div className="modal-footer">{footer}</div> : null}
      </div>
    </div>
  );
}
