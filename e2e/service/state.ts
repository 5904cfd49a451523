import type { ServiceSettings } from './config';
import { BusinessCalendar } from './dates';
import { Db } from './db';
import { FaultPlan, RequestLog, type OutboxMessage } from './faults';
import { Passwords } from './passwords';
import { TokenStore } from './tokens';

export interface PasswordReset {
  code: string;
  expiresAt: number;
  attempts: number;
}

/** Everything the running stand-in holds; `reset` brings back the demo shop. */
export class ServiceState {
  db: Db;
  readonly tokens: TokenStore;
  readonly passwords: Passwords;
  readonly faults = new FaultPlan();
  readonly log = new RequestLog();
  readonly calendar: BusinessCalendar;
  outbox: OutboxMessage[] = [];
  /** Password-reset codes by lower-case e-mail address. */
  readonly resets = new Map<string, PasswordReset>();
  /** Told of every message the service would e-mail. */
  onSend: ((message: OutboxMessage) => void) | null = null;

  constructor(
    readonly settings: ServiceSettings,
    readonly now: () => number,
    private readonly seedDemo: (state: ServiceState) => void,
  ) {
    this.db = new Db(settings.seed);
    this.calendar = new BusinessCalendar(settings.timeZone);
    this.passwords = new Passwords(settings.passwordCost);
    this.tokens = new TokenStore(
      now,
      settings.accessTokenLifetimeMs,
      settings.refreshTokenLifetimeMs,
    );
    this.seedDemo(this);
  }

  nowIso(): string {
    return new Date(this.now()).toISOString();
  }

  /** The business day it is now, in the shop's time zone. */
  today(): string {
    return this.calendar.dayOf(this.now());
  }

  reset(): void {
    this.db = new Db(this.settings.seed);
    this.tokens.clear();
    this.faults.clear();
    this.log.clear();
    this.outbox = [];
    this.resets.clear();
    this.seedDemo(this);
  }

  send(message: Omit<OutboxMessage, 'at'>): void {
    const sent = { ...message, at: this.nowIso() };
    this.outbox.push(sent);
    this.onSend?.(sent);
  }
}
