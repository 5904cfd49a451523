import { Plus, X } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';

import { CustomersApi } from '../../core/domain/customers-api';
import type { Customer } from '../../core/records/customer';
import { readList } from '../../core/records/list-response';
import { useLatestLoad } from '../../shell/hooks/use-latest-load';
import { SearchInput } from '../../shell/widgets/SearchInput';

import { useDropdownPlacement } from './use-dropdown-placement';

export interface CustomerSearchBoxProps {
  selected: Customer | null;
  onSelect: (customer: Customer | null) => void;
  onAddNew: () => void;
}

export const customerSearchDelayMs = 300;

const dropdownHeight = 260;
const dropdownStyle = {
  // Over the page and its chrome, under the dialogs.
  zIndex: 900,
  overflowY: 'auto',
  background: 'var(--bg-elevated)',
  border: '1px solid var(--glass-border)',
  borderRadius: 'var(--radius-md)',
  boxShadow: 'var(--shadow-md)',
} as const;
const rowStyle = {
  display: 'block',
  width: '100%',
  padding: '8px 12px',
  textAlign: 'left',
  borderBottom: '1px solid var(--glass-border)',
} as const;
const noteStyle = { padding: '8px 12px', fontSize: 12, color: 'var(--text-tertiary)' } as const;

/** Finds an active customer by name or phone; only the newest search's answer is shown. */
export function CustomerSearchBox({ selected, onSelect, onAddNew }: CustomerSearchBoxProps) {
  const [query, setQuery] = useState('');
  const [open, setOpen] = useState(false);
  const [results, setResults] = useState<Customer[]>([]);
  const [searching, setSearching] = useState(false);
  const boxRef = useRef<HTMLDivElement>(null);
  const listRef = useRef<HTMLDivElement>(null);
  const { run, drop } = useLatestLoad();
  const showList = open && query.trim() !== '' && !selected;
  const placement = useDropdownPlacement(boxRef, showList, dropdownHeight);

  useEffect(() => {
    if (query.trim() === '') return;
    // From the keystroke on, an answer still on its way is for a text that is gone.
    drop();
    const timer = window.setTimeout(() => {
      void run(() => CustomersApi.getCustomers({ search: query, status: 'ACTIVE', limit: 10 }), {
        answer: (body) => setResults(readList<Customer>(body)),
        failure: () => setResults([]),
        settled: () => setSearching(false),
      });
    }, customerSearchDelayMs);
    return () => window.clearTimeout(timer);
  }, [query, run, drop]);

  useEffect(() => {
    if (!open) return;
    const closeOutside = (event: MouseEvent) => {
      const target = event.target as Node;
      if (!boxRef.current?.contains(target) && !listRef.current?.contains(target)) setOpen(false);
    };
    document.addEventListener('mousedown', closeOutside);
    return () => document.removeEventListener('mousedown', closeOutside);
  }, [open]);

  const changeQuery = (text: string) => {
    setQuery(text);
    setOpen(true);
    if (text.trim() === '') {
      drop(); // an answer still on its way is for a text that is gone
      setResults([]);
      setSearching(false);
    } else {
      setSearching(true);
    }
  };

  if (selected) {
    return (
      <div
        style={{
          display: 'flex',
          alignItems: 'center',
          justifyContent: 'space-between',
          gap: 8,
          padding: '8px 12px',
          borderRadius: 'var(--radius-md)',
          background: 'var(--bg-active)',
        }}
      >
        <div style={{ minWidth: 0 }}>
          <div style={{ fontWeight: 600 }}>{selected.name}</div>
          {selected.phone && (
            <div style={{ fontSize: 11, color: 'var(--text-tertiary)' }}>{selected.phone}</div>
          )}
        </div>
        <button
          type="button"
          aria-label="Clear customer"
          title="Clear customer"
          onClick={() => onSelect(null)}
        >
          <X size={14} aria-hidden="true" />
        </button>
      </div>
    );
  }

  // Rows take the press on mouse-down without moving the focus out of the field.
  const keepFocus = (event: { preventDefault: () => void }) => event.preventDefault();

  return (
    <div ref={boxRef} style={{ position: 'relative' }}>
      <SearchInput
        type="text"
        className="input-field"
        wrapperClassName="search-input-fill"
        placeholder="Search customer by name or phone…"
        aria-label="Search customer by name or phone"
        value={query}
        onFocus={() => setOpen(true)}
        onChange={changeQuery}
      />
      {showList &&
        placement &&
        // In the page's body: the cart around the field scrolls and would cut the list off.
        createPortal(
          <div
            ref={listRef}
            style={{ ...dropdownStyle, ...placement }}
            role="listbox"
            aria-label="Customers"
          >
            {searching ? (
              <div style={noteStyle}>Searching…</div>
            ) : results.length === 0 ? (
              <div style={noteStyle}>No customers found.</div>
            ) : (
              results.map((customer) => (
                <button
                  key={customer._id}
                  type="button"
                  role="option"
                  aria-selected="false"
                  style={rowStyle}
                  onMouseDown={keepFocus}
                  onClick={() => {
                    onSelect(customer);
                    setQuery('');
                    setOpen(false);
                  }}
                >
                  <div style={{ fontWeight: 600 }}>{customer.name}</div>
                  <div style={{ fontSize: 11, color: 'var(--text-tertiary)' }}>
                    {customer.phone || customer.email || '—'}
                  </div>
                </button>
              ))
            )}
            <button
              type="button"
              // Pinned to the list's foot: in view however many customers are found.
              style={{
                ...rowStyle,
                position: 'sticky',
                bottom: 0,
                display: 'flex',
                alignItems: 'center',
                gap: 6,
                background: 'var(--bg-elevated)',
                color: 'var(--text-accent)',
              }}
              onMouseDown={keepFocus}
              onClick={() => {
                setOpen(false);
                onAddNew();
              }}
            >
              <Plus size={14} aria-hidden="true" /> Add New Customer
            </button>
          </div>,
          document.body,
        )}
    </div>
  );
}
