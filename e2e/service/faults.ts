// Test-only misbehaviour of the REST service, set through the control API: canned error answers,
// requests that get no answer, answers lost after the service acted, and slow answers, each
// optionally limited to one method and path.

export interface RequestMatch {
  /** A path under the API base such as "/sales" or "/inventory/*"; "*" is one segment, "**" any. */
  path?: string;
  method?: string;
}

/**
 * What a faulty request gets in place of its answer:
 * - `status`: a canned answer with that status; the service does nothing;
 * - `no answer`: the connection drops once the request was read; the service does nothing;
 * - `answer lost`: the service carries the request out, then the connection drops on the answer.
 */
export type FaultKind = 'status' | 'no answer' | 'answer lost';

export interface AnswerFault extends RequestMatch {
  kind: FaultKind;
  /** The status of a `status` fault. */
  status?: number;
  remaining: number;
  /** The body of a `status` fault; without one, a body with `message` like the service's own. */
  body?: unknown;
}

/** How the request log names the fault a request met. */
export function faultLabel(fault: AnswerFault): string {
  return fault.kind === 'status' ? `status ${fault.status}` : fault.kind;
}

export interface DelayFault extends RequestMatch {
  ms: number;
  /** Null: every matching request until the delays are cleared. */
  remaining: number | null;
}

function globToRegExp(glob: string): RegExp {
  const pattern = glob
    .split('**')
    .map((part) =>
      part
        .split('*')
        .map((text) => text.replace(/[.+?^${}()|[\]\\]/g, '\\$&'))
        .join('[^/]*'),
    )
    .join('.*');
  return new RegExp(`^${pattern}$`);
}

function matches(rule: RequestMatch, method: string, apiPath: string): boolean {
  if (rule.method && rule.method.toUpperCase() !== method.toUpperCase()) return false;
  if (!rule.path) return true;
  const wanted = rule.path.replace(/^\/api\/v1(?=\/)/, '');
  return globToRegExp(wanted).test(apiPath);
}

export class FaultPlan {
  answers: AnswerFault[] = [];
  delays: DelayFault[] = [];

  addAnswer(fault: AnswerFault): void {
    this.answers.push(fault);
  }

  addDelay(fault: DelayFault): void {
    this.delays.push(fault);
  }

  /** The fault this request meets, if any; each use counts against its rule. */
  takeAnswer(method: string, apiPath: string): AnswerFault | undefined {
    const rule = this.answers.find((candidate) => matches(candidate, method, apiPath));
    if (!rule) return undefined;
    rule.remaining -= 1;
    if (rule.remaining <= 0) this.answers.splice(this.answers.indexOf(rule), 1);
    return rule;
  }

  takeDelay(method: string, apiPath: string): number {
    const rule = this.delays.find((candidate) => matches(candidate, method, apiPath));
    if (!rule) return 0;
    if (rule.remaining !== null) {
      rule.remaining -= 1;
      if (rule.remaining <= 0) this.delays.splice(this.delays.indexOf(rule), 1);
    }
    return rule.ms;
  }

  clear(): void {
    this.answers = [];
    this.delays = [];
  }
}

export interface LoggedRequest {
  seq: number;
  at: string;
  method: string;
  /** Path and query as sent, base path included. */
  url: string;
  /** Path under the API base, without the query. */
  path: string;
  query: Record<string, unknown>;
  headers: Record<string, string | string[] | undefined>;
  body: unknown;
  /** The fault the request met (`faultLabel`): "status 503", "no answer", "answer lost". */
  fault?: string;
}

/** The most recent requests, so that a long development run does not grow without bound. */
export class RequestLog {
  private entries: LoggedRequest[] = [];
  private seq = 0;

  constructor(private readonly capacity = 10_000) {}

  add(entry: Omit<LoggedRequest, 'seq'>): LoggedRequest {
    this.seq += 1;
    const logged = { seq: this.seq, ...entry };
    this.entries.push(logged);
    if (this.entries.length > this.capacity) this.entries.shift();
    return logged;
  }

  list(filter: RequestMatch = {}): LoggedRequest[] {
    return this.entries.filter((entry) => matches(filter, entry.method, entry.path));
  }

  clear(): void {
    this.entries = [];
  }
}

export interface OutboxMessage {
  to: string;
  subject: string;
  text: string;
  /** What a test needs from the message: the reset code or the temporary password. */
  kind: 'otp' | 'temporary-password';
  secret: string;
  at: string;
}
