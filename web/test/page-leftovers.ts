// The test files of a worker share one page (isolation is off, see vite.config.ts). What a file
// leaves running on it would act inside the next file: a queue's retry timer that posts or
// writes to storage, a listener for 'online' that a page-long replay left on the window, a
// stand-in put in place of URL.createObjectURL or the clipboard. This keeps account of them
// while a file runs, so that its end can stop and undo what it left.

type Timer = ReturnType<typeof setTimeout>;
type Listen = Parameters<typeof window.addEventListener>;

interface Leftovers {
  timeouts: Set<Timer>;
  intervals: Set<Timer>;
  listeners: Listen[];
  /** The own properties of shared objects as the first file found them. */
  shared: Map<object, Map<PropertyKey, PropertyDescriptor>>;
}

/** Shared objects that tests give stand-ins of their own. */
const sharedObjects = (): object[] => [URL, navigator];

function ownProperties(object: object): Map<PropertyKey, PropertyDescriptor> {
  return new Map(
    Reflect.ownKeys(object).map((name) => [name, Reflect.getOwnPropertyDescriptor(object, name)!]),
  );
}

function sameProperty(a: PropertyDescriptor | undefined, b: PropertyDescriptor): boolean {
  return (
    a !== undefined &&
    a.value === b.value &&
    a.get === b.get &&
    a.set === b.set &&
    a.writable === b.writable &&
    a.enumerable === b.enumerable &&
    a.configurable === b.configurable
  );
}

const key = Symbol.for('norvane.test.page-leftovers');
type Holder = typeof globalThis & { [key]?: Leftovers };

/** Starts the account once per worker: it outlives the modules that each file loads afresh. */
function leftovers(): Leftovers {
  const holder = globalThis as Holder;
  const existing = holder[key];
  if (existing) return existing;
  const kept: Leftovers = {
    timeouts: new Set(),
    intervals: new Set(),
    listeners: [],
    shared: new Map(sharedObjects().map((object) => [object, ownProperties(object)])),
  };
  holder[key] = kept;

  const { setTimeout: startTimeout, clearTimeout: stopTimeout } = globalThis;
  const { setInterval: startInterval, clearInterval: stopInterval } = globalThis;
  globalThis.setTimeout = ((run: (...args: unknown[]) => void, ms?: number, ...args: unknown[]) => {
    const handle: Timer = startTimeout(
      (...given: unknown[]) => {
        kept.timeouts.delete(handle);
        run(...given);
      },
      ms,
      ...args,
    );
    kept.timeouts.add(handle);
    return handle;
  }) as typeof setTimeout;
  globalThis.clearTimeout = ((handle?: Timer) => {
    if (handle !== undefined) kept.timeouts.delete(handle);
    stopTimeout(handle);
  }) as typeof clearTimeout;
  globalThis.setInterval = ((
    run: (...args: unknown[]) => void,
    ms?: number,
    ...args: unknown[]
  ) => {
    const handle = startInterval(run, ms, ...args);
    kept.intervals.add(handle);
    return handle;
  }) as typeof setInterval;
  globalThis.clearInterval = ((handle?: Timer) => {
    if (handle !== undefined) kept.intervals.delete(handle);
    stopInterval(handle);
  }) as typeof clearInterval;

  const listen = window.addEventListener;
  const unlisten = window.removeEventListener;
  window.addEventListener = (...args: Listen) => {
    kept.listeners.push(args);
    listen(...args);
  };
  window.removeEventListener = (...args: Parameters<typeof window.removeEventListener>) => {
    const [type, listener, options] = args;
    const capture = (value: typeof options) =>
      typeof value === 'boolean' ? value : Boolean(value?.capture);
    const index = kept.listeners.findIndex(
      ([keptType, keptListener, keptOptions]) =>
        keptType === type && keptListener === listener && capture(keptOptions) === capture(options),
    );
    if (index !== -1) kept.listeners.splice(index, 1);
    unlisten(...args);
  };
  return kept;
}

/** Call as a file starts, before its modules load. */
export function watchLeftovers(): void {
  leftovers();
}

/**
 * Stops every timer the file left waiting, takes away the window listeners it left and puts the
 * shared objects' own properties back.
 */
export function stopLeftovers(): void {
  const kept = leftovers();
  for (const handle of kept.timeouts) clearTimeout(handle);
  for (const handle of kept.intervals) clearInterval(handle);
  for (const args of kept.listeners.splice(0)) {
    const [type, listener, options] = args;
    window.removeEventListener(type, listener, options);
  }
  for (const [object, first] of kept.shared) {
    for (const name of Reflect.ownKeys(object)) {
      if (!first.has(name)) Reflect.deleteProperty(object, name);
    }
    for (const [name, property] of first) {
      if (!sameProperty(Reflect.getOwnPropertyDescriptor(object, name), property)) {
        Reflect.defineProperty(object, name, property);
      }
    }
  }
}
