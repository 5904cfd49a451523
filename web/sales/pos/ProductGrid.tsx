import { memo, useCallback, useLayoutEffect, useRef } from 'react';

import { sellableUnits, type SellableUnit } from '../../core/counter/sellable-units';
import { nairaText } from '../../core/money/money';
import type { InventoryItem } from '../../core/records/inventory-item';

import { useInventoryGrid, type GridFilters } from './use-inventory-grid';

export interface ProductGridProps {
  filters: GridFilters;
  /** A new value reloads the grid at once (after a sale). */
  reloadToken: number;
  /** While a checkout runs the cart takes nothing new. */
  disabled: boolean;
  onAdd: (item: InventoryItem, unit: SellableUnit) => void;
}

interface ProductCardProps {
  item: InventoryItem;
  disabled: boolean;
  onAdd: ProductGridProps['onAdd'];
}

const ProductCard = memo(function ProductCard({ item, disabled, onAdd }: ProductCardProps) {
  const units = sellableUnits(item);
  return (
    <div className="pos-product-card">
      <div className="pos-product-name" title={item.name}>
        {item.name}
      </div>
      {units.length === 0 ? (
        <div className="pos-product-note">No sellable price set</div>
      ) : (
        units.map((unit) => (
          <button
            key={unit.packageType}
            type="button"
            className="pos-unit-btn"
            disabled={disabled}
            title={unit.packageType === 'piece' ? undefined : `${unit.availableQty} available`}
            onClick={() => onAdd(item, unit)}
          >
            {/* One text node, not three: a new answer rewrites, lays out and paints less. */}
            {`${unit.label}: ${nairaText(unit.price)}`}
          </button>
        ))
      )}
    </div>
  );
});

/**
 * The product cards. The grid loads its own items, so that a search answer renders the grid
 * alone. Cards are keyed by their place in the grid: a new answer rewrites the cards in place
 * instead of rebuilding every one of them. While a load runs they stay as they are under the
 * loading note, which covers the grid's view.
 */
export const ProductGrid = memo(function ProductGrid({
  filters,
  reloadToken,
  disabled,
  onAdd,
}: ProductGridProps) {
  const { items, loading } = useInventoryGrid(filters, reloadToken);
  // The note covers the cards from the pointer; a unit reached from the keyboard under it adds
  // nothing either. Read through a ref, so that the cards are not rendered again for it.
  const loadingNow = useRef(loading);
  useLayoutEffect(() => {
    loadingNow.current = loading;
  }, [loading]);
  const add = useCallback<ProductGridProps['onAdd']>(
    (item, unit) => {
      if (!loadingNow.current) onAdd(item, unit);
    },
    [onAdd],
  );
  return (
    <div className="pos-products-frame">
      <div className="pos-products" aria-busy={loading}>
        {!loading && items.length === 0 ? (
          <div className="pos-products-note">No items match the current filters.</div>
        ) : null}
        {items.map((item, place) => (
          <ProductCard key={place} item={item} disabled={disabled} onAdd={add} />
        ))}
      </div>
      {loading ? (
        <div className="pos-products-note pos-products-loading">Loading inventory…</div>
      ) : null}
    </div>
  );
});
