import type { SaleDraft } from '../../core/drafts/sale-draft';

import { counterReducer, emptyCounter, type CounterState } from './counter-state';

const milk = { _id: 'milk', name: 'Peak Milk' };
const piece = { packageType: 'piece' as const, label: 'Piece', price: 300, availableQty: 0 };

function withLine(): CounterState {
  return counterReducer(emptyCounter, { type: 'addUnit', item: milk, unit: piece });
}

describe('counter state', () => {
  it('edits a quantity as text and commits it to a quarter on leaving', () => {
    let state = withLine();
    state = counterReducer(state, { type: 'typeQuantity', key: 'milk-piece', text: '1.3x' });
    expect(state.typedQuantities['milk-piece']).toBe('1.3');
    expect(state.cart[0]?.quantity).toBe(1);
    state = counterReducer(state, { type: 'commitQuantity', key: 'milk-piece' });
    expect(state.cart[0]?.quantity).toBe(1.25);
    expect(state.typedQuantities).toEqual({});
  });

  it('drops the typed text when a step button is pressed', () => {
    let state = counterReducer(withLine(), { type: 'typeQuantity', key: 'milk-piece', text: '9' });
    state = counterReducer(state, { type: 'step', key: 'milk-piece', direction: 1 });
    expect(state.cart[0]?.quantity).toBe(1.25);
    expect(state.typedQuantities).toEqual({});
  });

  it('clears the picked customer when the customer mode changes, keeping typed details', () => {
    let state = counterReducer(emptyCounter, { type: 'edit', fields: { customerName: 'Bola' } });
    state = counterReducer(state, { type: 'pickCustomer', customer: { _id: 'c', name: 'Ada' } });
    state = counterReducer(state, { type: 'setCustomerMode', mode: 'walkin' });
    expect(state.selectedCustomer).toBeNull();
    expect(state.customerName).toBe('Bola');
  });

  it('loads a draft with defaults for what it lacks and remembers where it came from', () => {
    const draft = {
      id: 'draft-1-a',
      cart: withLine().cart,
      globalDiscount: '50',
    } as unknown as SaleDraft;
    const state = counterReducer(withLine(), { type: 'loadDraft', draft });
    expect(state).toMatchObject({
      customerMode: 'walkin',
      paymentMode: 'CASH',
      selectedCustomer: null,
      customerName: '',
      globalDiscount: '50',
      splitCash: 0,
      detailsOpen: true,
      activeDraftId: 'draft-1-a',
    });
  });

  it('forgets the draft it came from only when that draft is deleted', () => {
    const loaded = { ...emptyCounter, activeDraftId: 'd1' };
    expect(counterReducer(loaded, { type: 'forgetDraft', id: 'd2' }).activeDraftId).toBe('d1');
    expect(counterReducer(loaded, { type: 'forgetDraft', id: 'd1' }).activeDraftId).toBeNull();
  });
});
