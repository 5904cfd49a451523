import { useState, type FormEvent } from 'react';

import { BranchesApi } from '../../core/domain/branches-api';
import type { Branch } from '../../core/records/branch';
import { recordId } from '../../core/records/readers';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';

import { BranchFields } from './BranchFields';
import { branchFormOf, readBranch, type BranchForm } from './branch-form';

export interface BranchDetailsTabProps {
  branchId: string;
  /** The page's branch record; null until it has loaded. */
  branch: Branch | null;
  onUpdated: (branch: Branch) => void;
}

/** The branch's own fields, edited in place. */
export function BranchDetailsTab({ branchId, branch, onUpdated }: BranchDetailsTabProps) {
  // The form follows the record whenever a new one arrives (after loading and after a save).
  const [filledFrom, setFilledFrom] = useState<Branch | null>(null);
  const [form, setForm] = useState<BranchForm | null>(null);
  const [saving, setSaving] = useState(false);
  if (branch !== filledFrom) {
    setFilledFrom(branch);
    setForm(branch ? branchFormOf(branch) : null);
  }

  if (!form) return <p className="admin-note">Loading…</p>;

  const save = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (saving) return;
    setSaving(true);
    try {
      const answer = await withFailureToast(
        () => BranchesApi.updateBranch(branchId, form),
        'Failed to update branch.',
      );
      const updated = readBranch(answer);
      toast.success('Branch updated.');
      // An answer without the record still leaves the page showing what was saved.
      onUpdated(updated && recordId(updated) ? updated : { ...branch, ...form, _id: branchId });
    } catch {
      // Toasted; the form keeps its input.
    } finally {
      setSaving(false);
    }
  };

  return (
    <form
      className="form-stack admin-form branch-details-form"
      onSubmit={(event) => void save(event)}
    >
      <BranchFields form={form} onChange={setForm} labelled />
      <div>
        <button type="submit" className="toolbar-btn toolbar-btn-primary" disabled={saving}>
          {saving ? 'Saving…' : 'Save Changes'}
        </button>
      </div>
    </form>
  );
}
