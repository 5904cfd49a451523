import { writeFileSync } from 'node:fs';

import { describe, expect, it, vi } from 'vitest';

import { standInForTheWindow } from './stand-in';
import { invokeInPage, signIn, startApp, type AppSession } from './webdriver';

const standIn = standInForTheWindow();

async function openTabIds(app: AppSession): Promise<string[]> {
  // The shop's tabs, under its own name: its first branch's id.
  const users = await standIn.control.data<{ email: string; businessId: string }>('users');
  const { owner } = await standIn.control.demo();
  const shop = users.find((user) => user.email === owner.email)?.businessId;
  const branches = await standIn.control.data<{ _id: string; businessId: string }>('branches');
  const first = branches.find((branch) => branch.businessId === shop)?._id ?? '';
  const stored = await app.execute<string | null>(
    `return localStorage.getItem(arguments[0])`,
    `norvane-workspace:branch:${first}`,
  );
  const tabs = (JSON.parse(stored ?? '{}') as { state?: { openTabs?: { id: string }[] } }).state
    ?.openTabs;
  return (tabs ?? []).map((tab) => tab.id);
}

describe('the signed-in session in the desktop window', () => {
  it('survives a restart with the same tabs and is gone after signing out', async () => {
    const first = await startApp();
    let tabsBefore: string[];
    try {
      await signIn(first, (await standIn.control.demo()).owner);
      // Open a second page from the rail.
      await first.click(
        await first.findElement(
          'button.nav-item:not(.active):not(.nav-logout):not([aria-expanded])',
        ),
      );
      await first.waitFor('.tab-bar .tab:nth-child(2)');
      tabsBefore = await openTabIds(first);
      expect(tabsBefore.length).toBeGreaterThanOrEqual(2);
      const stored = await invokeInPage(first, 'secure_get', { key: 'access_token' });
      expect(stored.ok && typeof stored.value === 'string' && stored.value.length > 0).toBe(true);
      // Nothing of the session lives in local storage.
      const local = await first.execute<string>(`return JSON.stringify(localStorage)`);
      expect(local).not.toContain(stored.value as string);
    } finally {
      await first.close();
    }

    const second = await startApp();
    try {
      await second.waitFor('.nav-logout');
      expect(await second.execute(`return document.getElementById('email')`)).toBeNull();
      expect(await openTabIds(second)).toEqual(tabsBefore);
      writeFileSync('e2e/artifacts/desktop-workspace.png', await second.screenshot());

      await second.click(await second.findElement('.nav-logout'));
      await second.waitFor('#email');
      for (const key of ['access_token', 'refresh_token', 'user_json']) {
        expect(await invokeInPage(second, 'secure_get', { key })).toEqual({
          ok: true,
          value: null,
        });
      }
    } finally {
      await second.close();
    }

    const third = await startApp();
    try {
      await third.waitFor('#email');
      expect(await third.execute(`return document.querySelector('.nav-logout')`)).toBeNull();
    } finally {
      await third.close();
    }
  });
});

