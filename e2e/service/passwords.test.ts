import { describe, expect, it } from 'vitest';

import { loadSettings } from './config';
import { defaultPasswordCost, Passwords } from './passwords';
import { serviceHarness } from './test-harness';

describe('password hashes', () => {
  it('cost 16384 unless the setting names another power of two', () => {
    expect(loadSettings({}).passwordCost).toBe(16384);
    expect(loadSettings({ NORVANE_PASSWORD_COST: '1024' }).passwordCost).toBe(1024);
    for (const cost of ['1000', '1', '0', String(2 ** 21)]) {
      expect(() => loadSettings({ NORVANE_PASSWORD_COST: cost }), cost).toThrow(
        `NORVANE_PASSWORD_COST must be a power of two from 2 to 1048576, got "${cost}"`,
      );
    }
  });

  it('are salted, carry their parameters and check only the password they were made from', () => {
    const passwords = new Passwords();
    const stored = passwords.hash('Naira-Demo-2026');
    expect(stored).toMatch(/^scrypt\$16384\$8\$1\$[^$]+\$[^$]+$/);
    expect(passwords.hash('Naira-Demo-2026')).not.toBe(stored);
    expect(passwords.verify('Naira-Demo-2026', stored)).toBe(true);
    expect(passwords.verify('naira-demo-2026', stored)).toBe(false);
    expect(passwords.verify('Naira-Demo-2026', undefined)).toBe(false);
    expect(passwords.verify('Naira-Demo-2026', 'plain text')).toBe(false);
    // The stored text says how it was made, so a change of cost keeps old passwords working.
    expect(passwords.verify('Older', new Passwords(1024).hash('Older'))).toBe(true);
  });
});

describe("signing in at the service's own cost", () => {
  const harness = serviceHarness({ passwordCost: defaultPasswordCost });

  it('lets the demo owner in, with the same stored password after a reset', async () => {
    const { email } = harness.service.state.settings.demo.owner;
    const stored = () => harness.service.state.db.findUserByEmail(email)?.passwordHash;
    const before = stored();
    expect(before).toMatch(/^scrypt\$16384\$/);
    expect((await harness.signIn()).user._id).toBeTruthy();

    await harness.control.reset();
    expect(stored()).toBe(before);
    expect((await harness.signIn()).user._id).toBeTruthy();
  });
});
