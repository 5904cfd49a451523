import type { Ref } from 'react';

import { branchId as idOfBranch, type Branch } from '../../core/records/branch';
import type { Category } from '../../core/records/category';

import { BarcodeForm } from './BarcodeForm';

export interface PosHeaderProps {
  barcodeRef: Ref<HTMLInputElement>;
  onBarcode: (code: string) => void;
  search: string;
  onSearch: (text: string) => void;
  categories: Category[];
  category: string;
  onCategory: (id: string) => void;
  branches: Branch[];
  branchId: string;
  onBranch: (id: string) => void;
  /** Owners and super administrators may sell into any branch. */
  canChooseBranch: boolean;
}

function branchIdOf(branch: Branch): string {
  return idOfBranch(branch) ?? '';
}

function branchLabel(branch: Branch | undefined): string {
  const loose = branch as (Branch & { name?: string }) | undefined;
  return loose?.branchName || loose?.name || '—';
}

export function PosHeader({
  barcodeRef,
  onBarcode,
  search,
  onSearch,
  categories,
  category,
  onCategory,
  branches,
  branchId,
  onBranch,
  canChooseBranch,
}: PosHeaderProps) {
  const current = branches.find((branch) => branchIdOf(branch) === branchId);
  return (
    <div className="page-header pos-header">
      <h1 className="page-title">Point of Sale</h1>
      <div className="pos-header-controls">
        <BarcodeForm inputRef={barcodeRef} onCode={onBarcode} />
        <input
          type="search"
          className="input-field pos-header-text"
          placeholder="Search products…"
          aria-label="Search products"
          value={search}
          onChange={(event) => onSearch(event.target.value)}
        />
        <select
          className="input-field"
          aria-label="Category"
          value={category}
          onChange={(event) => onCategory(event.target.value)}
        >
          <option value="">All Categories</option>
          {categories.map((entry) => (
            <option key={entry._id} value={entry._id}>
              {entry.name}
            </option>
          ))}
        </select>
        {canChooseBranch && branches.length > 1 ? (
          <select
            className="input-field"
            aria-label="Branch"
            title="Selling into branch"
            value={branchId}
            onChange={(event) => onBranch(event.target.value)}
          >
            {!current && (
              <option value="" disabled>
                —
              </option>
            )}
            {branches.map((branch) => (
              <option key={branchIdOf(branch)} value={branchIdOf(branch)}>
                {branchLabel(branch)}
              </option>
            ))}
          </select>
        ) : (
          branchId &&
          branches.length > 0 && (
            <span className="pos-header-branch">Branch: {branchLabel(current)}</span>
          )
        )}
      </div>
    </div>
  );
}
