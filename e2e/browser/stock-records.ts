import type { Page } from '@playwright/test';

import type { ServiceControl } from '../service/control-client';

// What the stock tests read of the page and of the stand-in's stored items.

/** The stored fields of an item that the stock tests look at. */
export interface StoredItem {
  _id: string;
  name: string;
  size: string;
  branchId: string;
  quantityInCarton: number;
  quantityInPack: number;
  quantityInPiece: number;
  sellingPricePerPiece: number;
  totalQuantity: number;
}

/** The item of that name as the stand-in stores it. */
export async function storedItem(control: ServiceControl, name: string): Promise<StoredItem> {
  const item = (await control.data<StoredItem>('items')).find((entry) => entry.name === name);
  if (!item) throw new Error(`no stored item named ${name}`);
  return item;
}

/** The tab shown: every open tab stays mounted, only the active one is visible. */
export const shownPanel = (page: Page) => page.locator('[role="tabpanel"]:not([hidden])');
export const rowOf = (page: Page, text: string) =>
  shownPanel(page).getByRole('row').filter({ hasText: text });
export const dialog = (page: Page, name: string | RegExp) => page.getByRole('dialog', { name });
