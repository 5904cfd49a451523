import { useCallback, useEffect, useMemo, useRef, useState } from 'react';

import { createLatestGate } from '../../core/api/latest-request';
import { InventoryApi } from '../../core/domain/inventory-api';
import type { InventoryItem } from '../../core/records/inventory-item';
import { readList } from '../../core/records/list-response';

export const gridDelayMs = 300;
export const gridLimit = 60;

export interface GridFilters {
  branchId: string;
  search: string;
  category: string;
}

export function gridQuery({ branchId, search, category }: GridFilters) {
  return {
    ...(branchId ? { branchId } : {}),
    ...(search ? { search } : {}),
    ...(category ? { category } : {}),
    limit: gridLimit,
  };
}

/**
 * The counter's product grid: loads 300 ms after the filters settle, shows only the answer to
 * the newest query, and keeps the items it has when a load fails. Each new `reloadToken`
 * reloads the current filters at once, keeping the grid on screen meanwhile (after a sale).
 */
export function useInventoryGrid(filters: GridFilters, reloadToken = 0) {
  const [items, setItems] = useState<InventoryItem[]>([]);
  const [loading, setLoading] = useState(true);
  const gate = useMemo(() => createLatestGate(), []);

  const load = useCallback(
    async (query: GridFilters, showLoading: boolean) => {
      const ticket = gate.next();
      if (showLoading) setLoading(true);
      try {
        const body = await InventoryApi.getItems(gridQuery(query));
        if (!gate.isCurrent(ticket)) return;
        setItems(readList<InventoryItem>(body));
      } catch (error) {
        if (gate.isCurrent(ticket)) console.warn('Failed to load inventory for POS', error);
      } finally {
        if (gate.isCurrent(ticket)) setLoading(false);
      }
    },
    [gate],
  );

  const { branchId, search, category } = filters;
  const latest = useRef<GridFilters>({ branchId, search, category });
  useEffect(() => {
    latest.current = { branchId, search, category };
  });

  useEffect(() => {
    const timer = window.setTimeout(
      () => void load({ branchId, search, category }, true),
      gridDelayMs,
    );
    return () => window.clearTimeout(timer);
  }, [branchId, search, category, load]);

  useEffect(() => {
    if (reloadToken > 0) void load(latest.current, false);
  }, [reloadToken, load]);

  return { items, loading };
}
