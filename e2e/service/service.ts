import type { AddressInfo } from 'node:net';

import { buildApiServer, apiBasePath } from './api-server';
import { loadSettings, type DemoAccounts, type ServiceSettings } from './config';
import { buildControlServer, controlBasePath } from './control-server';
import { seedDemoShop } from './demo-data';
import { NetworkSwitch } from './network-switch';
import { ServiceState } from './state';

export interface ServiceOptions {
  host?: string;
  /** 0 picks a free port. */
  port?: number;
  controlPort?: number;
  /** Lifetime of access tokens. */
  tokenLifetimeMs?: number;
  refreshTokenLifetimeMs?: number;
  seed?: number;
  allowedOrigins?: string[];
  /** The shop's IANA time zone. */
  timeZone?: string;
  /** scrypt's cost (N) for new password hashes. */
  passwordCost?: number;
  demo?: Partial<DemoAccounts>;
  /** The service's clock; tests pass one they can move. */
  now?: () => number;
}

export interface RunningService {
  /** The service's base address, without the API base path. */
  url: string;
  /** `url` followed by /api/v1. */
  apiUrl: string;
  /** Base of the control API, `/__control` included. */
  controlUrl: string;
  state: ServiceState;
  close(): Promise<void>;
}

export function resolveSettings(
  options: ServiceOptions,
  base: ServiceSettings = loadSettings(),
): ServiceSettings {
  return {
    host: options.host ?? base.host,
    port: options.port ?? base.port,
    controlPort: options.controlPort ?? base.controlPort,
    accessTokenLifetimeMs: options.tokenLifetimeMs ?? base.accessTokenLifetimeMs,
    refreshTokenLifetimeMs: options.refreshTokenLifetimeMs ?? base.refreshTokenLifetimeMs,
    seed: options.seed ?? base.seed,
    allowedOrigins: options.allowedOrigins ?? base.allowedOrigins,
    timeZone: options.timeZone ?? base.timeZone,
    passwordCost: options.passwordCost ?? base.passwordCost,
    demo: { ...base.demo, ...options.demo },
  };
}

function origin(host: string, port: number): string {
  return `http://${host.includes(':') ? `[${host}]` : host}:${port}`;
}

/** Starts the stand-in REST service and its control API with the demo shop loaded. */
export async function startService(options: ServiceOptions = {}): Promise<RunningService> {
  const settings = resolveSettings(options);
  const state = new ServiceState(settings, options.now ?? Date.now, seedDemoShop);
  const api = await buildApiServer(state);
  await api.listen({ host: settings.host, port: settings.port });
  const apiPort = (api.server.address() as AddressInfo).port;
  const url = origin(settings.host, apiPort);
  const network = new NetworkSwitch(api.server, settings.host, apiPort);

  const control = await buildControlServer(
    state,
    () => network,
    () => ({ url, apiUrl: url + apiBasePath }),
  );
  try {
    // Tests steer the stand-in from this machine only, whatever address the API listens on.
    await control.listen({ host: '127.0.0.1', port: settings.controlPort });
  } catch (error) {
    await api.close();
    throw error;
  }
  const controlPort = (control.server.address() as AddressInfo).port;
  const pruning = setInterval(() => state.tokens.prune(), 60_000);
  pruning.unref();

  return {
    url,
    apiUrl: url + apiBasePath,
    controlUrl: origin('127.0.0.1', controlPort) + controlBasePath,
    state,
    async close() {
      clearInterval(pruning);
      await network.goOnline();
      await Promise.all([api.close(), control.close()]);
    },
  };
}
