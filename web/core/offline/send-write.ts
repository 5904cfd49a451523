import { ApiClient } from '../api/api-client';
import type { ApiResponse } from '../api/http-client';
import type { RequestOptions } from '../domain/request-parts';

import type { WriteRequest } from './mutation-descriptors';

/** Sends one write as its request says, whether at once or replayed from the queue. */
export function sendWrite<T = unknown>(
  write: WriteRequest,
  options?: RequestOptions,
): Promise<ApiResponse<T>> {
  return ApiClient.request<T>({
    method: write.method,
    url: write.path,
    data: write.payload,
    ...options,
  });
}
