import { answerEverything } from './handlers/errors';
import { server, type RequestLog } from './server';

export interface ExpectedRequest {
  /** Sends the request through the module under test. */
  call: () => Promise<unknown>;
  method: string;
  /** The path below the API base, ids encoded as sent. */
  path: string;
  query?: Record<string, string>;
  body?: unknown;
}

/**
 * Sends each call of the table in turn against a service that answers everything, and gives
 * what was sent next to what the table expects, ready for one `toEqual`.
 */
export async function compareRequests(log: RequestLog, table: Record<string, ExpectedRequest>) {
  server.use(answerEverything());
  const names = Object.keys(table);
  for (const name of names) await table[name]!.call();
  const sent = await log.all();
  const actual = Object.fromEntries(
    names.map((name, index) => {
      const request = sent[index];
      return [
        name,
        request && {
          method: request.method,
          path: request.path,
          query: request.query,
          body: request.body,
        },
      ];
    }),
  );
  const expected = Object.fromEntries(
    names.map((name) => {
      const { method, path, query = {}, body } = table[name]!;
      return [name, { method, path, query, body }];
    }),
  );
  return { actual, expected };
}
