import type { ReactNode } from 'react';

export interface ChartFrameProps {
  height: number;
  /** Shown centred in place of the chart when it has nothing to draw. */
  emptyText?: string;
  children?: ReactNode;
}

/** The box a chart fills (full width, the given height), or the centred no-data text. */
export function ChartFrame({ height, emptyText, children }: ChartFrameProps) {
  if (emptyText !== undefined) {
    return (
      <div
        style={{
          height,
          display: 'flex',
          alignItems: 'center',
          justifyContent: 'center',
          fontSize: 13,
          color: 'var(--text-tertiary)',
        }}
      >
        {emptyText}
      </div>
    );
  }
  return <div style={{ position: 'relative', width: '100%', height }}>{children}</div>;
}
