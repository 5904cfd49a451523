import { afterAll, beforeAll } from 'vitest';

import { ServiceControl } from '../service/control-client';
import { startService, type RunningService } from '../service/service';

// The front end under test is built to talk to this port (the default SERVICE_URL).
const servicePort = Number(process.env.NORVANE_TEST_SERVICE_PORT ?? 4100);
/** Where the stand-in answers the REST calls, as the front end calls it. */
export const serviceApiUrl = `http://127.0.0.1:${servicePort}/api/v1`;
// Each file hashes the demo passwords and every sign-in checks one: scrypt at the service's own
// cost is slow by design, and the window never sees it (the stand-in's own tests check that
// cost).
const passwordCost = 1024;

/**
 * Starts the stand-in service before the file's tests and stops it after them; `control` is set
 * once it runs.
 */
export function standInForTheWindow(): { readonly control: ServiceControl } {
  let service: RunningService | undefined;
  const standIn = {} as { control: ServiceControl };
  beforeAll(async () => {
    service = await startService({ port: servicePort, controlPort: 0, passwordCost });
    standIn.control = new ServiceControl(service.controlUrl);
  });
  afterAll(async () => {
    await service?.close();
  });
  return standIn;
}

/** Signs `account` in at the stand-in; answers a poster of records in its name. */
export async function asOwner(account: { email: string; password: string }) {
  const login = await fetch(`${serviceApiUrl}/auth/login`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify(account),
  });
  const { accessToken } = ((await login.json()) as { data: { accessToken: string } }).data;
  return async (path: string, body: unknown) => {
    const answer = await fetch(`${serviceApiUrl}${path}`, {
      method: 'POST',
      headers: { 'content-type': 'application/json', authorization: `Bearer ${accessToken}` },
      body: JSON.stringify(body),
    });
    if (!answer.ok) throw new Error(`POST ${path}: ${answer.status} ${await answer.text()}`);
    const answered = (await answer.json()) as { _id: string; data?: { _id: string } };
    return answered.data ?? answered;
  };
}

/** The demo shop's owner and the first branch of the owner's business. */
export async function demoOwner(control: ServiceControl) {
  const { owner } = await control.demo();
  const users = await control.data<{ email: string; businessId: string }>('users');
  const businessId = users.find((user) => user.email === owner.email)!.businessId;
  const branch = (await control.data<{ _id: string; businessId: string }>('branches')).find(
    (b) => b.businessId === businessId,
  )!;
  return { owner, branch };
}
