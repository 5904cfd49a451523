import { ApiError } from '../api/http-client';
import { stockCountsText, type StockCounts } from '../records/stock-counts';

/**
 * An item edit held back because the item's stock changed since the edit was made: sending its
 * counts would store a total nobody saw, and merging them with the new ones one that nobody
 * confirmed. It reads like the service's refusal (409), so that a queued edit is set aside with
 * its reason rather than sent.
 */
export class StockChangedError extends ApiError {
  readonly opened: StockCounts;
  readonly current: StockCounts;

  constructor(name: string, opened: StockCounts, current: StockCounts) {
    const message = `Since this edit of ${name} was made the stock changed: ${stockCountsText(opened)} → ${stockCountsText(current)}. Open the item again and save its counts over the current ones.`;
    super(message, {}, { status: 409, data: { message }, headers: new Headers() });
    this.opened = opened;
    this.current = current;
  }
}

export function isStockChanged(error: unknown): error is StockChangedError {
  return error instanceof StockChangedError;
}
