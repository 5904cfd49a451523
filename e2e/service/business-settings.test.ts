import { describe, expect, it } from 'vitest';

import { serviceHarness } from './test-harness';

const harness = serviceHarness();
const { call, signIn } = harness;

/** Posts a multipart form; fetch writes its boundary. */
async function postForm(path: string, token: string | undefined, form: FormData) {
  const response = await fetch(harness.service.apiUrl + path, {
    method: 'POST',
    headers: token ? { authorization: `Bearer ${token}` } : {},
    body: form,
  });
  return { status: response.status, body: await response.json() };
}

const png = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
  'base64',
);

function imageForm(bytes: Uint8Array, type = 'image/png', name = 'logo.png') {
  const form = new FormData();
  form.append('image', new Blob([Uint8Array.from(bytes)], { type }), name);
  return form;
}

describe('image uploads', () => {
  it('stores the image and serves it, without a token, from the address it answers', async () => {
    const { accessToken } = await signIn();
    const uploaded = await postForm('/upload/image', accessToken, imageForm(png));
    expect(uploaded.status).toBe(201);
    const url: string = uploaded.body.data.fileUrl;
    expect(url.startsWith(`${harness.service.apiUrl}/uploads/`)).toBe(true);

    const served = await fetch(url);
    expect(served.status).toBe(200);
    expect(served.headers.get('content-type')).toBe('image/png');
    expect(served.headers.get('x-content-type-options')).toBe('nosniff');
    expect(Buffer.from(await served.arrayBuffer()).equals(png)).toBe(true);

    // What the profile stores is what the receipt will load.
    await call('PATCH', '/business/update-profile', accessToken, { logo: url });
    expect((await call('GET', '/business/profile', accessToken)).body.logo).toBe(url);
  });

  it.each([
    ['a text file named like an image', Buffer.from('not an image'), 'image/png', 415, /Only PNG/],
    [
      'an SVG, which could carry script',
      Buffer.from('<svg xmlns="http://www.w3.org/2000/svg"/>'),
      'image/svg+xml',
      415,
      /Only PNG/,
    ],
    [
      'an image over 2 MB',
      Buffer.concat([png, Buffer.alloc(2 * 1024 * 1024)]),
      'image/png',
      413,
      /larger than 2 MB/,
    ],
    ['an empty file', Buffer.alloc(0), 'image/png', 400, /image is required/],
  ])('refuses %s and stores nothing', async (_case, bytes, type, status, message) => {
    const { accessToken } = await signIn();
    const answer = await postForm('/upload/image', accessToken, imageForm(bytes, type));
    expect(answer.status).toBe(status);
    expect(answer.body.message).toMatch(message);
    expect(await harness.control.data('uploads')).toEqual([]);
  });

  it('asks for a sign-in before storing and for multipart before reading', async () => {
    expect((await postForm('/upload/image', undefined, imageForm(png))).status).toBe(401);
    const { accessToken } = await signIn();
    const json = await call('POST', '/upload/image', accessToken, { image: 'x' });
    expect(json.status).toBe(415);
    expect((await fetch(`${harness.service.apiUrl}/uploads/unknown`)).status).toBe(404);
  });
});

describe('business payment methods', () => {
  const bank = {
    type: 'nigerian_bank',
    currency: 'ngn',
    isDefault: false,
    fields: { bankCode: '057', bankName: 'typed', accountNumber: '2203344556', accountName: '' },
  };

  it('keeps one default: a new default, a changed default and a removed default', async () => {
    const { accessToken } = await signIn();
    const before = (await call('GET', '/business-payment-methods', accessToken)).body.data;
    const oldDefault = before.find((method: { isDefault: boolean }) => method.isDefault);

    const added = await call('POST', '/business-payment-methods', accessToken, {
      ...bank,
      isDefault: true,
    });
    expect(added.status).toBe(201);
    // The bank's own records name the bank and the holder.
    expect(added.body).toMatchObject({
      label: 'Zenith Bank',
      currency: 'NGN',
      isDefault: true,
      fields: { bankName: 'Zenith Bank', accountName: 'FOLASADE T. ADEBAYO' },
    });
    const defaults = async () =>
      (await call('GET', '/business-payment-methods', accessToken)).body.data
        .filter((method: { isDefault: boolean }) => method.isDefault)
        .map((method: { _id: string }) => method._id);
    expect(await defaults()).toEqual([added.body._id]);

    await call('PATCH', `/business-payment-methods/${oldDefault._id}`, accessToken, {
      isDefault: true,
    });
    expect(await defaults()).toEqual([oldDefault._id]);

    await call('DELETE', `/business-payment-methods/${oldDefault._id}`, accessToken);
    expect((await defaults()).length).toBe(1);
  });

  it.each([
    ['an unknown type', { type: 'cheque', fields: {} }, /type must be one of/],
    [
      'a bank it does not know',
      { ...bank, fields: { bankCode: '999', accountNumber: '2203344556' } },
      /bankCode is not a known bank/,
    ],
    [
      'a nine-digit account',
      { ...bank, fields: { bankCode: '057', accountNumber: '220334455' } },
      /10 digits/,
    ],
    [
      'a tag without its name',
      { type: 'tag_payment', fields: { appName: 'Opay' } },
      /tagName is required/,
    ],
    [
      'a field of another type',
      { type: 'wallet', fields: { walletAddress: 'T9x', iban: 'x' } },
      /iban not expected/,
    ],
  ])('refuses %s', async (_case, body, message) => {
    const { accessToken } = await signIn();
    const answer = await call('POST', '/business-payment-methods', accessToken, body);
    expect(answer.status).toBe(400);
    expect(answer.body.message.join(', ')).toMatch(message);
  });

  it('lets staff read and change the methods, like the rest of the settings', async () => {
    const { accessToken } = await signIn('attendant');
    expect((await call('GET', '/business-payment-methods', accessToken)).status).toBe(200);
    expect((await call('POST', '/business-payment-methods', accessToken, bank)).status).toBe(201);
  });
});
