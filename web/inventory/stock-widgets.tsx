import type { ReactNode } from 'react';

import type { Category } from '../core/records/category';
import { categoryNameOf } from '../core/records/category';

import './stock-screens.css';

export interface ChoiceButtonsProps<V extends string> {
  label: string;
  choices: readonly { value: V; label: string }[];
  value: V;
  onChange: (value: V) => void;
}

/** A row of buttons of which one is chosen (a mode, an adjustment type). */
export function ChoiceButtons<V extends string>({
  label,
  choices,
  value,
  onChange,
}: ChoiceButtonsProps<V>) {
  return (
    <div className="stock-choices" role="group" aria-label={label}>
      {choices.map((choice) => (
        <button
          key={choice.value}
          type="button"
          className={`toolbar-btn stock-choice-${choice.value}`}
          aria-pressed={choice.value === value}
          onClick={() => onChange(choice.value)}
        >
          {choice.label}
        </button>
      ))}
    </div>
  );
}

export interface FigureCard {
  label: string;
  value: ReactNode;
  /** Colours the figure: the light brand blue, or a state colour. */
  tone?: 'brand' | 'success' | 'danger';
}

interface FigureCardsProps {
  cards: readonly FigureCard[];
  /** With `onPick`, the cards are buttons and the one at `active` is outlined. */
  active?: number;
  onPick?: (index: number) => void;
}

/** The figure cards themselves, each a `finance-card` of the given classes. */
export function FigureCardItems({
  cards,
  active,
  onPick,
  className = 'finance-card',
}: FigureCardsProps & { className?: string }) {
  return cards.map((card, index) => {
    const body = (
      <>
        <span className="finance-card-label">{card.label}</span>
        <span className={`finance-card-value stock-figure-${card.tone ?? 'plain'}`}>
          {card.value}
        </span>
      </>
    );
    return onPick ? (
      <button
        key={card.label}
        type="button"
        className={className}
        aria-pressed={index === active}
        onClick={() => onPick(index)}
      >
        {body}
      </button>
    ) : (
      <div key={card.label} className={className}>
        {body}
      </div>
    );
  });
}

/** The figures over a screen's table, in one row of equal columns. */
export function FigureCards({
  compact = false,
  ...props
}: FigureCardsProps & {
  /** Many small counts: one low row of narrower cards at every width. */
  compact?: boolean;
}) {
  return (
    <div className={compact ? 'stock-cards stock-cards-compact' : 'stock-cards'}>
      <FigureCardItems className="finance-card stock-card" {...props} />
    </div>
  );
}

export interface Column<R> {
  header: string;
  cell: (row: R) => ReactNode;
  className?: string;
}

export interface DataTableProps<R> {
  /** A column that is `false` (the user has no right to it) is left out. */
  columns: readonly (Column<R> | false)[];
  rows: readonly R[];
  rowKey: (row: R, index: number) => string | number;
  rowClass?: (row: R) => string | undefined;
}

/** The rows of a screen under their column headings. */
export function DataTable<R>({ columns, rows, rowKey, rowClass }: DataTableProps<R>) {
  const shown = columns.filter((column): column is Column<R> => column !== false);
  return (
    <table className="data-table">
      <thead>
        <tr>
          {shown.map((column) => (
            <th key={column.header}>{column.header}</th>
          ))}
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <tr key={rowKey(row, index)} className={rowClass?.(row)}>
            {shown.map((column) => (
              <td key={column.header} className={column.className}>
                {column.cell(row)}
              </td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

/**
 * The first cell of an item's row (its column takes `itemNameCell`): the name in bold over a
 * line about it, followed by the item's marks (`children`: badges, a link).
 */
export function ItemName({
  name,
  sub,
  children,
}: {
  name: string;
  sub: ReactNode;
  children?: ReactNode;
}) {
  return (
    <div className="stock-item-info">
      <strong>{name}</strong>
      <span className="stock-item-sub">{sub}</span>
      {children}
    </div>
  );
}

/** The class of the cell that holds `ItemName`. */
export const itemNameCell = 'list-stacked stock-item-cell';

/** The "Product" column of the barcode and expiry lists: the name over its category. */
export function productColumn<R extends { name: string; category?: unknown }>(
  categories: readonly Category[],
): Column<R> {
  return {
    header: 'Product',
    className: itemNameCell,
    cell: (item) => (
      <ItemName
        name={item.name}
        sub={categoryNameOf(item.category, categories) || 'Uncategorized'}
      />
    ),
  };
}
