import { uploadHandlers } from '../../test/msw/handlers/uploads';
import { server, startMockService } from '../../test/msw/server';

import { UploadApi } from './upload-api';

startMockService();

describe('UploadApi', () => {
  it('posts the file as the single part "image" of a multipart body with its boundary', async () => {
    const { received, handlers } = uploadHandlers();
    server.use(...handlers);
    const file = new File([new Uint8Array([137, 80, 78, 71])], 'logo.png', { type: 'image/png' });

    const answer = await UploadApi.uploadImage(file);

    expect(answer.data?.fileUrl).toBe('https://files.test/1.png');
    const [upload] = received;
    expect(upload?.contentType).toMatch(/^multipart\/form-data; boundary=\S+$/);
    expect(upload?.fieldNames).toEqual(['image']);
    expect(upload?.file).toMatchObject({ name: 'logo.png', type: 'image/png' });
    expect([...new Uint8Array((await upload?.file?.arrayBuffer()) ?? [])]).toEqual([
      137, 80, 78, 71,
    ]);
  });
});
