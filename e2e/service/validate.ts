import { isIsoDay } from './dates';
import { badRequest } from './errors';

type Fields = Record<string, unknown>;

interface Required {
  required?: boolean;
}

const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function isRecord(value: unknown): value is Fields {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * Reads a JSON body field by field and collects every problem, so that one answer lists all of
 * them (the way the front end joins a list of messages).
 */
export class BodyReader {
  private constructor(
    readonly fields: Fields,
    private readonly problems: string[],
    private readonly prefix: string,
  ) {}

  static of(body: unknown): BodyReader {
    if (body === undefined || body === null) return new BodyReader({}, [], '');
    if (!isRecord(body)) throw badRequest('Request body must be a JSON object');
    return new BodyReader(body, [], '');
  }

  /** A reader of a nested record whose problems are reported with this reader's. */
  nested(key: string, options: Required = {}): BodyReader | undefined {
    const value = this.fields[key];
    if (value === undefined || value === null) {
      if (options.required) this.problem(`${key} is required`);
      return undefined;
    }
    if (!isRecord(value)) {
      this.problem(`${key} must be an object`);
      return undefined;
    }
    return new BodyReader(value, this.problems, `${this.prefix}${key}.`);
  }

  /** Readers of the records of a list, each reporting as "key.index.field". */
  list(key: string, options: Required = {}): BodyReader[] {
    const value = this.fields[key];
    if (value === undefined || value === null) {
      if (options.required) this.problem(`${key} is required`);
      return [];
    }
    if (!Array.isArray(value)) {
      this.problem(`${key} must be an array`);
      return [];
    }
    return value.flatMap((entry, index) => {
      if (isRecord(entry))
        return [new BodyReader(entry, this.problems, `${this.prefix}${key}.${index}.`)];
      this.problem(`${key}.${index} must be an object`);
      return [];
    });
  }

  has(key: string): boolean {
    return this.fields[key] !== undefined;
  }

  /** Reports a problem; the message names its field, which gets this reader's prefix. */
  problem(message: string): void {
    this.problems.push(this.prefix + message);
  }

  text(key: string, options: Required = {}): string {
    const value = this.fields[key];
    if (value === undefined || value === null) {
      if (options.required) this.problem(`${key} is required`);
      return '';
    }
    if (typeof value !== 'string') {
      this.problem(`${key} must be a string`);
      return '';
    }
    const text = value.trim();
    if (options.required && text === '') this.problem(`${key} should not be empty`);
    return text;
  }

  nullableText(key: string): string | null {
    const value = this.fields[key];
    if (value === null) return null;
    const text = this.text(key);
    return text === '' ? null : text;
  }

  email(key: string, options: Required = {}): string {
    const text = this.text(key, options);
    if (text !== '' && !emailPattern.test(text)) this.problem(`${key} must be an email`);
    return text.toLowerCase();
  }

  day(key: string, options: Required = {}): string {
    const text = this.text(key, options);
    if (text !== '' && !isIsoDay(text)) this.problem(`${key} must be a date (yyyy-mm-dd)`);
    return text;
  }

  number(
    key: string,
    options: Required & { min?: number; positive?: boolean; integer?: boolean } = {},
  ): number {
    const value = this.fields[key];
    if (value === undefined || value === null || value === '') {
      if (options.required) this.problem(`${key} is required`);
      return 0;
    }
    const number = typeof value === 'string' ? Number(value) : value;
    if (typeof number !== 'number' || !Number.isFinite(number)) {
      this.problem(`${key} must be a number`);
      return 0;
    }
    if (options.integer && !Number.isInteger(number)) {
      this.problem(`${key} must be a whole number`);
    }
    if (options.positive && number <= 0) this.problem(`${key} must be greater than 0`);
    if (options.min !== undefined && number < options.min) {
      this.problem(`${key} must not be less than ${options.min}`);
    }
    return number;
  }

  bool(key: string, fallback: boolean): boolean {
    const value = this.fields[key];
    if (value === undefined || value === null) return fallback;
    if (typeof value !== 'boolean') {
      this.problem(`${key} must be a boolean`);
      return fallback;
    }
    return value;
  }

  oneOf<T extends string>(
    key: string,
    allowed: readonly T[],
    options: Required = {},
  ): T | undefined {
    const value = this.fields[key];
    if (value === undefined || value === null || value === '') {
      if (options.required) this.problem(`${key} is required`);
      return undefined;
    }
    if (typeof value !== 'string' || !(allowed as readonly string[]).includes(value)) {
      this.problem(`${key} must be one of: ${allowed.join(', ')}`);
      return undefined;
    }
    return value as T;
  }

  /** Throws one 400 answer listing every problem found so far. */
  done(): void {
    if (this.problems.length > 0) throw badRequest([...this.problems]);
  }
}

/** Reads query-string filters; repeated keys take the last value. */
export class QueryReader {
  private readonly problems: string[] = [];

  constructor(private readonly query: unknown) {}

  text(key: string): string {
    if (!isRecord(this.query)) return '';
    const value = this.query[key];
    const last = Array.isArray(value) ? value[value.length - 1] : value;
    return typeof last === 'string' ? last.trim() : '';
  }

  int(key: string, fallback: number, min: number, max: number): number {
    const text = this.text(key);
    if (text === '') return fallback;
    const value = Number(text);
    if (!Number.isInteger(value) || value < min || value > max) {
      this.problems.push(`${key} must be a whole number from ${min} to ${max}`);
      return fallback;
    }
    return value;
  }

  day(key: string): string {
    const text = this.text(key);
    if (text !== '' && !isIsoDay(text)) this.problems.push(`${key} must be a date (yyyy-mm-dd)`);
    return text;
  }

  oneOf<T extends string>(key: string, allowed: readonly T[]): T | undefined {
    const text = this.text(key);
    if (text === '') return undefined;
    if (!(allowed as readonly string[]).includes(text)) {
      this.problems.push(`${key} must be one of: ${allowed.join(', ')}`);
      return undefined;
    }
    return text as T;
  }

  done(): void {
    if (this.problems.length > 0) throw badRequest([...this.problems]);
  }
}
