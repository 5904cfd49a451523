import type { ReactNode } from 'react';

export interface FigureCardProps {
  label: string;
  /** The figure itself; a card of another kind of content leaves it out. */
  value?: ReactNode;
  /** The stripe along the top: the brand gradient, the success or the warning colour. */
  tone?: 'primary' | 'success' | 'warning';
  /** The figure's own class, when it is drawn in a colour or size of its own. */
  valueClassName?: string;
  /** What follows the figure: a caption, a link. */
  children?: ReactNode;
}

/** One card of a row of figures (`finance-cards`): its label, its figure and any note under it. */
export function FigureCard({
  label,
  value,
  tone,
  valueClassName = 'finance-card-value',
  children,
}: FigureCardProps) {
  return (
    <div className={tone ? `finance-card ${tone}` : 'finance-card'}>
      <div className="finance-card-label">{label}</div>
      {value !== undefined && <div className={valueClassName}>{value}</div>}
      {children}
    </div>
  );
}
