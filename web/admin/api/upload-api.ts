import { ApiClient } from '../../core/api/api-client';

export interface UploadAnswer {
  data?: { fileUrl?: string };
}

export const UploadApi = {
  /** Stores an image with the service; the answer's `data.fileUrl` is where it is kept. */
  async uploadImage(file: Blob): Promise<UploadAnswer> {
    const form = new FormData();
    form.append('image', file);
    // The client's JSON type would turn the form into JSON; without a type of our own the HTTP
    // layer writes multipart/form-data with the boundary that the body was built with.
    return (
      await ApiClient.post<UploadAnswer>('/upload/image', form, {
        headers: { 'Content-Type': false },
      })
    ).data;
  },
};
