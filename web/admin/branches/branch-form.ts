import type { BranchInput } from '../../core/domain/branches-api';
import { branchStatus, type Branch } from '../../core/records/branch';
import { firstText, isRecord, unwrapData } from '../../core/records/readers';

/** The branch form, sent whole: empty fields go as empty text. */
export type BranchForm = BranchInput;

export const emptyBranchForm: BranchForm = {
  branchName: '',
  location: '',
  address: '',
  email: '',
  phone: '',
};

/** The form filled from a branch, empty text for each missing field. */
export function branchFormOf(branch: Branch): BranchForm {
  return {
    branchName: firstText(branch.branchName) ?? '',
    location: firstText(branch.location) ?? '',
    address: firstText(branch.address) ?? '',
    email: firstText(branch.email) ?? '',
    phone: firstText(branch.phone) ?? '',
  };
}

/** The status badge of a branch: "active" when it has none, warning only when suspended. */
export function branchBadge(branch: Pick<Branch, 'status'>): { text: string; className: string } {
  const status = branchStatus(branch);
  return {
    text: status,
    className: status === 'suspended' ? 'badge badge-warning' : 'badge badge-success',
  };
}

export const branchDetailTabs = [
  { key: 'details', label: 'Branch Details' },
  { key: 'staff', label: 'Branch Staff' },
  { key: 'items', label: 'Branch Items' },
  { key: 'sales', label: 'Sales History' },
  { key: 'analytics', label: 'Branch Analytics' },
] as const;

export type BranchDetailTab = (typeof branchDetailTabs)[number]['key'];

/** The branch record of an answer (wrapped in `data` or bare), or null when it holds none. */
export function readBranch(body: unknown): Branch | null {
  const record = unwrapData(body);
  return isRecord(record) ? (record as unknown as Branch) : null;
}
