import { http, HttpResponse, type HttpHandler } from 'msw';

import { buildListResponse, nextId } from '../builders';
import { apiUrl } from '../server';

export interface Collection<T> {
  /** The records the mock service holds; handlers change it as the real service would. */
  records: T[];
  handlers: HttpHandler[];
}

export interface CollectionOptions {
  /** "paged": a ListResponse honouring page and limit; "array": the bare list; "data": {data}. */
  listAs?: 'paged' | 'array' | 'data';
  updateVerb?: 'patch' | 'put';
  idPrefix?: string;
}

export const notFound = () => HttpResponse.json({ message: 'Not found' }, { status: 404 });

/** List, read, create, update and delete of one resource held in memory. */
export function collectionHandlers<T extends { _id: string }>(
  path: string,
  initial: T[],
  { listAs = 'paged', updateVerb = 'patch', idPrefix = 'record' }: CollectionOptions = {},
): Collection<T> {
  const records = [...initial];
  const find = (id: unknown) => records.find((record) => record._id === id);
  const handlers = [
    http.get(apiUrl(path), ({ request }) => {
      if (listAs === 'array') return HttpResponse.json(records);
      if (listAs === 'data') return HttpResponse.json({ data: records });
      const query = new URL(request.url).searchParams;
      const page = Number(query.get('page') ?? 1);
      const limit = Number(query.get('limit') ?? 10);
      const slice = records.slice((page - 1) * limit, page * limit);
      return HttpResponse.json(buildListResponse(slice, { page, limit, total: records.length }));
    }),
    http.get(apiUrl(`${path}/:id`), ({ params }) => {
      const record = find(params.id);
      return record ? HttpResponse.json(record) : notFound();
    }),
    http.post(apiUrl(path), async ({ request }) => {
      const body = (await request.json()) as Partial<T>;
      const record = { ...body, _id: nextId(idPrefix) } as T;
      records.push(record);
      return HttpResponse.json(record, { status: 201 });
    }),
    http[updateVerb](apiUrl(`${path}/:id`), async ({ params, request }) => {
      const record = find(params.id);
      if (!record) return notFound();
      Object.assign(record, (await request.json()) as Partial<T>);
      return HttpResponse.json(record);
    }),
    http.delete(apiUrl(`${path}/:id`), ({ params }) => {
      const index = records.findIndex((record) => record._id === params.id);
      if (index < 0) return notFound();
      records.splice(index, 1);
      return new HttpResponse(null, { status: 204 });
    }),
  ];
  return { records, handlers };
}
