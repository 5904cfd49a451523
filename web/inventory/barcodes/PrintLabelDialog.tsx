import { useState, type FormEvent } from 'react';

import type { InventoryItem } from '../../core/records/inventory-item';
import { toast } from '../../core/toast/toast-store';
import { Field } from '../../shell/widgets/Field';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';
import {
  clampCopies,
  downloadBarcodeLabel,
  labelFailedMessage,
  maxLabelCopies,
} from '../stock/barcode-label';

/** Downloads an item's label document in 1 to 100 copies. */
export function PrintLabelDialog({
  item,
  onClose,
}: {
  item: InventoryItem | null;
  onClose: () => void;
}) {
  return (
    <Modal
      open={item !== null}
      onClose={onClose}
      title={`Print Label — ${item?.name ?? ''}`}
      width={340}
    >
      {item && <PrintLabelForm key={item._id} item={item} onClose={onClose} />}
    </Modal>
  );
}

function PrintLabelForm({ item, onClose }: { item: InventoryItem; onClose: () => void }) {
  const [copies, setCopies] = useState('1');
  const [downloading, setDownloading] = useState(false);

  const submit = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (downloading) return;
    setDownloading(true);
    try {
      await downloadBarcodeLabel(item._id, item.name, clampCopies(Number(copies)));
      onClose();
    } catch {
      toast.error(labelFailedMessage);
    } finally {
      setDownloading(false);
    }
  };

  return (
    <form className="form-stack" onSubmit={(event) => void submit(event)}>
      <p className="stock-code">{item.barcode}</p>
      <Field label="Copies">
        <input
          type="number"
          className="input-field"
          min={1}
          max={maxLabelCopies}
          step={1}
          required
          value={copies}
          onChange={(event) => setCopies(event.target.value)}
          onBlur={() => setCopies(String(clampCopies(Number(copies))))}
        />
      </Field>
      <FormFooter
        onCancel={onClose}
        busy={downloading}
        submitLabel="Download PDF"
        busyLabel="Preparing…"
      />
    </form>
  );
}
