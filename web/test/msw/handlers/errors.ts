import { http, HttpResponse, type HttpHandler } from 'msw';

import { apiUrl } from '../server';

type Verb = 'get' | 'post' | 'put' | 'patch' | 'delete' | 'all';

/** The service answers the path with an error status (and a body when given). */
export function failWith(verb: Verb, path: string, status: number, body?: object): HttpHandler {
  return http[verb](apiUrl(path), () =>
    body === undefined ? new HttpResponse(null, { status }) : HttpResponse.json(body, { status }),
  );
}

/** The request never gets an answer, as with a lost connection. */
export function noAnswer(verb: Verb, path: string): HttpHandler {
  return http[verb](apiUrl(path), () => HttpResponse.error());
}

/** Answers every request with an empty object: for tests that only look at what was sent. */
export function answerEverything(): HttpHandler {
  return http.all(apiUrl('*'), () => HttpResponse.json({}));
}
