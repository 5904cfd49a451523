import { http, HttpResponse } from 'msw';

import { answerEverything } from '../../test/msw/handlers/errors';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';
import { isNoAnswer, serviceAnswerOf } from '../offline/service-answer';

import { apiBaseUrl } from './api-client';
import {
  ApiError,
  httpClient,
  isApiError,
  RequestNotSentError,
  requestUrl,
  sendRequest,
  type RequestConfig,
} from './http-client';

startMockService();
const requests = recordRequests();

const client = httpClient((config) => sendRequest(apiBaseUrl, config));

async function failureOf(request: Promise<unknown>): Promise<unknown> {
  return request.then(
    () => expect.fail('the request should have failed'),
    (error: unknown) => error,
  );
}

describe('the request address', () => {
  it.each<[string, string, string]>([
    ['http://svc/api/v1/', '/sales', 'http://svc/api/v1/sales'],
    ['http://svc/api/v1', '/sales', 'http://svc/api/v1/sales'],
    ['http://svc/api/v1/', 'sales', 'http://svc/api/v1/sales'],
    ['http://svc/api/v1/', '//sales/s1', 'http://svc/api/v1/sales/s1'],
    ['http://svc/api/v1/', '', 'http://svc/api/v1/'],
  ])('joins %s and %s with one slash', (base, path, expected) => {
    expect(requestUrl(base, path)).toBe(expected);
  });

  it.each<[string, RequestConfig['params'], Record<string, string>]>([
    [
      'numbers and booleans as text',
      { page: 2, limit: 10, paid: false },
      { page: '2', limit: '10', paid: 'false' },
    ],
    ['unset ones left out', { search: undefined, branchId: null, page: 1 }, { page: '1' }],
    ['empty text kept', { search: '', category: '' }, { search: '', category: '' }],
    [
      'characters of a query encoded',
      { search: 'Malt & Milk = 5/6 #1 +', name: 'Ọmọ ₦' },
      { search: 'Malt & Milk = 5/6 #1 +', name: 'Ọmọ ₦' },
    ],
  ])('carries its parameters: %s', async (_case, params, expected) => {
    server.use(answerEverything());
    await client.get('/sales', { params });
    const [sent] = await requests.all();
    expect(sent?.path).toBe('/sales');
    expect(sent?.query).toEqual(expected);
  });

  it('adds the parameters to a query the path already has', () => {
    expect(requestUrl('http://svc/', '/sales?page=1', { limit: 5 })).toBe(
      'http://svc/sales?page=1&limit=5',
    );
  });
});

describe('the request body', () => {
  const form = () => {
    const body = new FormData();
    body.append('image', new File([new Uint8Array([1, 2, 3])], 'logo.png', { type: 'image/png' }));
    return body;
  };

  it.each<[string, () => Promise<unknown>, string | null, unknown]>([
    [
      'a record goes as JSON',
      () => client.post('/sales', { total: 5 }),
      'application/json',
      { total: 5 },
    ],
    ['a list goes as JSON', () => client.put('/sales', [1, 2]), 'application/json', [1, 2]],
    ['a POST without a body has no type', () => client.post('/sales'), null, undefined],
    ['a DELETE has no body and no type', () => client.delete('/sales/s1'), null, undefined],
    ['a GET has no body and no type', () => client.get('/sales'), null, undefined],
    [
      'a Blob goes as it is, with its own type',
      () => client.post('/sales', new Blob(['%PDF'], { type: 'application/pdf' })),
      'application/pdf',
      '%PDF',
    ],
  ])('%s', async (_case, send, contentType, body) => {
    server.use(answerEverything());
    await send();
    const [sent] = await requests.all();
    expect(sent?.headers.get('Content-Type')).toBe(contentType);
    expect(sent?.body).toEqual(body);
  });

  it('sends a form as multipart with the boundary it was written with, the file intact', async () => {
    let received: { type: string | null; file: unknown } | undefined;
    server.use(
      http.post(apiUrl('/upload/image'), async ({ request }) => {
        const type = request.headers.get('Content-Type');
        received = { type, file: (await request.formData()).get('image') };
        return HttpResponse.json({});
      }),
    );
    await client.post('/upload/image', form(), { headers: {} });

    expect(received?.type).toMatch(/^multipart\/form-data; boundary=\S+$/);
    const file = received?.file as File;
    expect(file.name).toBe('logo.png');
    expect([...new Uint8Array(await file.arrayBuffer())]).toEqual([1, 2, 3]);
  });

  it.each(['patch', 'Patch', 'delete', 'post'])(
    'sends the method %s in capitals',
    async (method) => {
      server.use(answerEverything());
      await client.request({ method, url: '/sales/s1', data: {} });
      const [sent] = await requests.all();
      expect(sent?.method).toBe(method.toUpperCase());
    },
  );

  it('sends the headers it is given', async () => {
    server.use(answerEverything());
    await client.get('/sales', { headers: { Authorization: 'Bearer t' } });
    const [sent] = await requests.all();
    expect(sent?.headers.get('Authorization')).toBe('Bearer t');
  });
});

