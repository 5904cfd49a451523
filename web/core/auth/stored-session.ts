import { secureGetItem } from './secure-storage';

/** The credential-store entries that keep the session across restarts. */
export const sessionKeys = {
  accessToken: 'access_token',
  refreshToken: 'refresh_token',
  user: 'user_json',
} as const;

/** The session's entries as the credential store (or a legacy entry) holds them. */
export interface StoredSession {
  accessToken: string | null;
  refreshToken: string | null;
  userJson: string | null;
}

async function readStoredSession(): Promise<StoredSession> {
  const [accessToken, refreshToken, userJson] = await Promise.all([
    secureGetItem(sessionKeys.accessToken),
    secureGetItem(sessionKeys.refreshToken),
    secureGetItem(sessionKeys.user),
  ]);
  return { accessToken, refreshToken, userJson };
}

let startedRead: Promise<StoredSession> | null = null;

/**
 * Starts reading the stored session now, before the rest of the page's scripts have run: the
 * host answers while they do, instead of after the first display.
 */
export function startSessionRead(): void {
  if (startedRead) return;
  startedRead = readStoredSession();
  // Whoever takes the read handles its failure; until then it must not count as unhandled.
  startedRead.catch(() => {});
}

/** The read started by `startSessionRead`, taken once; without one, a read started now. */
export function takeSessionRead(): Promise<StoredSession> {
  const read = startedRead ?? readStoredSession();
  startedRead = null;
  return read;
}
