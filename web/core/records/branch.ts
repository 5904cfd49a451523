import { firstText, isRecord, recordId } from './readers';

export type BranchStatus = 'active' | 'suspended';

export interface Branch {
  _id: string;
  /** Some answers carry `id` in place of `_id`: read it with `branchId`. */
  id?: string;
  branchName?: string;
  location?: string;
  address?: string;
  email?: string;
  phone?: string;
  status?: BranchStatus | '';
}

/** A branch as listed in the user's business record. */
export interface BranchRef {
  id?: string;
  _id?: string;
  name?: string;
  location?: string;
  address?: string;
  phone?: string;
  email?: string;
}

/** The id of a branch or branch reference, whichever of `_id` and `id` it carries. */
export function branchId(branch: Branch | BranchRef | null | undefined): string | undefined {
  return recordId(branch);
}

/** A branch listed in the user's business record names itself by `id`; `_id` only without one. */
export function branchRefId(ref: BranchRef | null | undefined): string | undefined {
  return firstText(ref?.id, ref?._id);
}

/** An empty status reads as active; any other value is given as it came. */
export function branchStatus(branch: Pick<Branch, 'status'> | null | undefined): string {
  return branch?.status || 'active';
}

/** What a branch is called: its `branchName`, else the `name` of a business record's entry. */
export function branchDisplayName(branch: object): string {
  const { branchName, name } = branch as { branchName?: unknown; name?: unknown };
  return firstText(branchName, name) ?? '';
}

/** A row's branch: the one filled in by the service, else the loaded branch with that id. */
export function branchNameOf(ref: unknown, branches: readonly Branch[]): string {
  const branch = isRecord(ref) ? ref : branches.find((b) => ref && branchId(b) === ref);
  return (branch && branchDisplayName(branch)) || '—';
}
