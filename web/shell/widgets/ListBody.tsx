import type { ReactNode } from 'react';

export interface ListBodyProps {
  loading: boolean;
  empty: boolean;
  emptyText: string;
  /** The class of the "Loading…" and empty notes, which each screen draws in its own way. */
  noteClassName: string;
  /** The list itself. */
  children: ReactNode;
}

/** A list's place on the page: "Loading…", its empty text, or the list itself. */
export function ListBody({ loading, empty, emptyText, noteClassName, children }: ListBodyProps) {
  if (loading) return <p className={noteClassName}>Loading…</p>;
  if (empty) return <p className={noteClassName}>{emptyText}</p>;
  return <>{children}</>;
}
