import {
  emptyDocumentForm,
  estimateKind,
  estimateStatusBadge,
  invoiceKind,
  invoiceStatusBadge,
  matchesDocumentSearch,
  newDocument,
} from './document-kinds';

describe('the document badges', () => {
  it.each([
    [invoiceStatusBadge, 'Paid', 'badge badge-success'],
    [invoiceStatusBadge, 'Pending', 'badge badge-warning'],
    [invoiceStatusBadge, 'Overdue', 'badge badge-danger'],
    [invoiceStatusBadge, 'Approved', 'badge badge-info'],
    [estimateStatusBadge, 'Approved', 'badge badge-success'],
    [estimateStatusBadge, 'Pending', 'badge badge-warning'],
    [estimateStatusBadge, 'Rejected', 'badge badge-danger'],
    [estimateStatusBadge, 'Paid', 'badge badge-info'],
  ])('shows %#: %s', (badge, status, className) => {
    expect(badge(status)).toEqual({ text: status, className });
  });
});

describe('a new document', () => {
  it('gets a random id after its prefix and an emptied amount of 0', () => {
    const invoice = newDocument(
      invoiceKind,
      {
        ...emptyDocumentForm(invoiceKind),
        client: 'Ada',
        amount: '',
        date: '2026-03-02',
        term: '2026-04-01',
      },
      () => '0b5e0c0e-5b7f-4b8e-9f3a-1c2d3e4f5a6b',
    );
    expect(invoice).toEqual({
      id: 'INV-0b5e0c0e-5b7f-4b8e-9f3a-1c2d3e4f5a6b',
      client: 'Ada',
      amount: 0,
      date: '2026-03-02',
      due: '2026-04-01',
      status: 'Pending',
    });
  });

  it('never repeats an id over many documents', () => {
    const ids = new Set(
      Array.from(
        { length: 2000 },
        () => newDocument(estimateKind, emptyDocumentForm(estimateKind)).id,
      ),
    );
    expect(ids.size).toBe(2000);
  });

  it('starts an estimate valid for 30 days, kept under validity', () => {
    expect(emptyDocumentForm(estimateKind)).toEqual({
      client: '',
      amount: '0',
      date: '',
      term: '30 days',
      status: 'Pending',
    });
    expect(newDocument(estimateKind, emptyDocumentForm(estimateKind))).toMatchObject({
      id: expect.stringMatching(/^EST-[0-9a-f-]{36}$/),
      validity: '30 days',
    });
  });
});

describe('the document search', () => {
  const doc = { id: 'INV-abc123', client: 'Ngozi Eze' };
  it.each([
    ['', true],
    ['ngozi', true],
    ['ABC1', true],
    ['  eze ', true],
    ['tunde', false],
  ])('with %j finds it: %s', (search, found) => {
    expect(matchesDocumentSearch(doc, search)).toBe(found);
  });
});
