import { ownEntry } from '../../core/records/readers';

export type BadgeTone = 'success' | 'warning' | 'danger' | 'info';

export interface BadgeLook {
  text: string;
  className: string;
}

/**
 * A badge reader over a table of known values and their tones; a value the table does not know
 * shows as it came in the fallback tone.
 */
export function badgeOf(
  tones: Readonly<Record<string, BadgeTone>>,
  fallback: BadgeTone,
  text: (value: string) => string = (value) => value,
): (value: string) => BadgeLook {
  return (value) => {
    const tone = ownEntry(tones, value) ?? fallback;
    return { text: text(value), className: `badge badge-${tone}` };
  };
}