/** Clicks the first visible button whose text matches, as a user would pick it by its label. */
async function clickButton(app: AppSession, text: RegExp, within = 'body'): Promise<void> {
  const deadline = Date.now() + 15_000;
  for (;;) {
    const clicked = await app.execute<boolean>(
      `const [source, flags, within] = arguments;
       const pattern = new RegExp(source, flags);
       const button = [...document.querySelectorAll(within + ' button')]
         .find((b) => pattern.test(b.textContent ?? '') && b.offsetParent !== null && !b.disabled);
       if (button) button.click();
       return Boolean(button);`,
      text.source,
      text.flags,
      within,
    );
    if (clicked) return;
    if (Date.now() > deadline) throw new Error(`no button ${text}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

async function pendingSales(app: AppSession): Promise<unknown[]> {
  const stored = await app.execute<string | null>(
    `return localStorage.getItem('norvane-offline-sales')`,
  );
  const state = (JSON.parse(stored ?? '{}') as { state?: Record<string, unknown> }).state ?? {};
  const queue = Object.values(state).find(Array.isArray);
  return (queue as unknown[] | undefined) ?? [];
}

/** Rings up a pack of butter at the counter, the service gone just before the checkout. */
async function checkOutWhileServiceAway(app: AppSession): Promise<void> {
  await clickButton(app, /^\+ Sale$/);
  await app.waitFor('.pos-product-card');
  await app.type(
    await app.findElement('input[aria-label="Search products"]'),
    'Salted Butter 250g',
  );
  await clickButton(app, /^Piece/, '.pos-product-card');
  await standIn.control.offline('refuse');
  await clickButton(app, /^CHECKOUT & PRINT$/);
  await app.waitFor('[role="dialog"][aria-label="Receipt"], [role="dialog"]');
}

describe('a sale rung up while the service cannot be reached', () => {
  it('stays queued across a restart and is posted once when the service is back', async () => {
    await standIn.control.reset();
    const salesBefore = (await standIn.control.data('sales')).length;
    const first = await startApp();
    try {
      await signIn(first, (await standIn.control.demo()).owner);
      await checkOutWhileServiceAway(first);
      expect(await first.execute(`return document.body.innerText`)).toContain('PENDING SYNC');
      expect(await pendingSales(first)).toHaveLength(1);
    } finally {
      await first.close();
    }

    await standIn.control.online();
    await standIn.control.clearRequests();
    const second = await startApp();
    try {
      await second.waitFor('.nav-logout');
      const deadline = Date.now() + 20_000;
      while (
        (await standIn.control.requests({ method: 'POST', path: '/api/v1/sales' })).length === 0
      ) {
        if (Date.now() > deadline) throw new Error('the queued sale was never posted');
        await new Promise((resolve) => setTimeout(resolve, 250));
      }
      // The sale leaves the queue once the replay that posted it has its answer; a second post
      // would have gone out by then.
      await vi.waitFor(async () => expect(await pendingSales(second)).toHaveLength(0), {
        timeout: 20_000,
        interval: 250,
      });
      expect(
        await standIn.control.requests({ method: 'POST', path: '/api/v1/sales' }),
      ).toHaveLength(1);
      expect(await standIn.control.data('sales')).toHaveLength(salesBefore + 1);
      // Leave the next test a signed-out application.
      await second.click(await second.findElement('.nav-logout'));
      await second.waitFor('#email');
    } finally {
      await second.close();
    }
  });
});

/** Fills the invoice dialog's fields as typed text, found by their labels, and saves it. */
async function saveInvoice(app: AppSession, fields: Record<string, string>): Promise<void> {
  await app.waitFor('.document-panel');
  await app.execute(
    `const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
     for (const [label, value] of Object.entries(arguments[0])) {
       const field = [...document.querySelectorAll('.document-panel label')]
         .find((l) => l.querySelector('.form-field-label')?.textContent === label)
         ?.querySelector('input');
       if (!field) throw new Error('no field ' + label);
       setValue.call(field, value);
       field.dispatchEvent(new Event('input', { bubbles: true }));
     }`,
    fields,
  );
  await clickButton(app, /^Save Invoice$/, '.document-panel');
}

/** The writes that reached the stand-in since its log was cleared, as "METHOD path". */
async function writes(): Promise<string[]> {
  return (await standIn.control.requests({}))
    .filter((entry) => ['POST', 'PATCH', 'DELETE'].includes(entry.method))
    .filter((entry) => !entry.path.startsWith('/auth/'))
    .map((entry) => `${entry.method} ${entry.path}`)
    .sort();
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

describe("one business's queued work on a machine two businesses share", () => {
  it("survives its sign-out, the other business's session and a restart, and is posted once at its own next sign-in", async () => {
    await standIn.control.reset();
    const accounts = await standIn.control.demo();
    const users = await standIn.control.data<{ email: string; businessId: string }>('users');
    const shop = users.find((user) => user.email === accounts.owner.email)?.businessId;
    const salesBefore = (await standIn.control.data('sales')).length;

    const first = await startApp();
    try {
      await signIn(first, accounts.owner);
      await checkOutWhileServiceAway(first);
      expect(await pendingSales(first)).toHaveLength(1);
      await clickButton(first, /^Close$/, '[role="dialog"]');
      await first.click(await first.findElement('button[aria-label="Quick actions"]'));
      await clickButton(first, /^New Invoice$/);
      await clickButton(first, /^\+ Create Invoice$/);
      await saveInvoice(first, {
        'Client Name': 'Zz Client',
        'Amount (₦)': '99000',
        Date: '2026-03-02',
        'Due Date': '2026-04-01',
      });
      await first.click(await first.findElement('.nav-logout'));
      await first.waitFor('#email');

      await standIn.control.online();
      await standIn.control.clearRequests();
      await signIn(first, accounts.fashion);
      // Time for every replay, retry and probe of the studio's sign-in.
      await pause(6_000);
      expect(await writes()).toEqual([]);
      expect(await first.execute(`return document.body.innerText`)).toContain('0 Pending Syncs');
      await first.click(await first.findElement('.nav-logout'));
      await first.waitFor('#email');
    } finally {
      await first.close();
    }

    await standIn.control.clearRequests();
    const second = await startApp();
    try {
      await signIn(second, accounts.owner);
      await vi.waitFor(
        async () => expect(await writes()).toEqual(['POST /invoices', 'POST /sales']),
        { timeout: 20_000, interval: 250 },
      );
      await pause(5_000);
      expect(await writes()).toEqual(['POST /invoices', 'POST /sales']);
      const invoices = await standIn.control.data<{
        businessId: string;
        fields: { client: string };
      }>('invoices');
      expect(invoices.map((doc) => [doc.fields.client, doc.businessId])).toEqual([
        ['Zz Client', shop],
      ]);
      expect(await standIn.control.data('sales')).toHaveLength(salesBefore + 1);
      await second.click(await second.findElement('.nav-logout'));
      await second.waitFor('#email');
    } finally {
      await second.close();
    }
  });
});