describe('the answer', () => {
  const pdfBytes = new TextEncoder().encode('%PDF-1.4\n%%EOF\n');

  it.each<[string, () => Response, unknown]>([
    ['a JSON record is parsed', () => HttpResponse.json({ _id: 's1' }), { _id: 's1' }],
    ['a JSON list is parsed', () => HttpResponse.json([{ _id: 's1' }]), [{ _id: 's1' }]],
    ['JSON sent as text is parsed', () => HttpResponse.text('{"ok":true}'), { ok: true }],
    ['a text stays text', () => HttpResponse.text('Created'), 'Created'],
    ['a page stays text', () => HttpResponse.html('<p>ok</p>'), '<p>ok</p>'],
    ['an empty 200 is undefined', () => new HttpResponse(null, { status: 200 }), undefined],
    ['a 204 is undefined', () => new HttpResponse(null, { status: 204 }), undefined],
  ])('%s', async (_case, answer, expected) => {
    server.use(http.get(apiUrl('/sales'), answer));
    const response = await client.get('/sales');
    expect(response.data).toEqual(expected);
  });

  it('gives the status and the headers beside the body', async () => {
    server.use(
      http.post(apiUrl('/sales'), () =>
        HttpResponse.json({ _id: 's1' }, { status: 201, headers: { 'X-Request-Id': 'r-7' } }),
      ),
    );
    const response = await client.post('/sales', {});
    expect(response.status).toBe(201);
    expect(response.headers.get('X-Request-Id')).toBe('r-7');
  });

  it('gives a document as a Blob of its bytes and type when asked for one', async () => {
    server.use(
      http.get(apiUrl('/label.pdf'), () =>
        HttpResponse.arrayBuffer(pdfBytes.slice().buffer, {
          headers: { 'Content-Type': 'application/pdf' },
        }),
      ),
    );
    const { data } = await client.get<Blob>('/label.pdf', { responseType: 'blob' });
    expect(data).toBeInstanceOf(Blob);
    expect(data.type).toBe('application/pdf');
    expect([...new Uint8Array(await data.arrayBuffer())]).toEqual([...pdfBytes]);
  });
});

