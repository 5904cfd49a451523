import { randomBytes, scryptSync, timingSafeEqual } from 'node:crypto';

// scrypt with a random salt per password; the parameters travel in the stored text so that they
// can change without breaking stored hashes.
export const defaultPasswordCost = 16384;
const blockSize = 8;
const parallelism = 1;
const keyLength = 32;

/** scrypt's work and memory grow with the cost; room for it, beyond Node's 32 MiB default. */
function memoryFor(cost: number, block: number): number {
  return 256 * cost * block;
}

/** Hashes and checks the service's passwords at one scrypt cost (its N, a power of two). */
export class Passwords {
  private decoy: string | undefined;
  private readonly demoHashes = new Map<string, string>();

  constructor(readonly cost: number = defaultPasswordCost) {}

  hash(password: string): string {
    const salt = randomBytes(16);
    const hash = scryptSync(password, salt, keyLength, {
      N: this.cost,
      r: blockSize,
      p: parallelism,
      maxmem: memoryFor(this.cost, blockSize),
    });
    return [
      'scrypt',
      this.cost,
      blockSize,
      parallelism,
      salt.toString('base64'),
      hash.toString('base64'),
    ].join('$');
  }

  /**
   * The stored text of a demo account's password: made once, then the same on every reset, as a
   * restored copy of the shop would hold it. Hashing is otherwise the bulk of a reset's work.
   */
  demoHash(password: string): string {
    let stored = this.demoHashes.get(password);
    if (stored === undefined) {
      stored = this.hash(password);
      this.demoHashes.set(password, stored);
    }
    return stored;
  }

  /**
   * Whether `password` is the one `stored` was made from. Without a stored text it is compared
   * against a decoy, so that an unknown e-mail takes as long as a wrong password.
   */
  verify(password: string, stored: string | undefined): boolean {
    if (stored === undefined) {
      this.decoy ??= this.hash('decoy password');
      this.verifyAgainst(password, this.decoy);
      return false;
    }
    return this.verifyAgainst(password, stored);
  }

  private verifyAgainst(password: string, stored: string): boolean {
    const [scheme, n, r, p, salt, hash] = stored.split('$');
    if (scheme !== 'scrypt' || !n || !r || !p || !salt || !hash) return false;
    const expected = Buffer.from(hash, 'base64');
    const actual = scryptSync(password, Buffer.from(salt, 'base64'), expected.length, {
      N: Number(n),
      r: Number(r),
      p: Number(p),
      maxmem: memoryFor(Number(n), Number(r)),
    });
    return timingSafeEqual(actual, expected);
  }
}

/** A password for a new account, mailed to its owner. */
export function temporaryPassword(): string {
  return `Nv-${randomBytes(6).toString('base64url')}`;
}
