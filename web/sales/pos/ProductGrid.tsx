import { nairaText } from '../../core/money/money';
import type { InventoryItem } from '../../core/records/inventory-item';

import { sellableUnits, type SellableUnit } from './sellable-units';

export interface ProductGridProps {
  items: InventoryItem[];
  loading: boolean;
  onAdd: (item: InventoryItem, unit: SellableUnit) => void;
}

const noteStyle = { gridColumn: '1 / -1', padding: 24, color: 'var(--text-tertiary)' } as const;
const unitButtonStyle = {
  padding: '4px 8px',
  borderRadius: 'var(--radius-sm)',
  border: '1px solid var(--glass-border)',
  background: 'var(--bg-tertiary)',
  fontSize: 11,
  fontWeight: 500,
  textAlign: 'left',
} as const;

export function ProductGrid({ items, loading, onAdd }: ProductGridProps) {
  return (
    <div className="pos-products" aria-busy={loading}>
      {loading ? (
        <div style={noteStyle}>Loading inventory…</div>
      ) : items.length === 0 ? (
        <div style={noteStyle}>No items match the current filters.</div>
      ) : (
        items.map((item) => {
          const units = sellableUnits(item);
          return (
            <div key={item._id} className="pos-product-card">
              <div className="pos-product-name" title={item.name}>
                {item.name}
              </div>
              {units.length === 0 ? (
                <div style={{ fontSize: 11, color: 'var(--text-tertiary)' }}>
                  No sellable price set
                </div>
              ) : (
                units.map((unit) => (
                  <button
                    key={unit.packageType}
                    type="button"
                    style={unitButtonStyle}
                    title={
                      unit.packageType === 'piece' ? undefined : `${unit.availableQty} available`
                    }
                    onClick={() => onAdd(item, unit)}
                  >
                    {unit.label}: {nairaText(unit.price)}
                  </button>
                ))
              )}
            </div>
          );
        })
      )}
    </div>
  );
}
