import { randomBytes } from 'node:crypto';

// Opaque bearer tokens held in memory: unguessable, expiring, and revocable at once, which is all
// the front end can observe of them.

interface Grant {
  userId: string;
  expiresAt: number;
}

export interface TokenPair {
  accessToken: string;
  refreshToken: string;
}

export type AccessCheck =
  { ok: true; userId: string } | { ok: false; reason: 'missing' | 'unknown' | 'expired' };

const newToken = (kind: string): string => `nv_${kind}_${randomBytes(24).toString('base64url')}`;

export class TokenStore {
  private readonly access = new Map<string, Grant>();
  private readonly refresh = new Map<string, Grant>();

  constructor(
    private readonly now: () => number,
    private readonly accessLifetimeMs: number,
    private readonly refreshLifetimeMs: number,
  ) {}

  issue(userId: string): TokenPair {
    const pair = { accessToken: newToken('at'), refreshToken: newToken('rt') };
    this.access.set(pair.accessToken, { userId, expiresAt: this.now() + this.accessLifetimeMs });
    this.refresh.set(pair.refreshToken, { userId, expiresAt: this.now() + this.refreshLifetimeMs });
    return pair;
  }

  checkAccess(token: string | undefined): AccessCheck {
    if (!token) return { ok: false, reason: 'missing' };
    const grant = this.access.get(token);
    if (!grant) return { ok: false, reason: 'unknown' };
    if (grant.expiresAt <= this.now()) return { ok: false, reason: 'expired' };
    return { ok: true, userId: grant.userId };
  }

  /** Trades a refresh token for a new pair; the old refresh token is spent either way. */
  rotate(userId: string, refreshToken: string): TokenPair | null {
    const grant = this.refresh.get(refreshToken);
    if (!grant) return null;
    this.refresh.delete(refreshToken);
    if (grant.userId !== userId || grant.expiresAt <= this.now()) return null;
    return this.issue(userId);
  }

  /** Ends every session now; with `includeRefresh` false the sessions can still be renewed. */
  expireAll(includeRefresh: boolean): void {
    const past = this.now() - 1;
    for (const grant of this.access.values()) grant.expiresAt = past;
    if (includeRefresh) for (const grant of this.refresh.values()) grant.expiresAt = past;
  }

  revokeUser(userId: string): void {
    for (const table of [this.access, this.refresh]) {
      for (const [token, grant] of table) if (grant.userId === userId) table.delete(token);
    }
  }

  clear(): void {
    this.access.clear();
    this.refresh.clear();
  }

  /** Drops grants that can no longer be used, so a long run does not grow without bound. */
  prune(): void {
    const now = this.now();
    for (const table of [this.access, this.refresh]) {
      for (const [token, grant] of table) if (grant.expiresAt <= now - 60_000) table.delete(token);
    }
  }
}
