import { paymentMethodBadge, saleStatusBadge } from './sale-badges';

describe('the badges of a sale', () => {
  it.each([
    ['Completed', 'Completed', 'badge badge-success'],
    ['Pending', 'Pending', 'badge badge-warning'],
    ['Cancelled', 'Cancelled', 'badge badge-danger'],
    ['', 'Completed', 'badge badge-success'],
    ['Refunded', 'Refunded', 'badge badge-success'],
  ])('shows the status %j as %s', (status, text, className) => {
    expect(saleStatusBadge({ status: status as never })).toEqual({ text, className });
  });

  it.each([
    ['cash', 'CASH', 'badge badge-success'],
    ['bank', 'BANK', 'badge badge-info'],
    ['partial', 'PARTIAL', 'badge badge-warning'],
    ['debt', 'DEBT', 'badge badge-danger'],
    ['family_wallet', 'FAMILY_WALLET', 'badge badge-info'],
    ['toString', 'TOSTRING', 'badge badge-info'],
  ])('shows the payment method %s as %s', (method, text, className) => {
    expect(paymentMethodBadge(method)).toEqual({ text, className });
  });
});
