import type { BranchInput } from '../../core/domain/branches-api';
import { branchStatus, type Branch } from '../../core/records/branch';
import { isRecord, unwrapData } from '../../core/records/readers';

/** The branch form, sent whole: empty fields go as empty text. */
export type BranchForm = BranchInput;

export const emptyBranchForm: BranchForm = {
  branchName: '',
  location: '',
  address: '',
  email: '',
  phone: '',
};

const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** The form filled from a branch, empty text for each missing field. */
export function branchFormOf(branch: Branch): BranchForm {
  return {
    branchName: text(branch.branchName),
    location: text(branch.location),
    address: text(branch.address),
    email: text(branch.email),
    phone: text(branch.phone),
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
