import { accountHolder, readBankAccount } from '../banking';
import { badRequest } from '../errors';
import { actorOf, deleted, ownedOr404, type IdParams, type Routes } from '../http';
import { paymentMethodTypes, type PaymentMethodRecord, type PaymentMethodType } from '../records';
import type { ServiceState } from '../state';
import { BodyReader } from '../validate';
import { withoutBusiness } from '../views';

/** Each type's fields; the required ones must not be empty. */
const typeFields: Record<PaymentMethodType, { name: string; required: boolean }[]> = {
  nigerian_bank: [
    { name: 'bankCode', required: true },
    { name: 'bankName', required: false },
    { name: 'accountNumber', required: true },
    { name: 'accountName', required: false },
  ],
  international_bank: [
    { name: 'bankName', required: true },
    { name: 'accountName', required: true },
    { name: 'iban', required: false },
    { name: 'swiftCode', required: false },
  ],
  tag_payment: [
    { name: 'appName', required: true },
    { name: 'tagName', required: true },
  ],
  wallet: [
    { name: 'walletType', required: false },
    { name: 'network', required: false },
    { name: 'walletAddress', required: true },
  ],
  custom: [{ name: 'instruction', required: false }],
};

function labelOf(type: PaymentMethodType, fields: Record<string, string>): string {
  switch (type) {
    case 'nigerian_bank':
    case 'international_bank':
      return fields.bankName ?? '';
    case 'tag_payment':
      return fields.appName ?? '';
    case 'wallet':
      return fields.walletType || 'Crypto Wallet';
    case 'custom':
      return 'Custom Instruction';
  }
}

function readFields(
  state: ServiceState,
  type: PaymentMethodType,
  body: BodyReader,
): Record<string, string> {
  const reader = body.nested('fields', { required: true });
  if (!reader) return {};
  const fields: Record<string, string> = {};
  for (const field of typeFields[type]) {
    if (reader.has(field.name) || field.required) {
      fields[field.name] = reader.text(field.name, { required: field.required });
    }
  }
  const unknown = Object.keys(reader.fields).filter(
    (name) => !typeFields[type].some((field) => field.name === name),
  );
  if (unknown.length > 0) reader.problem(`${unknown.join(', ')} not expected for ${type}`);
  if (type === 'nigerian_bank') {
    const bank = readBankAccount(state.db, fields.bankCode ?? '', fields.accountNumber ?? '', (m) =>
      reader.problem(m),
    );
    if (bank) {
      fields.bankName = bank.name;
      // The banks' own record of the holder wins over what the client looked up.
      const holder = accountHolder(state.db, bank.code, fields.accountNumber ?? '');
      fields.accountName = holder ?? fields.accountName ?? '';
    }
  }
  return fields;
}

export const paymentMethodRoutes: Routes = (app, state) => {
  const methodsOf = (businessId: string) =>
    state.db.paymentMethods.where((method) => method.businessId === businessId);

  /** A business has at most one default: making one the default unmakes the others. */
  const makeDefault = (chosen: PaymentMethodRecord) => {
    for (const method of methodsOf(chosen.businessId)) method.isDefault = method === chosen;
  };

  app.get('/business-payment-methods', async (request) => ({
    data: methodsOf(actorOf(request).business._id).map(withoutBusiness),
  }));

  app.post('/business-payment-methods', async (request, reply) => {
    const { business } = actorOf(request);
    const body = BodyReader.of(request.body);
    const type = body.oneOf('type', paymentMethodTypes, { required: true });
    const currency = body.text('currency').toUpperCase() || 'NGN';
    if (!/^[A-Z]{3}$/.test(currency)) body.problem('currency must be a three-letter code');
    const isDefault = body.bool('isDefault', false);
    const fields = type ? readFields(state, type, body) : {};
    body.done();
    if (!type) throw badRequest('type is required');
    const first = methodsOf(business._id).length === 0;
    const method = state.db.paymentMethods.insert({
      _id: state.db.ids.next(),
      businessId: business._id,
      type,
      label: labelOf(type, fields),
      currency,
      isDefault: false,
      fields,
      createdAt: state.nowIso(),
    });
    if (isDefault || first) makeDefault(method);
    reply.code(201);
    return withoutBusiness(method);
  });

  app.patch<IdParams>('/business-payment-methods/:id', async (request) => {
    const actor = actorOf(request);
    const method = ownedOr404(state.db.paymentMethods, request.params.id, actor, 'Payment method');
    const body = BodyReader.of(request.body);
    const others = Object.keys(body.fields).filter((name) => name !== 'isDefault');
    if (others.length > 0) body.problem(`${others.join(', ')} cannot be changed`);
    const isDefault = body.bool('isDefault', method.isDefault);
    body.done();
    if (isDefault) makeDefault(method);
    else method.isDefault = false;
    return withoutBusiness(method);
  });

  app.delete<IdParams>('/business-payment-methods/:id', async (request) => {
    const actor = actorOf(request);
    const method = ownedOr404(state.db.paymentMethods, request.params.id, actor, 'Payment method');
    state.db.paymentMethods.delete(method._id);
    const [next] = methodsOf(method.businessId);
    if (method.isDefault && next) makeDefault(next);
    return deleted('Payment method');
  });
};
