import { describe, expect, it } from 'vitest';

import { atEachLook } from './screen-look';
import { standInForTheWindow } from './stand-in';
import { signIn, startApp, type AppSession } from './webdriver';
import { showScreen, storeTabs, waitForLoaded, type Tab } from './workspace-tabs';

// A state change of the orders board made while the service is away, as WebKitGTK draws it: the
// order keeps its "Pending Sync" badge after a reload, whole inside its card beside the order's
// number, and the change is posted once when the service is back.

const standIn = standInForTheWindow();
const ordersBoard: Tab = { id: 'fashion_orders', title: 'fashion_orders' };

interface StoredOrder {
  _id: string;
  orderNumber: string;
  status: string;
}

/** The badges of the board and whatever of them lies outside their card or over its text. */
function badgeFaults(app: AppSession): Promise<{ badges: string[]; faults: string[] }> {
  return app.execute(
    `const badges = [];
     const faults = [];
     for (const badge of document.querySelectorAll('.fashion-order .badge')) {
       const card = badge.closest('.fashion-order').getBoundingClientRect();
       const box = badge.getBoundingClientRect();
       const number = badge.parentElement.querySelector('strong').getBoundingClientRect();
       badges.push(badge.textContent);
       if (box.left < card.left || box.right > card.right || box.top < card.top || box.bottom > card.bottom)
         faults.push('outside its card');
       if (badge.scrollWidth > badge.clientWidth + 1) faults.push('squeezed');
       const apart = box.right <= number.left || box.left >= number.right ||
         box.bottom <= number.top || box.top >= number.bottom;
       if (!apart) faults.push('over the order number');
     }
     return { badges, faults };`,
  );
}

describe('the orders board in the desktop window', () => {
  it('shows a state change queued offline after a reload, and posts it once when the service is back', async () => {
    const { fashion } = await standIn.control.demo();
    const [order] = await standIn.control.data<StoredOrder>('fashionOrders');
    expect(order).toBeDefined();
    const next = order!.status === 'sewing' ? 'finishing' : 'sewing';
    const app = await startApp();
    try {
      await storeTabs(app, [ordersBoard], standIn.control);
      await signIn(app, fashion);
      expect(await showScreen(app, ordersBoard)).toBe('shown');
      await waitForLoaded(app, ordersBoard);

      await standIn.control.offline('refuse');
      await app.click(
        await app.waitFor(
          `select[aria-label="State of order ${order!.orderNumber}"] option[value="${next}"]`,
        ),
      );
      await app.waitFor('.fashion-order .badge');
      await app.navigate(await app.url());
      expect(await showScreen(app, ordersBoard)).toBe('shown');
      await app.waitFor('.fashion-order .badge');

      await atEachLook(app, 'desktop-orders-pending', async () => {
        expect(await badgeFaults(app)).toEqual({ badges: ['Pending Sync'], faults: [] });
      });

      await standIn.control.online();
      await standIn.control.clearRequests();
      const deadline = Date.now() + 30_000;
      while ((await badgeFaults(app)).badges.length > 0 && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
      expect((await badgeFaults(app)).badges).toEqual([]);
      const posted = await standIn.control.requests({
        method: 'PATCH',
        path: `/api/v1/fashion/orders/${order!._id}/status`,
      });
      expect(posted.filter((entry) => entry.fault === undefined)).toHaveLength(1);
      const stored = await standIn.control.data<StoredOrder>('fashionOrders');
      expect(stored.find((o) => o._id === order!._id)?.status).toBe(next);

      await app.click(await app.findElement('.nav-logout'));
      await app.waitFor('#email');
    } finally {
      await app.close();
    }
  });
});
