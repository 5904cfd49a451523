// Service answers for tests of screens whose API modules are mocked.
import { ApiError } from '../core/api/http-client';

/** The rejection of a request the service answered with an error status and message. */
export function errorAnswer(status: number, message?: string): ApiError {
  const response = { status, data: message ? { message } : {}, headers: new Headers() };
  return new ApiError(`Request failed with status code ${status}`, {}, response);
}

/** The rejection of a request that got no answer, as with a lost connection. */
export function noAnswerError(): ApiError {
  return new ApiError('Network Error', {});
}

/** A promise the test settles when it chooses: for answers that arrive late or out of order. */
export function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}
