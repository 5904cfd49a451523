import type { FastifyInstance, FastifyRequest } from 'fastify';

import { badRequest, notFound, ServiceError } from '../errors';
import { actorOf, type IdParams, type Routes } from '../http';
import type { UploadRecord } from '../records';

export const maxImageBytes = 2 * 1024 * 1024;
// Room for a few oversized images, so that they get the service's own answer.
const uploadBodyLimit = 4 * maxImageBytes;

const imageSignatures: { type: string; test: (bytes: Buffer) => boolean }[] = [
  {
    type: 'image/png',
    test: (b) =>
      b.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])),
  },
  { type: 'image/jpeg', test: (b) => b[0] === 0xff && b[1] === 0xd8 && b[2] === 0xff },
  { type: 'image/gif', test: (b) => /^GIF8[79]a$/.test(b.subarray(0, 6).toString('latin1')) },
  {
    type: 'image/webp',
    test: (b) =>
      b.subarray(0, 4).toString('latin1') === 'RIFF' &&
      b.subarray(8, 12).toString('latin1') === 'WEBP',
  },
];

/** The image type the bytes themselves show; the name and the declared type are not trusted. */
export function sniffImageType(bytes: Buffer): string | undefined {
  return imageSignatures.find((signature) => signature.test(bytes))?.type;
}

interface UploadedFile {
  fileName: string;
  bytes: Buffer;
}

/** A parsed multipart body; the request log shows its parts' sizes, never their bytes. */
class UploadedForm {
  constructor(readonly files: Map<string, UploadedFile>) {}

  toJSON() {
    return Object.fromEntries(
      [...this.files].map(([name, file]) => [
        name,
        { fileName: file.fileName, size: file.bytes.length },
      ]),
    );
  }
}

async function parseMultipart(contentType: string, body: Buffer): Promise<UploadedForm> {
  let form: FormData;
  try {
    form = await new Response(Uint8Array.from(body), {
      headers: { 'content-type': contentType },
    }).formData();
  } catch {
    throw badRequest('The upload is not valid multipart form data');
  }
  const files = new Map<string, UploadedFile>();
  for (const [name, value] of form) {
    if (typeof value !== 'string') {
      files.set(name, { fileName: value.name, bytes: Buffer.from(await value.arrayBuffer()) });
    }
  }
  return new UploadedForm(files);
}

function uploadUrl(request: { protocol: string; host: string }, id: string): string {
  return `${request.protocol}://${request.host}/api/v1/uploads/${id}`;
}

/** Storing an image (signed in). */
export const uploadRoutes: Routes = (app, state) => {
  void app.register(async (scope: FastifyInstance) => {
    scope.addContentTypeParser(
      'multipart/form-data',
      { parseAs: 'buffer', bodyLimit: uploadBodyLimit },
      async (request: FastifyRequest, body: Buffer) =>
        parseMultipart(String(request.headers['content-type']), body),
    );

    scope.post('/upload/image', { bodyLimit: uploadBodyLimit }, async (request, reply) => {
      const { business } = actorOf(request);
      if (!(request.body instanceof UploadedForm)) {
        throw new ServiceError(415, 'Send the image as multipart/form-data');
      }
      const file = request.body.files.get('image');
      if (!file || file.bytes.length === 0) throw badRequest('image is required');
      if (file.bytes.length > maxImageBytes) {
        throw new ServiceError(413, 'The image is larger than 2 MB.');
      }
      const contentType = sniffImageType(file.bytes);
      if (!contentType) {
        throw new ServiceError(415, 'Only PNG, JPEG, GIF or WebP images can be uploaded.');
      }
      const upload: UploadRecord = state.db.uploads.insert({
        _id: state.db.ids.next(),
        businessId: business._id,
        contentType,
        bytes: file.bytes,
        fileName: file.fileName,
        createdAt: state.nowIso(),
      });
      reply.code(201);
      return { message: 'Image uploaded', data: { fileUrl: uploadUrl(request, upload._id) } };
    });
  });
};

/** Serving stored images: open, as documents and receipts show them without a token. */
export const uploadedFileRoutes: Routes = (app, state) => {
  app.get<IdParams>('/uploads/:id', async (request, reply) => {
    const upload = state.db.uploads.get(request.params.id);
    if (!upload) throw notFound('File not found');
    return reply
      .type(upload.contentType)
      .header('x-content-type-options', 'nosniff')
      .header('cache-control', 'public, max-age=31536000, immutable')
      .send(upload.bytes);
  });
};