describe('a failed request', () => {
  it.each<[string, () => Response, number, unknown]>([
    [
      'a refusal with a message',
      () => HttpResponse.json({ message: 'No' }, { status: 400 }),
      400,
      { message: 'No' },
    ],
    [
      'a missing record with text',
      () => HttpResponse.text('Not Found', { status: 404 }),
      404,
      'Not Found',
    ],
    ['a fault without a body', () => new HttpResponse(null, { status: 500 }), 500, undefined],
    ['a status that is no success', () => new HttpResponse(null, { status: 304 }), 304, undefined],
  ])('rejects %s with the answer and the request', async (_case, answer, status, data) => {
    server.use(http.patch(apiUrl('/sales/s1'), answer));
    const error = await failureOf(client.patch('/sales/s1', { total: 1 }, { suppressToast: true }));

    expect(error).toBeInstanceOf(ApiError);
    const failure = error as ApiError;
    expect(failure.message).toBe(`Request failed with status code ${status}`);
    expect(failure.response).toMatchObject({ status, data });
    expect(failure.response?.headers).toBeInstanceOf(Headers);
    expect(failure.config).toMatchObject({
      method: 'PATCH',
      url: '/sales/s1',
      suppressToast: true,
    });
    expect(serviceAnswerOf(error)).toEqual({ status, body: data });
    expect(isNoAnswer(error)).toBe(false);
  });

  it('reads the service message of a refused document request, not a Blob', async () => {
    server.use(
      http.get(apiUrl('/label.pdf'), () =>
        HttpResponse.json({ message: 'No barcode' }, { status: 404 }),
      ),
    );
    const error = await failureOf(client.get('/label.pdf', { responseType: 'blob' }));
    expect(serviceAnswerOf(error)).toEqual({ status: 404, body: { message: 'No barcode' } });
  });

  it.each<[string, () => Response]>([
    ['no connection', () => HttpResponse.error()],
    [
      'a connection dropped in the middle of the answer',
      () =>
        new HttpResponse(
          new ReadableStream({
            start(controller) {
              controller.enqueue(new TextEncoder().encode('{"data":['));
              controller.error(new TypeError('terminated'));
            },
          }),
          { headers: { 'Content-Type': 'application/json' } },
        ),
    ],
  ])('without an answer after %s carries no response', async (_case, answer) => {
    server.use(http.get(apiUrl('/sales'), answer));
    const error = await failureOf(client.get('/sales'));

    expect(isApiError(error)).toBe(true);
    expect((error as ApiError).response).toBeUndefined();
    expect((error as ApiError).message).toBe('Network Error');
    expect(isNoAnswer(error)).toBe(true);
  });

  it('given up by the page is no lack of an answer', async () => {
    vi.spyOn(globalThis, 'fetch').mockRejectedValue(new DOMException('Aborted', 'AbortError'));
    const error = await failureOf(client.get('/sales'));

    expect(error).toMatchObject({ aborted: true, response: undefined });
    expect(isNoAnswer(error)).toBe(false);
  });

  it.each<[string, RequestConfig]>([
    ['a body that is no JSON', { method: 'POST', url: '/sales', data: { total: 1n } }],
    ['a GET with a body', { method: 'GET', url: '/sales', data: { total: 1 } }],
  ])('that cannot be built (%s) is a fault of ours, never offline', async (_case, config) => {
    const send = vi.spyOn(globalThis, 'fetch');
    const error = await failureOf(client.request(config));

    // Said as what it is: the web view's own reason is kept as the cause.
    expect(error).toBeInstanceOf(RequestNotSentError);
    expect((error as Error).cause).toBeInstanceOf(TypeError);
    expect(isNoAnswer(error)).toBe(false);
    expect(send).not.toHaveBeenCalled();
  });
});

describe('the client', () => {
  it("marks a request of its own, never the caller's options", async () => {
    const seen: RequestConfig[] = [];
    const marking = httpClient(async (config) => {
      config._retried = true;
      config.headers!.Authorization = 'Bearer t';
      seen.push(config);
      return { status: 200, data: undefined, headers: new Headers() };
    });
    const options = { suppressToast: true, headers: { 'X-Shop': 'ada' } };

    await marking.get('/sales', options);
    await marking.get('/inventory', options);

    expect(options).toEqual({ suppressToast: true, headers: { 'X-Shop': 'ada' } });
    expect(seen.map((config) => config.url)).toEqual(['/sales', '/inventory']);
  });
});
