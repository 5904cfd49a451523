import type { ReactNode } from 'react';

export interface DashboardPanelProps {
  title: string;
  subtitle?: string;
  /** The header's action label. */
  action?: string;
  /** Without it the action label is text only. */
  onAction?: () => void;
  children: ReactNode;
}

/**
 * A titled panel of figures (the dashboard's, a report's, a branch's): the header with title,
 * subtitle and action, then the body.
 */
export function DashboardPanel({
  title,
  subtitle,
  action,
  onAction,
  children,
}: DashboardPanelProps) {
  return (
    <section className="dashboard-panel" aria-label={title}>
      <div className="panel-header">
        <div>
          <h2 className="panel-title">{title}</h2>
          {subtitle && <div className="panel-subtitle">{subtitle}</div>}
        </div>
        {action &&
          (onAction ? (
            <button type="button" className="panel-action" onClick={onAction}>
              {action}
            </button>
          ) : (
            <span className="panel-action panel-action-label">{action}</span>
          ))}
      </div>
      <div className="panel-body">{children}</div>
    </section>
  );
}
