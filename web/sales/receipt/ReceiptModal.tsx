import { Printer } from 'lucide-react';
import { useEffect, useRef } from 'react';

import { useAuthStore } from '../../core/auth/auth-store';
import type { Sale } from '../../core/records/sale';

import { PrintableReceipt } from './PrintableReceipt';
import { readReceipt, readReceiptHeader } from './receipt-data';
import { sizePrintsToReceipt } from './receipt-page';
import './receipt.css';

export interface ReceiptModalProps {
  sale: Sale | null | undefined;
  onClose: () => void;
}

/**
 * One sale's receipt in a dialog: its buttons and any pending notice over the printable receipt.
 * The print rules print the card alone, on 80 mm roll paper.
 */
export function ReceiptModal({ sale, onClose }: ReceiptModalProps) {
  const user = useAuthStore((state) => state.user);
  const businessProfile = useAuthStore((state) => state.businessProfile);
  const cardRef = useRef<HTMLDivElement>(null);
  const shown = Boolean(sale);
  useEffect(() => {
    const card = cardRef.current;
    return shown && card ? sizePrintsToReceipt(card) : undefined;
  }, [shown]);
  if (!sale) return null;

  const receipt = readReceipt(sale);

  return (
    <div className="receipt-modal-overlay">
      <div
        ref={cardRef}
        className="receipt-modal-content"
        role="dialog"
        aria-modal="true"
        aria-label="Receipt"
      >
        <div className="no-print receipt-row receipt-bar">
          <button type="button" className="receipt-bar-button" onClick={onClose}>
            Close
          </button>
          <button type="button" className="receipt-bar-button" onClick={() => window.print()}>
            <Printer size={14} aria-hidden="true" />
            Print Receipt
          </button>
        </div>

        {receipt.pending && (
          <div className="no-print receipt-pending" role="status">
            ⚠ PENDING SYNC — will upload once back online
          </div>
        )}

        <PrintableReceipt
          receipt={receipt}
          header={readReceiptHeader(user)}
          logo={businessProfile?.logo || ''}
        />
      </div>
    </div>
  );
}
