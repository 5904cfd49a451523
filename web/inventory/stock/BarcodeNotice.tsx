import { useState } from 'react';

import { toast } from '../../core/toast/toast-store';
import { Modal } from '../../shell/widgets/Modal';

import { downloadBarcodeLabel, labelFailedMessage } from './barcode-label';

export interface GeneratedBarcode {
  itemId: string;
  name: string;
  barcode: string;
}

/** Shows the code the service issued for a newly saved item, with its label one click away. */
export function BarcodeNotice({
  notice,
  onClose,
}: {
  notice: GeneratedBarcode | null;
  onClose: () => void;
}) {
  const [downloading, setDownloading] = useState(false);
  const print = async (generated: GeneratedBarcode) => {
    setDownloading(true);
    try {
      await downloadBarcodeLabel(generated.itemId, generated.name);
    } catch {
      toast.error(labelFailedMessage);
    } finally {
      setDownloading(false);
    }
  };
  return (
    <Modal
      open={notice !== null}
      onClose={onClose}
      title="Barcode Generated"
      width={360}
      footer={
        <>
          <button type="button" className="toolbar-btn" onClick={onClose}>
            Done
          </button>
          <button
            type="button"
            className="toolbar-btn toolbar-btn-primary"
            disabled={downloading}
            onClick={() => notice && void print(notice)}
          >
            {downloading ? 'Preparing…' : 'Print Label'}
          </button>
        </>
      }
    >
      <p>
        A Norvane barcode was generated for <strong>{notice?.name}</strong>:
      </p>
      <p className="stock-code">{notice?.barcode}</p>
    </Modal>
  );
}
