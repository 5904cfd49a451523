import { useState, type FormEvent } from 'react';

import { serviceMessage } from '../../core/api/api-client';
import { InventoryApi } from '../../core/domain/inventory-api';
import { afterQueuedChanges } from '../../core/offline/mutation-queue';
import type { InventoryItem } from '../../core/records/inventory-item';
import { toast } from '../../core/toast/toast-store';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';
import { barcodeModeChoices, type BarcodeMode } from '../stock/item-form';
import { ChoiceButtons } from '../stock-widgets';

export interface BarcodeDialogProps {
  item: InventoryItem | null;
  onClose: () => void;
  /** After a change of the item's code: the list reloads. */
  onSaved: () => void;
}

const dialogModes = barcodeModeChoices.filter((choice) => choice.value !== 'none');

/** Adds, replaces or removes one item's barcode, or has the service issue one. */
export function BarcodeDialog({ item, onClose, onSaved }: BarcodeDialogProps) {
  return (
    <Modal
      open={item !== null}
      onClose={onClose}
      title={`Barcode — ${item?.name ?? ''}`}
      width={400}
    >
      {item && <BarcodeEditor key={item._id} item={item} onClose={onClose} onSaved={onSaved} />}
    </Modal>
  );
}

function BarcodeEditor({ item, onClose, onSaved }: BarcodeDialogProps & { item: InventoryItem }) {
  const [mode, setMode] = useState<BarcodeMode>('manufacturer');
  const [code, setCode] = useState(item.barcode ?? '');
  const [saving, setSaving] = useState(false);

  const change = async (send: () => Promise<unknown>, done: string, failed: string) => {
    setSaving(true);
    try {
      await afterQueuedChanges('inventory', item._id, send);
      toast.success(done);
      onClose();
      onSaved();
    } catch (error) {
      toast.error(serviceMessage(error) || failed);
    } finally {
      setSaving(false);
    }
  };
  const remove = () =>
    change(
      () => InventoryApi.setBarcode(item._id, { barcode: null, barcodeSource: null }),
      'Barcode removed.',
      'Failed to remove barcode.',
    );

  if (item.barcodeSource === 'NORVANE_GENERATED') {
    return (
      <>
        <p>This item has a locked Norvane-generated barcode. It cannot be edited, only removed.</p>
        <p className="stock-code">{item.barcode}</p>
        <div className="modal-footer">
          <button type="button" className="toolbar-btn" onClick={onClose} disabled={saving}>
            Close
          </button>
          <button
            type="button"
            className="toolbar-btn toolbar-btn-danger"
            onClick={() => void remove()}
            disabled={saving}
          >
            {saving ? 'Removing…' : 'Remove Barcode'}
          </button>
        </div>
      </>
    );
  }

  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (saving) return;
    const typed = code.trim();
    if (mode === 'generate') {
      void change(
        () => InventoryApi.generateBarcode(item._id),
        'Barcode generated.',
        'Failed to save barcode.',
      );
    } else if (typed) {
      void change(
        () => InventoryApi.setBarcode(item._id, { barcode: typed, barcodeSource: 'MANUFACTURER' }),
        'Barcode saved.',
        'Failed to save barcode.',
      );
    } else {
      // An emptied box takes the code off, and says so; without a code the box is required.
      void remove();
    }
  };

  return (
    <form className="form-stack" onSubmit={submit}>
      <ChoiceButtons label="Barcode" choices={dialogModes} value={mode} onChange={setMode} />
      {mode === 'manufacturer' ? (
        <input
          className="input-field"
          placeholder="Scan or type barcode"
          aria-label="Scan or type barcode"
          autoComplete="off"
          required={!item.barcode}
          value={code}
          onChange={(event) => setCode(event.target.value)}
        />
      ) : (
        <p className="stock-note">
          A unique Norvane barcode will be generated immediately when you save.
        </p>
      )}
      <FormFooter onCancel={onClose} busy={saving} submitLabel="Save Barcode" busyLabel="Saving…" />
    </form>
  );
}
