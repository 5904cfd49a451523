// What the page benchmarks share on the product's own engine: the CPU time of the window's web
// process, where the page's scripts, style, layout and painting run. On a machine shared with
// other work, the wall clock counts the time the page waited for a core; the CPU time counts only
// the work, so it moves much less with the load.

import { readdirSync, readFileSync } from 'node:fs';

import { descendants, processesOf } from '../e2e/desktop/process-tree';

function read(path: string): string | null {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return null; // the process or thread has gone
  }
}

/** Nanoseconds a thread has run on a core (the scheduler's own count, not the 10 ms ticks of
 * /proc/<pid>/stat). */
function threadRunTime(pid: number, tid: number): number {
  return Number((read(`/proc/${pid}/task/${tid}/schedstat`) ?? '0').split(' ')[0]);
}

export interface CpuReading {
  /** The web process's main thread: scripts, style, layout and (without the GPU) painting. */
  mainMs: number;
  /** Every thread of the web process (the main one, the script engine's compiler and collector
   * threads, and the rest). */
  allMs: number;
  /** Each thread's own time, by thread id. */
  threads?: Map<number, number>;
}

export interface WebProcessClock {
  pid: number;
  read(): CpuReading;
}

/**
 * The web process of the window whose executable is `binary`: the one WebKitWebProcess that
 * descends from a process started from that file (its pid may sit under a sandbox's helper).
 * Answers null when there is none, or more than one (another run of the same build).
 */
export function webProcessClock(binary: string): WebProcessClock | null {
  const hosts = processesOf(binary);
  const found = hosts
    .flatMap((host) => descendants(host))
    .filter((pid) => read(`/proc/${pid}/comm`)?.startsWith('WebKitWebProces'));
  const [pid] = found;
  if (found.length !== 1 || pid === undefined) return null;
  return {
    pid,
    read() {
      const threads = new Map(
        readdirSync(`/proc/${pid}/task`).map((tid) => [
          Number(tid),
          threadRunTime(pid, Number(tid)) / 1e6,
        ]),
      );
      const allMs = [...threads.values()].reduce((sum, ms) => sum + ms, 0);
      return { mainMs: threads.get(pid) ?? 0, allMs, threads };
    },
  };
}

/** The CPU time spent between two readings; a thread that ended meanwhile is left out (its
 * last time is gone with it), one that started counts whole. */
export function cpuSince(before: CpuReading, after: CpuReading): CpuReading {
  let allMs = 0;
  for (const [tid, ms] of after.threads ?? []) allMs += ms - (before.threads?.get(tid) ?? 0);
  return { mainMs: after.mainMs - before.mainMs, allMs };
}
