// The tests of a block run on the clock of a machine in another time zone. Node takes a new TZ
// at once in the process that runs the tests (Vitest's forked workers; a worker thread would
// keep the zone it started with, so each test checks that the zone took).

/** Sets the time zone for every test of the calling block and puts the run's own back after. */
export function inTimeZone(zone: string) {
  const runZone = process.env.TZ;
  beforeEach(() => {
    process.env.TZ = zone;
    expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe(zone);
  });
  afterEach(() => {
    if (runZone === undefined) delete process.env.TZ;
    else process.env.TZ = runZone;
  });
}

/** 00:30 on 10 March 2026 in Lagos (UTC+1), still 9 March in UTC. */
export const lagosHalfPastMidnight = new Date('2026-03-09T23:30:00Z');
