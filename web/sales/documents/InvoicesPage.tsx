import { DocumentsPage } from './DocumentsPage';
import { invoiceKind } from './document-kinds';

export function InvoicesPage() {
  return <DocumentsPage kind={invoiceKind} />;
}
