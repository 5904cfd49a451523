import { useLayoutEffect, useState, type CSSProperties, type RefObject } from 'react';

const gap = 4;
const margin = 8;

/**
 * Where a drop-down under (or, with more room there, over) `anchor` fits in the window: fixed
 * to the window, so a scrolling or clipping panel around the field cannot cut it off.
 */
export function dropdownPlacement(
  anchor: DOMRect,
  windowHeight: number,
  tallest: number,
): CSSProperties {
  const below = windowHeight - anchor.bottom - gap - margin;
  const above = anchor.top - gap - margin;
  const common = { position: 'fixed', left: anchor.left, width: anchor.width } as const;
  if (below >= tallest || below >= above) {
    return { ...common, top: anchor.bottom + gap, maxHeight: Math.min(tallest, below) };
  }
  return {
    ...common,
    bottom: windowHeight - anchor.top + gap,
    maxHeight: Math.min(tallest, above),
  };
}

/** Keeps the drop-down's placement up to date while it is open: on scrolls and resizes. */
export function useDropdownPlacement(
  anchorRef: RefObject<HTMLElement | null>,
  open: boolean,
  tallest: number,
): CSSProperties | null {
  const [placement, setPlacement] = useState<CSSProperties | null>(null);
  useLayoutEffect(() => {
    if (!open) return;
    const place = () => {
      const anchor = anchorRef.current;
      if (anchor) {
        setPlacement(dropdownPlacement(anchor.getBoundingClientRect(), innerHeight, tallest));
      }
    };
    place();
    // Capture: a scroll of any panel around the field moves the field.
    window.addEventListener('scroll', place, true);
    window.addEventListener('resize', place);
    return () => {
      window.removeEventListener('scroll', place, true);
      window.removeEventListener('resize', place);
    };
  }, [anchorRef, open, tallest]);
  return open ? placement : null;
}
