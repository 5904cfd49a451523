import { invokeNative } from './invoke-native';

afterEach(() => {
  delete window.__NORVANE_BRIDGE__;
});

describe('invokeNative', () => {
  it('hands the command, its arguments and options to the host and gives back its answer', async () => {
    const invoke = vi.fn().mockResolvedValue('stored value');
    window.__NORVANE_BRIDGE__ = { invoke };

    await expect(invokeNative('secure_get', { key: 'access_token' })).resolves.toBe('stored value');
    await invokeNative('secure_delete');
    expect(invoke.mock.calls).toEqual([
      ['secure_get', { key: 'access_token' }, {}],
      ['secure_delete', {}, {}],
    ]);
  });

  it.each([
    ['an Error', new Error('Cannot create an item in a locked collection')],
    ['a text', 'Cannot create an item in a locked collection'],
  ])('rejects with the host error text when the host rejects with %s', async (_case, reason) => {
    window.__NORVANE_BRIDGE__ = { invoke: () => Promise.reject(reason) };
    await expect(invokeNative('secure_set', { key: 'k', value: 'v' })).rejects.toThrow(
      new Error('Cannot create an item in a locked collection'),
    );
  });

  it('rejects clearly when the page has no host bridge', async () => {
    await expect(invokeNative('secure_get', { key: 'k' })).rejects.toThrow(
      'Native command "secure_get" is unavailable: no host bridge on this page',
    );
  });
});
