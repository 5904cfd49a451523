// A scripted answer for every request on the one mock service, for tests that follow what a
// queue or a cache sends and how it takes each answer, whatever the path.
import { http, HttpResponse } from 'msw';

import { apiUrl, readRequest, server } from './server';

export interface SentRequest {
  method: string;
  path: string;
  body: unknown;
}

/** 'ok' answers 200 with the body and a service id; a number answers that status. */
export type ScriptedAnswer = 'ok' | 'no-answer' | number | { status: number; body?: unknown };

export type Responder = (request: SentRequest) => ScriptedAnswer | Promise<ScriptedAnswer>;

/** Routes every request to `respond` and keeps what was sent, in order. */
export function scriptService(respond: Responder = () => 'ok') {
  const sent: SentRequest[] = [];
  let nextId = 1;
  server.use(
    http.all(apiUrl('*'), async ({ request }) => {
      const { method, path, body } = await readRequest(request);
      const entry: SentRequest = { method, path, body };
      sent.push(entry);
      const answer = await respond(entry);
      if (answer === 'no-answer') return HttpResponse.error();
      if (answer === 'ok') {
        const echoed = typeof entry.body === 'object' && entry.body !== null ? entry.body : {};
        return HttpResponse.json({ ...echoed, _id: `srv-${nextId++}` });
      }
      if (typeof answer === 'number') {
        return HttpResponse.json({ message: `Refused with ${answer}` }, { status: answer });
      }
      return answer.body === undefined
        ? new HttpResponse(null, { status: answer.status })
        : HttpResponse.json(answer.body, { status: answer.status });
    }),
  );
  return sent;
}

/** Answers requests in the order given, one answer each; later requests get 'ok'. */
export function inOrder(...answers: ScriptedAnswer[]): Responder {
  return () => answers.shift() ?? 'ok';
}
