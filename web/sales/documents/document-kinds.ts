import type { PermissionKey } from '../../core/access/permissions';
import { readTypedNumber, type TypedRule } from '../../core/money/typed-number';
import type { CollectionDoc } from '../../core/offline/collection-store';
import { badgeOf, type BadgeLook } from '../../shell/format/status-badge';

export type DocumentCollection = 'invoices' | 'estimates';
export type InvoiceStatus = 'Pending' | 'Paid' | 'Overdue';
export type EstimateStatus = 'Pending' | 'Approved' | 'Rejected';

export interface Invoice {
  id: string;
  client: string;
  amount: number;
  date: string;
  due: string;
  status: InvoiceStatus;
  createdAt?: string;
}

export interface Estimate {
  id: string;
  client: string;
  amount: number;
  date: string;
  validity: string;
  status: EstimateStatus;
  createdAt?: string;
}

/** The dialog's fields as typed; `term` is the due date of an invoice, the validity of an estimate. */
export interface DocumentForm {
  client: string;
  amount: string;
  date: string;
  term: string;
  status: string;
}

/** What tells the invoices screen from the estimates screen. */
export interface DocumentKind {
  collection: DocumentCollection;
  idPrefix: string;
  title: string;
  /** The word in the delete confirmation: "Delete invoice …?". */
  noun: string;
  searchPlaceholder: string;
  createLabel: string;
  emptyText: string;
  idColumn: string;
  managePermission: PermissionKey;
  dialogTitle: string;
  saveLabel: string;
  term: {
    /** The document's field. */
    key: 'due' | 'validity';
    column: string;
    label: string;
    input: 'date' | 'text';
    placeholder?: string;
    initial: string;
  };
  statuses: readonly string[];
  badge: (status: string) => BadgeLook;
}

export const invoiceStatusBadge = badgeOf(
  { Paid: 'success', Pending: 'warning', Overdue: 'danger' },
  'info',
);

export const estimateStatusBadge = badgeOf(
  { Approved: 'success', Pending: 'warning', Rejected: 'danger' },
  'info',
);

export const invoiceKind: DocumentKind = {
  collection: 'invoices',
  idPrefix: 'INV-',
  title: 'Invoices',
  noun: 'invoice',
  searchPlaceholder: 'Search invoices…',
  createLabel: '+ Create Invoice',
  emptyText: 'No invoices found. Create one!',
  idColumn: 'Invoice #',
  managePermission: 'manage_invoices',
  dialogTitle: 'Create Invoice',
  saveLabel: 'Save Invoice',
  term: { key: 'due', column: 'Due Date', label: 'Due Date', input: 'date', initial: '' },
  statuses: ['Pending', 'Paid', 'Overdue'],
  badge: invoiceStatusBadge,
};

export const estimateKind: DocumentKind = {
  collection: 'estimates',
  idPrefix: 'EST-',
  title: 'Estimates',
  noun: 'estimate',
  searchPlaceholder: 'Search estimates…',
  createLabel: '+ New Estimate',
  emptyText: 'No estimates found. Create one!',
  idColumn: 'Estimate #',
  managePermission: 'manage_estimates',
  dialogTitle: 'Create Estimate',
  saveLabel: 'Save Estimate',
  term: {
    key: 'validity',
    column: 'Validity',
    label: 'Validity (e.g. 14 days)',
    input: 'text',
    placeholder: 'Validity (e.g. 14 days)',
    initial: '30 days',
  },
  statuses: ['Pending', 'Approved', 'Rejected'],
  badge: estimateStatusBadge,
};

/** An invoice or estimate amount; its form cannot be sent while the field refuses it. */
export const documentAmountRule: TypedRule = { kind: 'amount' };

export function emptyDocumentForm(kind: DocumentKind): DocumentForm {
  return { client: '', amount: '0', date: '', term: kind.term.initial, status: 'Pending' };
}

/**
 * A new document from the form. Its id is a random UUID after the kind's prefix: the store
 * deletes by id, so two documents must never share one.
 */
export function newDocument(
  kind: DocumentKind,
  form: DocumentForm,
  randomId: () => string = () => crypto.randomUUID(),
): CollectionDoc {
  return {
    id: `${kind.idPrefix}${randomId()}`,
    client: form.client,
    amount: readTypedNumber(form.amount, documentAmountRule).value ?? 0,
    date: form.date,
    [kind.term.key]: form.term,
    status: form.status,
  };
}

/** A stored document's field as text; anything else reads as empty. */
export function docText(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

/** The search finds a document by its number or its client, case aside. */
export function matchesDocumentSearch(doc: CollectionDoc, search: string): boolean {
  const wanted = search.trim().toLowerCase();
  if (wanted === '') return true;
  return [doc.id, doc.client].some((field) => docText(field).toLowerCase().includes(wanted));
}
