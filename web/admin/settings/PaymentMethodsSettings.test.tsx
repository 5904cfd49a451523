import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { ApiError } from '../../core/api/http-client';
import { BanksApi } from '../../core/domain/banks-api';
import { useToastStore } from '../../core/toast/toast-store';
import { deferred, errorAnswer } from '../../test/answers';
import type { BusinessPaymentMethod } from '../api/payment-method';
import { PaymentMethodsApi } from '../api/payment-methods-api';

import { PaymentMethodsSettings } from './PaymentMethodsSettings';

vi.mock('../api/payment-methods-api', () => ({
  PaymentMethodsApi: { getAll: vi.fn(), create: vi.fn(), update: vi.fn(), remove: vi.fn() },
}));
vi.mock('../../core/domain/banks-api', () => ({
  BanksApi: { getBanks: vi.fn(), resolveAccount: vi.fn() },
}));
const api = vi.mocked(PaymentMethodsApi);
const banks = vi.mocked(BanksApi);

const access: BusinessPaymentMethod = {
  _id: 'pm1',
  type: 'nigerian_bank',
  label: 'Access Bank',
  currency: 'NGN',
  isDefault: true,
  fields: { bankName: 'Access Bank', accountNumber: '0690000031', accountName: 'ADA STORES' },
};
const tag: BusinessPaymentMethod = {
  _id: 'pm2',
  type: 'tag_payment',
  label: '',
  currency: 'NGN',
  isDefault: false,
  fields: { appName: 'Opay', tagName: 'adastores' },
};

// A refusal whose message is there but blank.
const blankRefusal = () =>
  new ApiError(
    'Request failed with status code 400',
    {},
    {
      status: 400,
      data: { message: '' },
      headers: new Headers(),
    },
  );

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const rowOf = (text: string) => screen.getByText(text).closest('li') as HTMLElement;

async function renderMethods(methods: BusinessPaymentMethod[] = [access, tag]) {
  api.getAll.mockResolvedValue({ data: methods });
  const user = userEvent.setup();
  render(<PaymentMethodsSettings />);
  await screen.findByRole('heading', { name: 'Payment Methods' });
  await waitFor(() => expect(screen.queryByText('Loading…')).toBeNull());
  return user;
}

async function openAddForm(user: ReturnType<typeof userEvent.setup>) {
  await user.click(screen.getByRole('button', { name: '+ Add Method' }));
  return screen.getByRole('dialog', { name: 'Add Payment Method' });
}

beforeEach(() => {
  vi.resetAllMocks();
  useToastStore.setState({ toasts: [] });
  banks.getBanks.mockResolvedValue([
    { code: '057', name: 'Zenith Bank' },
    { code: '058', name: 'Guaranty Trust Bank' },
  ]);
});

