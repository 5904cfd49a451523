import { act, renderHook, waitFor } from '@testing-library/react';
import { http, HttpResponse } from 'msw';

import { readCache, writeCache } from '../core/offline/response-cache';
import { deferred } from '../test/answers';
import { buildFashionOrder } from '../test/msw/builders';
import { failWith, noAnswer } from '../test/msw/handlers/errors';
import { fashionHandlers } from '../test/msw/handlers/fashion';
import { apiUrl, server, startMockService } from '../test/msw/server';

import { FashionApi } from './api/fashion-api';
import type { FashionOrder } from './api/fashion-records';
import { useFashionList } from './use-fashion-list';

startMockService();

const key = 'fashion_orders';
const fetchOrders = (filter: { status: string }) => FashionApi.getOrders(filter);
const cutting = buildFashionOrder({ _id: 'o-cut', status: 'cutting' });
const sewing = buildFashionOrder({ _id: 'o-sew', status: 'sewing' });

function renderList(status = '') {
  return renderHook(
    ({ filter }) =>
      useFashionList<FashionOrder, { status: string }>({
        cacheKey: key,
        failureLine: 'Failed to fetch online fashion orders, using cache:',
        filter,
        fetch: fetchOrders,
      }),
    { initialProps: { filter: { status } } },
  );
}

const ids = (rows: FashionOrder[]) => rows.map((order) => order._id);

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

describe('a fashion list', () => {
  it('keeps the unfiltered list, and never a filtered one in its place', async () => {
    server.use(...fashionHandlers({ orders: [cutting, sewing] }).handlers);
    const list = renderList();
    await waitFor(() => expect(list.result.current.loading).toBe(false));
    expect(ids(list.result.current.rows)).toEqual(['o-cut', 'o-sew']);
    expect(ids(readCache<FashionOrder[]>(key)?.data ?? [])).toEqual(['o-cut', 'o-sew']);

    list.rerender({ filter: { status: 'sewing' } });
    await waitFor(() => expect(ids(list.result.current.rows)).toEqual(['o-sew']));
    expect(list.result.current).toMatchObject({ offline: false, otherFilter: false });
    expect(ids(readCache<FashionOrder[]>(key)?.data ?? [])).toEqual(['o-cut', 'o-sew']);
  });

  it.each([
    ['no answer', noAnswer('get', '/fashion/orders')],
    ['an error answer', failWith('get', '/fashion/orders', 500)],
  ])(
    'after %s shows the kept list offline, saying when it is not filtered',
    async (_case, fault) => {
      writeCache(key, [cutting, sewing]);
      server.use(fault);
      const list = renderList('sewing');
      await waitFor(() => expect(list.result.current.loading).toBe(false));
      expect(list.result.current).toMatchObject({ offline: true, otherFilter: true });
      expect(ids(list.result.current.rows)).toEqual(['o-cut', 'o-sew']);
      expect(console.warn).toHaveBeenCalledWith(
        'Failed to fetch online fashion orders, using cache:',
        expect.anything(),
      );

      list.rerender({ filter: { status: '' } });
      await waitFor(() => expect(list.result.current.loading).toBe(false));
      expect(list.result.current).toMatchObject({ offline: true, otherFilter: false });
    },
  );

  it('without a kept list keeps the rows it had, and says they answer another filter', async () => {
    server.use(...fashionHandlers({ orders: [cutting, sewing] }).handlers);
    const list = renderList('cutting');
    await waitFor(() => expect(ids(list.result.current.rows)).toEqual(['o-cut']));
    expect(readCache(key)).toBeNull();

    server.use(noAnswer('get', '/fashion/orders'));
    list.rerender({ filter: { status: 'sewing' } });
    await waitFor(() => expect(list.result.current.loading).toBe(false));
    expect(ids(list.result.current.rows)).toEqual(['o-cut']);
    expect(list.result.current).toMatchObject({ offline: false, otherFilter: true });
  });

  it('ignores a kept entry that is not a list', async () => {
    writeCache(key, { data: 'broken' });
    server.use(noAnswer('get', '/fashion/orders'));
    const list = renderList();
    await waitFor(() => expect(list.result.current.loading).toBe(false));
    expect(list.result.current).toMatchObject({ rows: [], offline: false, otherFilter: false });
  });

  it('shows only the answer to the newest filter when an older one arrives late', async () => {
    const slow = deferred<void>();
    server.use(
      http.get(apiUrl('/fashion/orders'), async ({ request }) => {
        const status = new URL(request.url).searchParams.get('status');
        if (status === 'cutting') {
          await slow.promise;
          return HttpResponse.json({ data: [cutting] });
        }
        return HttpResponse.json({ data: [sewing] });
      }),
    );
    const list = renderList('cutting');
    list.rerender({ filter: { status: 'sewing' } });
    await waitFor(() => expect(ids(list.result.current.rows)).toEqual(['o-sew']));
    await act(async () => {
      slow.resolve();
      await new Promise((resolve) => setTimeout(resolve, 20));
    });
    expect(ids(list.result.current.rows)).toEqual(['o-sew']);
    expect(list.result.current.loading).toBe(false);
  });
});
