// The processes below a process, from the parent links in /proc: a window's web and network
// processes, or everything a script started.
import { readdirSync, readFileSync, realpathSync } from 'node:fs';

/** Every process below `root` now (children, their children, …), `root` itself left out. */
export function descendants(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      children.set(ppid, [...(children.get(ppid) ?? []), Number(entry)]);
    } catch {
      // gone meanwhile
    }
  }
  const found: number[] = [];
  const stack = [root];
  while (stack.length > 0) {
    for (const child of children.get(stack.pop()!) ?? []) {
      found.push(child);
      stack.push(child);
    }
  }
  return found;
}

/** Every process now running the executable `binary` (the file, wherever it was started from). */
export function processesOf(binary: string): number[] {
  const executable = realpathSync(binary);
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .map(Number)
    .filter((pid) => {
      try {
        return realpathSync(`/proc/${pid}/exe`) === executable;
      } catch {
        return false; // gone meanwhile, or not ours to read
      }
    });
}

function environmentOf(pid: number): Record<string, string> {
  return Object.fromEntries(
    readFileSync(`/proc/${pid}/environ`, 'utf8')
      .split('\0')
      .filter(Boolean)
      .map((entry) => [entry.slice(0, entry.indexOf('=')), entry.slice(entry.indexOf('=') + 1)]),
  );
}

/** The processes of `binary` that draw on this test's display (the other suite has its own). */
export function processesOnThisDisplay(binary: string): number[] {
  return processesOf(binary).filter((pid) => environmentOf(pid).DISPLAY === process.env.DISPLAY);
}
