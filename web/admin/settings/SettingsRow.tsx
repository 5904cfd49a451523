import { useId, type ReactNode } from 'react';

export interface SettingsRowProps {
  label: string;
  description?: string;
  /** The id of the control the label names; without one the label names the row's group. */
  controlId?: string;
  children: ReactNode | ((labelId: string) => ReactNode);
}

/** A settings row: its label and description on the left, its control on the right. */
export function SettingsRow({ label, description, controlId, children }: SettingsRowProps) {
  const labelId = useId();
  return (
    <div className="settings-field settings-row">
      <div className="settings-row-text">
        {controlId ? (
          <label id={labelId} className="settings-field-label" htmlFor={controlId}>
            {label}
          </label>
        ) : (
          <div id={labelId} className="settings-field-label">
            {label}
          </div>
        )}
        {description && <div className="settings-field-desc">{description}</div>}
      </div>
      <div className="settings-row-control">
        {typeof children === 'function' ? children(labelId) : children}
      </div>
    </div>
  );
}
