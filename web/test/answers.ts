// Service answers for tests of screens whose API modules are mocked.
import { AxiosError, AxiosHeaders } from 'axios';

/** The rejection of a request the service answered with an error status and message. */
export function errorAnswer(status: number, message?: string): AxiosError {
  const config = { headers: new AxiosHeaders() };
  return new AxiosError('Request failed', 'ERR_BAD_REQUEST', config, null, {
    status,
    statusText: '',
    data: message ? { message } : {},
    headers: {},
    config,
  });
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