describe('PaymentMethodsSettings', () => {
  it('lists each method with its default mark and summary', async () => {
    await renderMethods();
    expect(within(rowOf('Access Bank')).getByText('Default')).toBeInTheDocument();
    expect(within(rowOf('Access Bank')).queryByRole('button', { name: 'Set Default' })).toBeNull();
    expect(within(rowOf('tag_payment')).getByText('Opay · @adastores (NGN)')).toBeInTheDocument();
  });

  it('makes a method the default and shows what the service then holds', async () => {
    api.update.mockResolvedValue({});
    const user = await renderMethods();
    api.getAll.mockResolvedValue({
      data: [
        { ...access, isDefault: false },
        { ...tag, isDefault: true },
      ],
    });

    await user.click(within(rowOf('tag_payment')).getByRole('button', { name: 'Set Default' }));

    expect(api.update).toHaveBeenCalledWith('pm2', { isDefault: true });
    expect(toasts()).toContain('Default updated.');
    expect(await within(rowOf('tag_payment')).findByText('Default')).toBeInTheDocument();
  });

  it('adds a Nigerian bank account with the name looked up for it', async () => {
    banks.resolveAccount.mockResolvedValue({ account_name: 'ADA OBI' });
    api.create.mockResolvedValue({});
    const user = await renderMethods([]);
    expect(screen.getByText('No payment methods added yet.')).toBeInTheDocument();
    const dialog = await openAddForm(user);

    await user.selectOptions(await within(dialog).findByRole('combobox', { name: 'Bank' }), '057');
    await user.type(
      within(dialog).getByRole('textbox', { name: 'Account Number' }),
      '0123-456-789',
    );
    expect(within(dialog).getByRole('textbox', { name: 'Account Number' })).toHaveValue(
      '0123456789',
    );
    expect(await within(dialog).findByText('Account Name: ADA OBI')).toBeInTheDocument();
    const currency = within(dialog).getByRole('textbox', { name: 'Currency' });
    await user.clear(currency);
    await user.type(currency, 'usd');
    await user.click(within(dialog).getByRole('checkbox', { name: 'Set as default' }));
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));

    expect(banks.resolveAccount).toHaveBeenCalledExactlyOnceWith('0123456789', '057');
    expect(api.create).toHaveBeenCalledExactlyOnceWith({
      type: 'nigerian_bank',
      currency: 'USD',
      isDefault: true,
      fields: {
        bankCode: '057',
        bankName: 'Zenith Bank',
        accountNumber: '0123456789',
        accountName: 'ADA OBI',
      },
    });
    expect(toasts()).toContain('Payment method added.');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(api.getAll).toHaveBeenCalledTimes(2);
  });

  it('empties the typed fields when another type is chosen, and keeps a refused form open', async () => {
    api.create.mockRejectedValue(errorAnswer(400, 'tagName is required'));
    const user = await renderMethods();
    const dialog = await openAddForm(user);
    const type = within(dialog).getByRole('combobox', { name: 'Type' });

    await user.selectOptions(type, 'wallet');
    await user.type(within(dialog).getByRole('textbox', { name: 'Wallet Address' }), 'T9xyz');
    await user.selectOptions(type, 'tag_payment');
    await user.selectOptions(type, 'wallet');
    expect(within(dialog).getByRole('textbox', { name: 'Wallet Address' })).toHaveValue('');

    await user.selectOptions(type, 'tag_payment');
    await user.type(within(dialog).getByRole('textbox', { name: 'App Name (e.g. Opay)' }), 'Opay');
    await user.type(within(dialog).getByRole('textbox', { name: 'Tag Name' }), 'shop');
    await user.clear(within(dialog).getByRole('textbox', { name: 'Currency' }));
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));

    expect(api.create).toHaveBeenCalledWith({
      type: 'tag_payment',
      currency: '',
      isDefault: false,
      fields: { appName: 'Opay', tagName: 'shop' },
    });
    expect(toasts()).toContain('tagName is required');
    expect(within(dialog).getByRole('textbox', { name: 'Tag Name' })).toHaveValue('shop');
    // The bank list was asked for once, when the form first opened.
    expect(banks.getBanks).toHaveBeenCalledTimes(1);
    expect(banks.resolveAccount).not.toHaveBeenCalled();
  });

  it('removes a method after confirmation, and keeps the confirmation open when that fails', async () => {
    api.remove.mockRejectedValueOnce(errorAnswer(403, 'Only the business owner can manage this.'));
    api.remove.mockResolvedValueOnce(undefined);
    const user = await renderMethods();

    await user.click(within(rowOf('tag_payment')).getByRole('button', { name: 'Delete' }));
    const confirm = screen.getByRole('dialog', { name: 'Remove payment method' });
    expect(
      within(confirm).getByText('Remove this payment method? This cannot be undone.'),
    ).toBeInTheDocument();
    await user.click(within(confirm).getByRole('button', { name: 'Delete' }));
    expect(toasts()).toContain('Only the business owner can manage this.');
    expect(screen.getByRole('dialog', { name: 'Remove payment method' })).toBeInTheDocument();

    await user.click(within(confirm).getByRole('button', { name: 'Delete' }));
    expect(api.remove).toHaveBeenLastCalledWith('pm2');
    expect(toasts()).toContain('Payment method removed.');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });

  it.each([
    {
      change: 'setting the default',
      refuse: () => api.update.mockRejectedValue(blankRefusal()),
      attempt: (user: ReturnType<typeof userEvent.setup>) =>
        user.click(within(rowOf('tag_payment')).getByRole('button', { name: 'Set Default' })),
      text: 'Failed to set default.',
    },
    {
      change: 'removing',
      refuse: () => api.remove.mockRejectedValue(blankRefusal()),
      attempt: async (user: ReturnType<typeof userEvent.setup>) => {
        await user.click(within(rowOf('tag_payment')).getByRole('button', { name: 'Delete' }));
        const confirm = screen.getByRole('dialog', { name: 'Remove payment method' });
        await user.click(within(confirm).getByRole('button', { name: 'Delete' }));
      },
      text: 'Failed to remove.',
    },
    {
      change: 'adding',
      refuse: () => api.create.mockRejectedValue(blankRefusal()),
      attempt: async (user: ReturnType<typeof userEvent.setup>) => {
        const dialog = await openAddForm(user);
        await user.selectOptions(within(dialog).getByRole('combobox', { name: 'Type' }), 'wallet');
        await user.type(within(dialog).getByRole('textbox', { name: 'Wallet Address' }), 'T9xyz');
        await user.click(within(dialog).getByRole('button', { name: 'Save' }));
      },
      text: 'Failed to add payment method.',
    },
  ])(
    'toasts its own text when $change is refused with a blank message',
    async ({ refuse, attempt, text }) => {
      refuse();
      const user = await renderMethods();
      await attempt(user);
      expect(toasts()).toEqual([text]);
    },
  );

  it('keeps a removed method away when a load begun before the removal answers last', async () => {
    const update = deferred<unknown>();
    api.update.mockReturnValue(update.promise);
    api.remove.mockResolvedValue(undefined);
    const user = await renderMethods();
    const beforeRemoval = deferred<{ data: BusinessPaymentMethod[] }>();
    const afterRemoval = deferred<{ data: BusinessPaymentMethod[] }>();
    api.getAll.mockReturnValueOnce(beforeRemoval.promise).mockReturnValueOnce(afterRemoval.promise);

    await user.click(within(rowOf('tag_payment')).getByRole('button', { name: 'Set Default' }));
    await user.click(within(rowOf('tag_payment')).getByRole('button', { name: 'Delete' }));
    await act(async () => update.resolve({}));
    const confirm = screen.getByRole('dialog', { name: 'Remove payment method' });
    await user.click(within(confirm).getByRole('button', { name: 'Delete' }));
    await act(async () => afterRemoval.resolve({ data: [access] }));
    await act(async () => beforeRemoval.resolve({ data: [access, { ...tag, isDefault: true }] }));

    expect(screen.getByText('Access Bank')).toBeInTheDocument();
    expect(screen.queryByText('tag_payment')).toBeNull();
  });
});
