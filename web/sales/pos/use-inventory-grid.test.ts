import { act, renderHook } from '@testing-library/react';

import { InventoryApi } from '../../core/domain/inventory-api';

import { gridDelayMs, useGridFilters, useInventoryGrid } from './use-inventory-grid';

vi.mock('../../core/domain/inventory-api', () => ({
  InventoryApi: { getItems: vi.fn(() => Promise.resolve({ data: [] })) },
}));

const searches = () => vi.mocked(InventoryApi.getItems).mock.calls.map(([query]) => query?.search);

function renderGrid() {
  const { result } = renderHook(() => {
    const filters = useGridFilters();
    useInventoryGrid(filters.filters);
    return filters;
  });
  return result;
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.mocked(InventoryApi.getItems).mockClear();
});
afterEach(() => vi.useRealTimers());

describe("the grid's wait", () => {
  it('loads 300 ms after the opening, then 300 ms after a change however late its render came', () => {
    const grid = renderGrid();
    act(() => vi.advanceTimersByTime(gridDelayMs - 1));
    expect(searches()).toEqual([]);
    act(() => vi.advanceTimersByTime(1));
    expect(searches()).toEqual([undefined]);

    // The render that follows the typed letter comes 120 ms after it (a busy counter).
    act(() => {
      grid.current.setSearch('ri');
      vi.advanceTimersByTime(120);
    });
    act(() => vi.advanceTimersByTime(gridDelayMs - 120 - 1));
    expect(searches()).toEqual([undefined]);
    act(() => vi.advanceTimersByTime(1));
    expect(searches()).toEqual([undefined, 'ri']);
  });

  it('starts again at every change, and a filter set to the value it has changes nothing', () => {
    const grid = renderGrid();
    act(() => vi.advanceTimersByTime(gridDelayMs));
    act(() => grid.current.setSearch('r'));
    act(() => vi.advanceTimersByTime(200));
    act(() => grid.current.setSearch('ri'));
    act(() => vi.advanceTimersByTime(200));
    act(() => grid.current.setCategory(''));
    act(() => grid.current.setBranchId((chosen) => chosen));
    act(() => vi.advanceTimersByTime(100));
    expect(searches()).toEqual([undefined, 'ri']);
    act(() => vi.advanceTimersByTime(gridDelayMs));
    expect(searches()).toEqual([undefined, 'ri']);
  });
});
