// Calendar days are UTC days throughout, as the front end sends them (yyyy-mm-dd).

export const dayMs = 24 * 60 * 60 * 1000;

export function isoDay(ms: number): string {
  return new Date(ms).toISOString().slice(0, 10);
}

export function isIsoDay(text: string): boolean {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(text)) return false;
  return isoDay(Date.parse(`${text}T00:00:00Z`)) === text;
}

export function dayStart(day: string): number {
  return Date.parse(`${day}T00:00:00Z`);
}

export function addDays(day: string, days: number): string {
  return isoDay(dayStart(day) + days * dayMs);
}

/** Whole days from `fromDay` to `toDay`: negative once `toDay` has passed. */
export function daysBetween(fromDay: string, toDay: string): number {
  return Math.round((dayStart(toDay) - dayStart(fromDay)) / dayMs);
}
