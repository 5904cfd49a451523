import { ArrowLeft } from 'lucide-react';
import type { ReactNode } from 'react';

import type { BadgeLook } from '../format/status-badge';

import './detail-header.css';

export interface DetailHeaderProps {
  title: ReactNode;
  /** Goes back to the list the record was opened from. */
  onBack: () => void;
  /** The record's state beside its name. */
  badge?: BadgeLook | null;
  /** The page's own buttons, at the far end of the heading. */
  children?: ReactNode;
}

/** The heading of a record's own tab: "Back", the record's name and its badge. */
export function DetailHeader({ title, onBack, badge, children }: DetailHeaderProps) {
  return (
    <div className="page-header">
      <div className="detail-header-title">
        <button type="button" className="toolbar-btn" onClick={onBack}>
          <ArrowLeft size={14} aria-hidden="true" /> Back
        </button>
        <h1 className="page-title">{title}</h1>
        {badge && <span className={badge.className}>{badge.text}</span>}
      </div>
      {children}
    </div>
  );
}
