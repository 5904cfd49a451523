// Secret Service sessions and keyring daemon memory across many credential calls from the real
// window: every call of the store opens a session, and one left open stays until the host exits.
//   bench/credential-sessions [app] [calls]   (runs this under scripts/with-keyring)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

import { startApp } from '../e2e/desktop/webdriver';

const [binary = 'build/src/norvane-automation', callsArg = '1500'] = process.argv.slice(2);
const calls = Number(callsArg);

function openSessions(): number {
  const tree = execFileSync(
    'gdbus',
    [
      'introspect',
      '--session',
      '--dest',
      'org.freedesktop.secrets',
      '--object-path',
      '/org/freedesktop/secrets/session',
    ],
    { encoding: 'utf8' },
  );
  return [...tree.matchAll(/^\s+node \S+/gm)].length;
}

/** The resident set of the daemon that serves this session bus's Secret Service. */
function keyringDaemonRssKiB(): number {
  const owner = execFileSync(
    'gdbus',
    [
      'call',
      '--session',
      '--dest',
      'org.freedesktop.DBus',
      '--object-path',
      '/org/freedesktop/DBus',
      '--method',
      'org.freedesktop.DBus.GetConnectionUnixProcessID',
      'org.freedesktop.secrets',
    ],
    { encoding: 'utf8' },
  );
  const pid = /uint32 (\d+)/.exec(owner)?.[1];
  return Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0);
}

const app = await startApp(binary);
try {
  await app.waitFor('#root');
  await new Promise((resolve) => setTimeout(resolve, 2000)); // the page's own start-up reads
  const before = { sessions: openSessions(), rssKiB: keyringDaemonRssKiB() };
  const started = performance.now();
  // In batches: WebDriver bounds each script at 30 s, which 1,500 calls pass on a busy machine.
  const batch = 150;
  let failures = 0;
  for (let first = 0; first < calls; first += batch) {
    failures += await app.executeAsync<number>(
      `const [first, last, done] = arguments;
       const bridge = window.__NORVANE_BRIDGE__;
       const commands = [
         (i) => bridge.invoke('secure_set', { key: 'bench_probe', value: 'value ' + i }),
         () => bridge.invoke('secure_get', { key: 'bench_probe' }),
         () => bridge.invoke('secure_delete', { key: 'bench_probe' }),
       ];
       (async () => {
         let failures = 0;
         for (let i = first; i < last; i++) await commands[i % 3](i).catch(() => failures++);
         done(failures);
       })();`,
      first,
      Math.min(first + batch, calls),
    );
  }
  const seconds = (performance.now() - started) / 1000;
  await new Promise((resolve) => setTimeout(resolve, 1000)); // let the last closes land
  const after = { sessions: openSessions(), rssKiB: keyringDaemonRssKiB() };
  console.log(
    `${calls} credential calls from the window (set, get, delete in turn), ${failures} failed, ${seconds.toFixed(1)} s\n`,
  );
  console.log('| | open Secret Service sessions | keyring daemon RSS (MiB) |');
  console.log('|---|---|---|');
  console.log(`| before the calls | ${before.sessions} | ${(before.rssKiB / 1024).toFixed(1)} |`);
  console.log(`| after the calls | ${after.sessions} | ${(after.rssKiB / 1024).toFixed(1)} |`);
} finally {
  await app.close();
}
