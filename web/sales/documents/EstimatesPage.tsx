import { DocumentsPage } from './DocumentsPage';
import { estimateKind } from './document-kinds';

export function EstimatesPage() {
  return <DocumentsPage kind={estimateKind} />;
}
