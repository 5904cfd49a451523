import type { Ref } from 'react';

import { branchDisplayName, branchId as idOfBranch, type Branch } from '../../core/records/branch';
import type { Category } from '../../core/records/category';
import { CategoryFilter } from '../../shell/widgets/OptionSelect';
import { SearchInput } from '../../shell/widgets/SearchInput';

import { BarcodeForm } from './BarcodeForm';

export interface PosHeaderProps {
  barcodeRef: Ref<HTMLInputElement>;
  onBarcode: (code: string) => void;
  search: string;
  onSearch: (text: string) => void;
  categories: readonly Category[];
  category: string;
  onCategory: (id: string) => void;
  branches: readonly Branch[];
  branchId: string;
  onBranch: (id: string) => void;
  /** Owners and super administrators may sell into any branch. */
  canChooseBranch: boolean;
}

function branchIdOf(branch: Branch): string {
  return idOfBranch(branch) ?? '';
}

const branchLabel = (branch: Branch | undefined) => (branch && branchDisplayName(branch)) || '—';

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
        <SearchInput
          type="search"
          className="input-field"
          wrapperClassName="pos-header-text"
          placeholder="Search products…"
          aria-label="Search products"
          value={search}
          onChange={onSearch}
        />
        <CategoryFilter categories={categories} value={category} onChange={onCategory} />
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
