import { http, HttpResponse } from 'msw';

import { apiUrl } from '../server';

export interface ReceivedUpload {
  contentType: string;
  fieldNames: string[];
  file: File | null;
}

/** The image upload: keeps what each request carried and answers an address per file. */
export function uploadHandlers() {
  const received: ReceivedUpload[] = [];
  const handlers = [
    http.post(apiUrl('/upload/image'), async ({ request }) => {
      const contentType = request.headers.get('content-type') ?? '';
      const form = contentType.startsWith('multipart/form-data') ? await request.formData() : null;
      const image = form?.get('image');
      received.push({
        contentType,
        fieldNames: form ? [...form.keys()] : [],
        file: image instanceof File ? image : null,
      });
      return HttpResponse.json(
        { data: { fileUrl: `https://files.test/${received.length}.png` } },
        { status: 201 },
      );
    }),
  ];
  return { received, handlers };
}
