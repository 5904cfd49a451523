import type { ReactNode } from 'react';

/** A page's heading with its search box beside it; the box wraps under it where the line is short. */
export function TitleRow({ heading, children }: { heading: ReactNode; children: ReactNode }) {
  return (
    <div className="fashion-title-row">
      {heading}
      {children}
    </div>
  );
}
