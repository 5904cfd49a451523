import { describe, expect, it } from 'vitest';

import { atEachLook } from './screen-look';
import { standInForTheWindow } from './stand-in';
import { signIn, startApp, type AppSession } from './webdriver';

// The notification panel's list of entries set aside, as WebKitGTK draws it: both themes, the
// window's own size and a larger one, every entry's text and buttons inside the panel.

const standIn = standInForTheWindow();

const refusedChange = {
  entry: {
    localId: 'offline-mutation-1700000000000-abc',
    feature: 'expenses',
    operation: 'update',
    method: 'PATCH',
    path: '/expenses/e1',
    payload: { title: 'Generator diesel for the cold room' },
    entityId: 'e1',
    displaySnapshot: { _id: 'e1' },
    createdAt: '2026-03-01T10:00:00.000Z',
  },
  answer: {
    status: 422,
    body: { message: 'amount must not be greater than the branch spending limit of ₦250,000' },
  },
  refusedAt: '2026-03-01T10:05:00.000Z',
};

/** What the panel holds, measured: anything outside the panel or the window is cut off. */
function cutOff(app: AppSession): Promise<string[]> {
  return app.execute<string[]>(
    `const panel = document.querySelector('.notification-panel').getBoundingClientRect();
     const out = [];
     for (const el of document.querySelectorAll('.set-aside-item, .set-aside-item button, .set-aside-what, .set-aside-reason')) {
       const box = el.getBoundingClientRect();
       if (box.left < panel.left - 0.5 || box.right > panel.right + 0.5 || box.right > innerWidth + 0.5)
         out.push(el.className + ': ' + el.textContent);
       if (el.scrollWidth > el.clientWidth + 1) out.push('squeezed ' + el.className);
     }
     return out;`,
  );
}

describe('the notification panel in the desktop window', () => {
  it('lists what was set aside, readable in both themes at both sizes', async () => {
    const { owner } = await standIn.control.demo();
    const app = await startApp();
    try {
      await app.waitFor('#email');
      await app.execute(
        `localStorage.setItem('norvane-mutation-queue:refused:' + arguments[0].entry.localId,
           JSON.stringify(arguments[0]));
         localStorage.setItem('norvane-pos-drafts:kept-aside:2026-03-01T09:00:00.000Z', '{broken');`,
        refusedChange,
      );
      await app.navigate(await app.url());
      await signIn(app, owner);
      // The start notice may still float over the bell; the button is pressed as a script would.
      await app.execute(`document.querySelector('button[aria-label="Notifications"]').click();`);
      await app.waitFor('.set-aside-item');
      const items = await app.execute<string[]>(
        `return [...document.querySelectorAll('.set-aside-what')].map((el) => el.textContent);`,
      );
      expect(items).toEqual([
        'Stored copy of parked sales',
        expect.stringMatching(/^Edit of expense, queued /),
      ]);

      await atEachLook(app, 'desktop-notifications', async () => {
        expect(await cutOff(app)).toEqual([]);
      });
      await app.execute(`document.querySelector('.notification-close').click();`);
      await app.click(await app.findElement('.nav-logout'));
      await app.waitFor('#email');
    } finally {
      await app.close();
    }
  });
});
