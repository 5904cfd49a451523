// Days travel as yyyy-mm-dd text. A moment belongs to the business day of the shop's time zone
// (a setting of the stand-in, Africa/Lagos by default): a sale at 00:30 in Lagos on 1 December is
// a December sale, though it is still 30 November in UTC. Adding days to a day is calendar
// arithmetic and needs no zone.

export const dayMs = 24 * 60 * 60 * 1000;

/** The calendar date of a UTC moment, as yyyy-mm-dd; used for calendar arithmetic only. */
function utcDay(ms: number): string {
  return new Date(ms).toISOString().slice(0, 10);
}

export function isIsoDay(text: string): boolean {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(text)) return false;
  return utcDay(Date.parse(`${text}T00:00:00Z`)) === text;
}

export function addDays(day: string, days: number): string {
  return utcDay(Date.parse(`${day}T00:00:00Z`) + days * dayMs);
}

/** Whole days from `fromDay` to `toDay`: negative once `toDay` has passed. */
export function daysBetween(fromDay: string, toDay: string): number {
  return Math.round(
    (Date.parse(`${toDay}T00:00:00Z`) - Date.parse(`${fromDay}T00:00:00Z`)) / dayMs,
  );
}

/** Days, months and years as the business counts them: in its own time zone. */
export class BusinessCalendar {
  private readonly fields: Intl.DateTimeFormat;

  /** Throws a RangeError for a name that is no IANA time zone. */
  constructor(readonly timeZone: string) {
    this.fields = new Intl.DateTimeFormat('en-US', {
      timeZone,
      hourCycle: 'h23',
      year: 'numeric',
      month: '2-digit',
      day: '2-digit',
      hour: '2-digit',
      minute: '2-digit',
      second: '2-digit',
    });
  }

  /** The wall-clock time of a moment in the zone, read as if it were UTC. */
  private wallClock(ms: number): number {
    const parts = this.fields.formatToParts(ms);
    const value = (type: Intl.DateTimeFormatPartTypes) =>
      Number(parts.find((entry) => entry.type === type)?.value);
    return Date.UTC(
      value('year'),
      value('month') - 1,
      value('day'),
      value('hour'),
      value('minute'),
      value('second'),
    );
  }

  /** The business day a moment (milliseconds or ISO text) falls on. */
  dayOf(at: number | string): string {
    return utcDay(this.wallClock(typeof at === 'string' ? Date.parse(at) : at));
  }

  /** The moment a business day begins. */
  startOf(day: string): number {
    const midnight = Date.parse(`${day}T00:00:00Z`);
    const guess = midnight - (this.wallClock(midnight) - midnight);
    // Once more from the guess, in case the zone's offset changed in between.
    return midnight - (this.wallClock(guess) - guess);
  }

  /** The moment `hours` after a business day began: the demo shop's opening hours. */
  at(day: string, hours: number): number {
    return this.startOf(day) + hours * 3_600_000;
  }
}
