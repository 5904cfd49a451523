import { useRef, useState, type FormEvent } from 'react';

import { isRecord } from '../../core/records/readers';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';

interface AddFormOptions<F> {
  emptyForm: F;
  /** A result `{pending: true}` is a change queued offline: the queue has said so already. */
  create: (form: F) => Promise<unknown>;
  /** After a save: the list reloads. */
  onSaved: () => void;
  /** A failure the form shows itself: answers true, and no failure is toasted. */
  showsFailure?: (error: unknown) => boolean;
  /** An add given up keeps what was typed for the next opening; only a saved one starts afresh. */
  keepsUnsaved?: boolean;
}

/** A dialog that only adds records. */
interface AddOnlyOptions<F> extends AddFormOptions<F> {
  /** Toasts: after adding, and for a failure the service gave no message for. */
  texts: { added: string; failed: string };
  formOf?: undefined;
  update?: undefined;
}

interface AddOrEditOptions<R, F> extends AddFormOptions<F> {
  /** The form filled with a record's fields, for editing it. */
  formOf: (record: R) => F;
  update: (record: R, form: F) => Promise<unknown>;
  /** Toasts: after adding, after editing, and for a failure the service gave no message for. */
  texts: { added: string; updated: string; failed: string };
}

export type RecordFormOptions<R, F> = AddOnlyOptions<F> | AddOrEditOptions<R, F>;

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
    if (!options.keepsUnsaved || editing) setForm(options.emptyForm);
    setOpen(true);
  };
  const openEdit = (record: R) => {
    if (!options.formOf) return;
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
    const edit =
      editing !== null && options.update
        ? { record: editing, update: options.update, updated: options.texts.updated }
        : null;
    const save = () => (edit ? edit.update(edit.record, form) : options.create(form));
    try {
      const result = await save().catch((error: unknown) => {
        if (options.showsFailure?.(error)) throw error;
        return withFailureToast(() => Promise.reject(error), options.texts.failed);
      });
      if (!(isRecord(result) && result.pending === true)) {
        toast.success(edit ? edit.updated : options.texts.added);
      }
      setOpen(false);
      if (options.keepsUnsaved) setForm(options.emptyForm);
      options.onSaved();
    } catch {
      // Toasted or shown already; the dialog stays open with what was typed.
    } finally {
      running.current = false;
      setSaving(false);
    }
  };

  return { open, editing, form, setForm, saving, openAdd, openEdit, close, submit };
}

interface FormDialogParts<F> {
  form: F;
  setForm: (form: F) => void;
  submit: (event: FormEvent<HTMLFormElement>) => Promise<void>;
  close: () => void;
  saving: boolean;
}

/** What a record's form takes from its dialog: the fields, their changes, the save and cancel. */
export function recordFormProps<F>(dialog: FormDialogParts<F>) {
  return {
    formData: dialog.form,
    onChange: dialog.setForm,
    onSubmit: (event: FormEvent<HTMLFormElement>) => void dialog.submit(event),
    onCancel: dialog.close,
    isSaving: dialog.saving,
  };
}
