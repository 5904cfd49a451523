import { useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { nairaText, readAmount } from '../../core/money/money';
import { useCollectionStore, type CollectionDoc } from '../../core/offline/collection-store';
import { ConfirmDeleteDialog } from '../../shell/widgets/ConfirmDeleteDialog';
import { ListHeader } from '../../shell/widgets/ListHeader';
import { ListPane } from '../../shell/widgets/ListPane';
import { RowActions } from '../../shell/widgets/RowActions';

import { DocumentDialog } from './DocumentDialog';
import {
  docText,
  emptyDocumentForm,
  matchesDocumentSearch,
  newDocument,
  type DocumentKind,
} from './document-kinds';
import '../list-screens.css';
import './documents.css';

const noDocuments: CollectionDoc[] = [];

/**
 * Invoices or estimates kept on this machine: each new one and each deletion is posted to the
 * service through the collection store, which never reads them back.
 */
export function DocumentsPage({ kind }: { kind: DocumentKind }) {
  const { hasPermission } = useAccess();
  const canManage = hasPermission(kind.managePermission);
  const documents = useCollectionStore(
    (state) => state.collections[kind.collection] ?? noDocuments,
  );
  const addDoc = useCollectionStore((state) => state.addDoc);
  const deleteDoc = useCollectionStore((state) => state.deleteDoc);

  const [search, setSearch] = useState('');
  const [dialogOpen, setDialogOpen] = useState(false);
  const [form, setForm] = useState(() => emptyDocumentForm(kind));
  const [deleting, setDeleting] = useState<CollectionDoc | null>(null);

  const shown = documents.filter((doc) => matchesDocumentSearch(doc, search));

  const save = () => {
    addDoc(kind.collection, newDocument(kind, form));
    setDialogOpen(false);
    setForm(emptyDocumentForm(kind));
  };

  const remove = async (doc: CollectionDoc) => {
    if (typeof doc.id === 'string') deleteDoc(kind.collection, doc.id);
  };

  return (
    <div className="page documents-page">
      <ListHeader
        title={kind.title}
        searchPlaceholder={kind.searchPlaceholder}
        search={search}
        onSearch={setSearch}
        searchClassName="sales-list-search"
        addLabel={kind.createLabel}
        onAdd={canManage ? () => setDialogOpen(true) : undefined}
      />

      <ListPane loading={false} empty={shown.length === 0} emptyText={kind.emptyText}>
        <table className="data-table">
          <thead>
            <tr>
              <th>{kind.idColumn}</th>
              <th>Client</th>
              <th>Amount</th>
              <th>Date</th>
              <th>{kind.term.column}</th>
              <th>Status</th>
              {canManage && <th>Actions</th>}
            </tr>
          </thead>
          <tbody>
            {shown.map((doc, index) => {
              const badge = kind.badge(docText(doc.status));
              return (
                <tr key={docText(doc.id) || index}>
                  <td className="sales-list-accent documents-id">{docText(doc.id)}</td>
                  <td>{docText(doc.client)}</td>
                  <td>{nairaText(readAmount(doc.amount))}</td>
                  <td className="documents-date">{docText(doc.date)}</td>
                  <td className={kind.term.input === 'date' ? 'documents-date' : undefined}>
                    {docText(doc[kind.term.key])}
                  </td>
                  <td>
                    <span className={badge.className}>{badge.text}</span>
                  </td>
                  {canManage && (
                    <td>
                      <RowActions
                        actions={[
                          { label: 'Delete', onClick: () => setDeleting(doc), danger: true },
                        ]}
                      />
                    </td>
                  )}
                </tr>
              );
            })}
          </tbody>
        </table>
      </ListPane>

      {dialogOpen && (
        <DocumentDialog
          kind={kind}
          form={form}
          onChange={setForm}
          onSave={save}
          onCancel={() => setDialogOpen(false)}
        />
      )}
      <ConfirmDeleteDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={() => (deleting ? remove(deleting) : Promise.resolve())}
        title={`Delete ${kind.noun}`}
        message={`Delete ${kind.noun} ${docText(deleting?.id)}? This cannot be undone.`}
      />
    </div>
  );
}
