// What the device holds and tells of its connection, as the offline queues see it.

/** The browser says it has no connection, until the test's mocks are restored. */
export function goOffline() {
  vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
}

/** The entries a queue set aside after a refusal, oldest first, as storage holds them. */
export function refusedRecords(queueKey: string): {
  entry: Record<string, unknown>;
  answer: { status: number; body: unknown };
  refusedAt: string;
}[] {
  return Object.keys(localStorage)
    .filter((key) => key.startsWith(`${queueKey}:refused:`))
    .map(
      (key) =>
        JSON.parse(localStorage.getItem(key) ?? 'null') as ReturnType<
          typeof refusedRecords
        >[number],
    )
    .sort((a, b) => a.refusedAt.localeCompare(b.refusedAt));
}
