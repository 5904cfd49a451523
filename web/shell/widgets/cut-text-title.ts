import type { MouseEvent } from 'react';

/**
 * Table cells cut with an ellipsis show their whole text as the tooltip of the moment: set on
 * hover from what the cell holds then, so that a cell whose text changes never keeps a stale one.
 */
export function titleCutCell(event: MouseEvent) {
  const cell = (event.target as Element).closest?.('.data-table td');
  if (!(cell instanceof HTMLElement)) return;
  if (cell.title && !cell.dataset.cutTitle) return; // a title of the screen's own
  if (cell.scrollWidth > cell.clientWidth) {
    cell.title = cell.textContent?.trim() ?? '';
    cell.dataset.cutTitle = 'true';
  } else if (cell.dataset.cutTitle) {
    cell.removeAttribute('title');
    delete cell.dataset.cutTitle;
  }
}
