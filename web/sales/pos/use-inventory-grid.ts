import { useCallback, useEffect, useMemo, useRef, useState, type SetStateAction } from 'react';

import { InventoryApi } from '../../core/domain/inventory-api';
import type { InventoryItem } from '../../core/records/inventory-item';
import { readList } from '../../core/records/list-response';
import { useLatestLoad } from '../../shell/hooks/use-latest-load';

export const gridDelayMs = 300;
export const gridLimit = 60;

export interface GridFilters {
  branchId: string;
  search: string;
  category: string;
  /** When a filter last changed (performance.now()), null until one has. */
  changedAt: number | null;
}

type FilterField = 'branchId' | 'search' | 'category';

/**
 * The grid's filters, each change stamped with its time where it is made (in the event
 * handler): the grid's wait counts from the change, not from the render that follows it.
 * Setting a filter to the value it has changes nothing, as with `useState`.
 */
export function useGridFilters() {
  const [filters, setFilters] = useState<GridFilters>({
    branchId: '',
    search: '',
    category: '',
    changedAt: null,
  });
  // Made once, so that they are as stable as `useState`'s own setters.
  const setters = useMemo(() => {
    const setter = (field: FilterField) => (next: SetStateAction<string>) => {
      const at = performance.now();
      setFilters((old) => {
        const value = typeof next === 'function' ? next(old[field]) : next;
        return value === old[field] ? old : { ...old, [field]: value, changedAt: at };
      });
    };
    return {
      setBranchId: setter('branchId'),
      setSearch: setter('search'),
      setCategory: setter('category'),
    };
  }, []);
  return { filters, ...setters };
}

export function gridQuery({ branchId, search, category }: Omit<GridFilters, 'changedAt'>) {
  return {
    ...(branchId ? { branchId } : {}),
    ...(search ? { search } : {}),
    ...(category ? { category } : {}),
    limit: gridLimit,
  };
}

/**
 * The counter's product grid: loads 300 ms after the last filter change (or the opening), shows
 * only the answer to the newest query, and keeps the items it has when a load fails. Each new
 * `reloadToken` reloads the current filters at once, keeping the grid on screen meanwhile
 * (after a sale).
 */
export function useInventoryGrid(filters: GridFilters, reloadToken = 0) {
  const [items, setItems] = useState<InventoryItem[]>([]);
  const [loading, setLoading] = useState(true);
  const { run } = useLatestLoad();

  const load = useCallback(
    (query: GridFilters, showLoading: boolean) => {
      if (showLoading) setLoading(true);
      return run(() => InventoryApi.getItems(gridQuery(query)), {
        answer: (body) => setItems(readList<InventoryItem>(body)),
        failure: (error) => console.warn('Failed to load inventory for POS', error),
        settled: () => setLoading(false),
      });
    },
    [run],
  );

  const { branchId, search, category, changedAt } = filters;
  const latest = useRef<GridFilters>(filters);
  useEffect(() => {
    latest.current = filters;
  });

  useEffect(() => {
    const waited = changedAt === null ? 0 : performance.now() - changedAt;
    const timer = window.setTimeout(
      () => void load({ branchId, search, category, changedAt }, true),
      Math.min(Math.max(gridDelayMs - waited, 0), gridDelayMs),
    );
    return () => window.clearTimeout(timer);
  }, [branchId, search, category, changedAt, load]);

  useEffect(() => {
    if (reloadToken > 0) void load(latest.current, false);
  }, [reloadToken, load]);

  return { items, loading };
}
