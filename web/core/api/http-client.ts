// The HTTP layer beneath the service clients, over the web view's own fetch.

import { longestRequestUrl } from './request-bounds';

export type QueryValue = string | number | boolean | null | undefined;

export interface RequestConfig {
  /** The path below the base address, with its leading slash: "/sales/<id>". */
  url?: string;
  method?: string;
  /** The body: a FormData or Blob goes as it is, anything else as JSON. */
  data?: unknown;
  /** Query parameters; unset ones (null, undefined) are left out. */
  params?: { [name: string]: QueryValue };
  headers?: Record<string, string>;
  /** 'blob' for a document (a PDF); otherwise a JSON answer is parsed and any other stays text. */
  responseType?: 'json' | 'blob';
  /** Fail without the client's error toast. */
  suppressToast?: boolean;
  /** Set by the client on the one repeat after a renewed session; callers never set it. */
  _retried?: boolean;
  /** Set by the client: the session the request was sent in. */
  _session?: number;
}

export interface ApiResponse<T = unknown> {
  status: number;
  data: T;
  headers: Headers;
}

/**
 * A failed request. `response` is the service's answer when it answered with an error status;
 * without it, no answer came at all (no connection, a refused or dropped connection, a blocked
 * cross-origin request): the offline queues and cached lists tell the two apart by it.
 */
export class ApiError extends Error {
  override readonly name = 'ApiError';
  readonly config: RequestConfig;
  readonly response: ApiResponse | undefined;
  /** The page gave the request up itself: that says nothing about the service. */
  readonly aborted: boolean;

  constructor(
    message: string,
    config: RequestConfig,
    response?: ApiResponse,
    options: { aborted?: boolean; cause?: unknown } = {},
  ) {
    super(message, { cause: options.cause });
    this.config = config;
    this.response = response;
    this.aborted = options.aborted ?? false;
  }
}

export function isApiError(error: unknown): error is ApiError {
  return error instanceof ApiError;
}

/**
 * A request the page could not send: it never reached the network, so it says nothing about
 * the connection or the service (it is never queued, and the status bar stays as it was).
 */
export class RequestNotSentError extends Error {
  override readonly name = 'RequestNotSentError';
  readonly config: RequestConfig;

  constructor(reason: string, config: RequestConfig, cause?: unknown) {
    super(`This request could not be sent: ${reason}.`, { cause });
    this.config = config;
  }
}

export function isRequestNotSent(error: unknown): error is RequestNotSentError {
  return error instanceof RequestNotSentError;
}

/** Base and path joined with exactly one slash, then the set parameters as the query. */
export function requestUrl(baseUrl: string, path = '', params?: RequestConfig['params']): string {
  const url = `${baseUrl.replace(/\/+$/, '')}/${path.replace(/^\/+/, '')}`;
  const query = new URLSearchParams();
  for (const [name, value] of Object.entries(params ?? {})) {
    if (value !== undefined && value !== null) query.append(name, String(value));
  }
  const text = query.toString();
  if (text === '') return url;
  return `${url}${url.includes('?') ? '&' : '?'}${text}`;
}

function buildRequest(baseUrl: string, config: RequestConfig): Request {
  const url = requestUrl(baseUrl, config.url, config.params);
  if (url.length > longestRequestUrl) {
    throw new RequestNotSentError('it is longer than the service takes', config);
  }
  const headers = new Headers();
  let body: BodyInit | undefined;
  if (config.data instanceof FormData || config.data instanceof Blob) {
    // No type of ours: the web view writes the multipart type with the boundary it used.
    body = config.data;
  } else if (config.data !== undefined) {
    body = JSON.stringify(config.data);
    headers.set('Content-Type', 'application/json');
  }
  for (const [name, value] of Object.entries(config.headers ?? {})) headers.set(name, value);
  // fetch upper-cases only some methods by itself ("patch" would go out as it is).
  const method = (config.method ?? 'GET').toUpperCase();
  return new Request(url, { method, headers, body });
}

async function readBody(response: Response, config: RequestConfig): Promise<unknown> {
  // An error answer is read as text even for a document request: it carries the service's message.
  if (config.responseType === 'blob' && response.ok) return response.blob();
  const text = await response.text();
  if (text === '') return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return text;
  }
}

/**
 * Sends one request. Resolves with a 2xx answer; rejects with an ApiError for any other answer
 * and for a request that got none. No time-out of its own: a slow answer is still an answer.
 */
export async function sendRequest<T>(
  baseUrl: string,
  config: RequestConfig,
): Promise<ApiResponse<T>> {
  // Outside the transport's failures: a request that cannot be built (a body that is no JSON,
  // an address or header the web view refuses) is a fault of ours, never a lost connection.
  let request: Request;
  try {
    request = buildRequest(baseUrl, config);
  } catch (cause) {
    if (isRequestNotSent(cause)) throw cause;
    const reason = cause instanceof Error ? cause.message : String(cause);
    throw new RequestNotSentError(reason, config, cause);
  }
  let answer: ApiResponse;
  try {
    const response = await fetch(request);
    const data = await readBody(response, config);
    answer = { status: response.status, data, headers: response.headers };
  } catch (cause) {
    const aborted = (cause as { name?: unknown } | null)?.name === 'AbortError';
    throw new ApiError(aborted ? 'Request aborted' : 'Network Error', config, undefined, {
      aborted,
      cause,
    });
  }
  if (answer.status < 200 || answer.status > 299) {
    throw new ApiError(`Request failed with status code ${answer.status}`, config, answer);
  }
  return answer as ApiResponse<T>;
}

export interface HttpClient {
  request<T = unknown>(config: RequestConfig): Promise<ApiResponse<T>>;
  get<T = unknown>(url: string, config?: RequestConfig): Promise<ApiResponse<T>>;
  delete<T = unknown>(url: string, config?: RequestConfig): Promise<ApiResponse<T>>;
  post<T = unknown>(url: string, data?: unknown, config?: RequestConfig): Promise<ApiResponse<T>>;
  put<T = unknown>(url: string, data?: unknown, config?: RequestConfig): Promise<ApiResponse<T>>;
  patch<T = unknown>(url: string, data?: unknown, config?: RequestConfig): Promise<ApiResponse<T>>;
}

/**
 * A client whose every request goes through `send`. Each request gets a config of its own, so
 * what the client marks on it never reaches the caller's object (options shared by several calls).
 */
export function httpClient(send: (config: RequestConfig) => Promise<ApiResponse>): HttpClient {
  const request = <T>(config: RequestConfig) =>
    send({ ...config, headers: { ...config.headers } }) as Promise<ApiResponse<T>>;
  return {
    request,
    get: (url, config) => request({ ...config, method: 'GET', url }),
    delete: (url, config) => request({ ...config, method: 'DELETE', url }),
    post: (url, data, config) => request({ ...config, method: 'POST', url, data }),
    put: (url, data, config) => request({ ...config, method: 'PUT', url, data }),
    patch: (url, data, config) => request({ ...config, method: 'PATCH', url, data }),
  };
}
