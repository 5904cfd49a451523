// The windows on the virtual display, as the X server lists them.
import { execFileSync } from 'node:child_process';

/** Every top-level window now, with its title and size. */
export function topLevelWindows(): { title: string; width: number; height: number }[] {
  const tree = execFileSync('xwininfo', ['-root', '-children'], { encoding: 'utf8' });
  return [...tree.matchAll(/^\s+0x[0-9a-f]+ "([^"]*)": \([^)]*\)\s+(\d+)x(\d+)/gm)].map((m) => ({
    title: m[1] ?? '',
    width: Number(m[2]),
    height: Number(m[3]),
  }));
}
