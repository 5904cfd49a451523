import { useRef, useState, type FormEvent } from 'react';

import { isRecord } from '../../core/records/readers';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';

export interface RecordFormOptions<R, F> {
  emptyForm: F;
  /** The form filled with a record's fields, for editing it. */
  formOf: (record: R) => F;
  /** A result `{pending: true}` is a change queued offline: the queue has said so already. */
  create: (form: F) => Promise<unknown>;
  update: (record: R, form: F) => Promise<unknown>;
  /** Toasts: after adding, after editing, and for a failure the service gave no message for. */
  texts: { added: string; updated: string; failed: string };
  /** After a save: the list reloads. */
  onSaved: () => void;
  /** A failure the form shows itself: answers true, and no failure is toasted. */
  showsFailure?: (error: unknown) => boolean;
}

/**
 * The add-or-edit dialog of a list screen: which record it edits, the form, and the save that
 * closes it on success and keeps it open, with what was typed, on a failure.
 */
export function useRecordForm<R, F>(options: RecordFormOptions<R, F>) {
  const [open, setOpen] = useState(false);
  const [editing, setEditing] = useState<R | null>(null);
  const [form, setForm] = useState<F>(options.emptyForm);
  const [saving, setSaving] = useState(false);
  // A second submit in the same render would pass the `saving` test; this would not.
  const running = useRef(false);

  const openAdd = () => {
    setEditing(null);
    setForm(options.emptyForm);
    setOpen(true);
  };
  const openEdit = (record: R) => {
    setEditing(record);
    setForm(options.formOf(record));
    setOpen(true);
  };
  const close = () => setOpen(false);

  const submit = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (running.current) return;
    running.current = true;
    setSaving(true);
    const { create, update, texts, onSaved, showsFailure } = options;
    const save = () => (editing ? update(editing, form) : create(form));
    try {
      const result = await save().catch((error: unknown) => {
        if (showsFailure?.(error)) throw error;
        return withFailureToast(() => Promise.reject(error), texts.failed);
      });
      if (!(isRecord(result) && result.pending === true)) {
        toast.success(editing ? texts.updated : texts.added);
      }
      setOpen(false);
      onSaved();
    } catch {
      // Toasted or shown already; the dialog stays open with what was typed.
    } finally {
      running.current = false;
      setSaving(false);
    }
  };

  return { open, editing, form, setForm, saving, openAdd, openEdit, close, submit };
}
