import { useLayoutEffect, useRef, type ReactNode } from 'react';

/**
 * A labelled control of a dialog's form: the label above, the control below it, and under both
 * the reason the control's value is refused, when it is. The reason stays outside the label so
 * that it never becomes part of the control's name.
 */
export function Field({
  label,
  refusal,
  refusalId,
  children,
}: {
  label: ReactNode;
  refusal?: string | undefined;
  /** The id the control's aria-describedby names. */
  refusalId?: string;
  children: ReactNode;
}) {
  return (
    <div className="form-field">
      <label className="form-field-control">
        <span className="form-field-label">{label}</span>
        {children}
      </label>
      <FieldRefusal id={refusalId} refusal={refusal} />
    </div>
  );
}

/** The text that tells why a field's value cannot be sent; nothing while it can. */
export function FieldRefusal({ refusal, id }: { refusal: string | undefined; id?: string }) {
  const ref = useRef<HTMLSpanElement>(null);
  // A field low in a scrolling form would leave its reason below the fold, unread.
  useLayoutEffect(() => {
    if (refusal) ref.current?.scrollIntoView?.({ block: 'nearest' });
  }, [refusal]);
  if (!refusal) return null;
  return (
    <span ref={ref} id={id} role="alert" className="field-refusal">
      {refusal}
    </span>
  );
}
