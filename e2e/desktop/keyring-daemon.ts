// The keyring daemon that serves the Secret Service on the test's session bus.
import { execFileSync } from 'node:child_process';

/** Asks the session bus about the Secret Service's owner; the reply's text, empty on failure. */
function askTheBus(method: string): string {
  try {
    return execFileSync(
      'dbus-send',
      [
        '--session',
        '--print-reply',
        '--dest=org.freedesktop.DBus',
        '/org/freedesktop/DBus',
        `org.freedesktop.DBus.${method}`,
        'string:org.freedesktop.secrets',
      ],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] },
    );
  } catch {
    return '';
  }
}

/** The bus name of the keyring daemon now serving the Secret Service; empty when none does. */
export function keyringDaemon(): string {
  return /string "([^"]+)"/.exec(askTheBus('GetNameOwner'))?.[1] ?? '';
}

/** The process id of that daemon. */
export function keyringDaemonPid(): number {
  const pid = Number(/uint32 (\d+)/.exec(askTheBus('GetConnectionUnixProcessID'))?.[1]);
  if (!pid) throw new Error('no keyring daemon serves the Secret Service');
  return pid;
}
