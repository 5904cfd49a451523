import { ApiClient } from '../../core/api/api-client';

export interface UploadAnswer {
  data?: { fileUrl?: string };
}

export const UploadApi = {
  /** Stores an image with the service; the answer's `data.fileUrl` is where it is kept. */
  async uploadImage(file: Blob): Promise<UploadAnswer> {
    const form = new FormData();
    form.append('image', file);
    return (await ApiClient.post<UploadAnswer>('/upload/image', form)).data;
  },
};
