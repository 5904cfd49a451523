// Every setting of the stand-in service lives here: read from the environment, with defaults that
// suit a developer's machine. Nothing in the application itself knows these values.

import { defaultPasswordCost } from './passwords';

export interface DemoAccount {
  email: string;
  password: string;
}

export interface DemoAccounts {
  owner: DemoAccount;
  manager: DemoAccount;
  attendant: DemoAccount;
  /** The owner of the fashion studio, a business of its own. */
  fashion: DemoAccount;
}

export interface ServiceSettings {
  host: string;
  /** Port of the REST service; 0 picks a free one. */
  port: number;
  /** Port of the test control API; 0 picks a free one. */
  controlPort: number;
  accessTokenLifetimeMs: number;
  refreshTokenLifetimeMs: number;
  /** Seed of the demo data generator: the same seed and day give the same shop, with only the sales rung up so far today. */
  seed: number;
  /** Page origins allowed by CORS besides loopback http origins. */
  allowedOrigins: string[];
  /** The shop's IANA time zone: its days, months and years for figures, reports and receipts. */
  timeZone: string;
  /** scrypt's cost (N) for new password hashes; the stand-in's own tests lower it. */
  passwordCost: number;
  demo: DemoAccounts;
}

type Env = Record<string, string | undefined>;

function intSetting(env: Env, name: string, fallback: number): number {
  const raw = env[name];
  if (raw === undefined || raw.trim() === '') return fallback;
  const value = Number(raw);
  if (!Number.isInteger(value) || value < 0) {
    throw new Error(`${name} must be a whole number of 0 or more, got "${raw}"`);
  }
  return value;
}

function textSetting(env: Env, name: string, fallback: string): string {
  const raw = env[name];
  return raw === undefined || raw.trim() === '' ? fallback : raw.trim();
}

function timeZoneSetting(env: Env, name: string, fallback: string): string {
  const zone = textSetting(env, name, fallback);
  try {
    new Intl.DateTimeFormat('en', { timeZone: zone });
  } catch {
    throw new Error(`${name} must be an IANA time zone such as Africa/Lagos, got "${zone}"`);
  }
  return zone;
}

function powerOfTwoSetting(env: Env, name: string, fallback: number, max: number): number {
  const value = intSetting(env, name, fallback);
  if (value < 2 || value > max || (value & (value - 1)) !== 0) {
    throw new Error(`${name} must be a power of two from 2 to ${max}, got "${env[name]}"`);
  }
  return value;
}

/** The desktop host serves the page from this origin. */
export const desktopOrigin = 'norvane://localhost';

export function loadSettings(env: Env = process.env): ServiceSettings {
  const extraOrigins = textSetting(env, 'NORVANE_SERVICE_ORIGINS', '')
    .split(',')
    .map((origin) => origin.trim())
    .filter((origin) => origin !== '');
  return {
    host: textSetting(env, 'NORVANE_SERVICE_HOST', '127.0.0.1'),
    port: intSetting(env, 'NORVANE_SERVICE_PORT', 4100),
    controlPort: intSetting(env, 'NORVANE_SERVICE_CONTROL_PORT', 4101),
    accessTokenLifetimeMs: intSetting(env, 'NORVANE_ACCESS_TOKEN_TTL_MS', 15 * 60 * 1000),
    refreshTokenLifetimeMs: intSetting(
      env,
      'NORVANE_REFRESH_TOKEN_TTL_MS',
      7 * 24 * 60 * 60 * 1000,
    ),
    seed: intSetting(env, 'NORVANE_DEMO_SEED', 20260101),
    allowedOrigins: [desktopOrigin, ...extraOrigins],
    timeZone: timeZoneSetting(env, 'NORVANE_SERVICE_TIME_ZONE', 'Africa/Lagos'),
    passwordCost: powerOfTwoSetting(env, 'NORVANE_PASSWORD_COST', defaultPasswordCost, 2 ** 20),
    demo: {
      owner: {
        email: textSetting(env, 'NORVANE_DEMO_OWNER_EMAIL', 'owner@adebayo-stores.ng'),
        password: textSetting(env, 'NORVANE_DEMO_OWNER_PASSWORD', 'Naira-Demo-2026'),
      },
      manager: {
        email: textSetting(env, 'NORVANE_DEMO_MANAGER_EMAIL', 'manager@adebayo-stores.ng'),
        password: textSetting(env, 'NORVANE_DEMO_MANAGER_PASSWORD', 'Naira-Manager-2026'),
      },
      attendant: {
        email: textSetting(env, 'NORVANE_DEMO_ATTENDANT_EMAIL', 'attendant@adebayo-stores.ng'),
        password: textSetting(env, 'NORVANE_DEMO_ATTENDANT_PASSWORD', 'Naira-Counter-2026'),
      },
      fashion: {
        email: textSetting(env, 'NORVANE_DEMO_FASHION_EMAIL', 'owner@adunni-couture.ng'),
        password: textSetting(env, 'NORVANE_DEMO_FASHION_PASSWORD', 'Naira-Fashion-2026'),
      },
    },
  };
}
