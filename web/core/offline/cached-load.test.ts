import { scriptService, type ScriptedAnswer } from '../../test/msw/scripted-service';
import { startMockService } from '../../test/msw/server';
import { ApiClient } from '../api/api-client';

import { loadCached, type CacheFallback } from './cached-load';
import { readCache, writeCache } from './response-cache';

startMockService();

const fetchList = async () => (await ApiClient.get<unknown>('/expenses')).data;

beforeEach(() => localStorage.clear());

describe('loadCached', () => {
  it('keeps a fresh answer under its key', async () => {
    scriptService(() => ({ status: 200, body: { data: [{ _id: 'e1' }] } }));
    const answer = await loadCached('expenses::::1:20', fetchList);
    expect(answer).toEqual({ body: { data: [{ _id: 'e1' }] }, fromCache: false });
    expect(readCache('expenses::::1:20')?.data).toEqual({ data: [{ _id: 'e1' }] });
  });

  it.each<[string, ScriptedAnswer, CacheFallback, 'cache' | 'rethrow']>([
    ['no answer', 'no-answer', 'no-answer', 'cache'],
    ['an answered failure', 500, 'no-answer', 'rethrow'],
    ['an answered failure, any failure allowed', 500, 'any-failure', 'cache'],
  ])('after %s: %s', async (_case, answer, fallback, expected) => {
    writeCache('k', { data: ['kept'] });
    scriptService(() => answer);
    const load = loadCached('k', fetchList, fallback);
    if (expected === 'cache') {
      await expect(load).resolves.toMatchObject({ body: { data: ['kept'] }, fromCache: true });
    } else {
      await expect(load).rejects.toMatchObject({ response: { status: 500 } });
    }
  });

  it('leaves the kept answer alone when a fresh one is not to be kept', async () => {
    writeCache('k', ['everything']);
    scriptService(() => ({ status: 200, body: ['a filtered few'] }));
    const answer = await loadCached('k', fetchList, 'any-failure', { keep: () => false });
    expect(answer).toEqual({ body: ['a filtered few'], fromCache: false });
    expect(readCache('k')?.data).toEqual(['everything']);
  });

  it('rethrows the failure when nothing is kept for the key', async () => {
    writeCache('another', { data: ['other query'] });
    scriptService(() => 'no-answer');
    await expect(loadCached('k', fetchList)).rejects.toThrow();
  });
});
