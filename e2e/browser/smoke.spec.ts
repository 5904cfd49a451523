import { expect, test } from './fixtures';

test('the built front end loads into its root element', async ({ page }) => {
  await page.goto('/');
  await expect(page.locator('#root')).toBeAttached();
});

test('the page reaches the stand-in service and the fake host', async ({
  page,
  service,
  bridge,
}) => {
  await page.goto('/');
  const demo = service.state.settings.demo.owner;
  // Any service address the build names is answered by this worker's stand-in.
  const status = await page.evaluate(async (account) => {
    const response = await fetch('http://127.0.0.1:9/api/v1/auth/login', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(account),
    });
    return response.status;
  }, demo);
  expect(status).toBe(200);

  const stored = await page.evaluate(async () => {
    const bridge = (
      window as { __NORVANE_BRIDGE__?: { invoke(c: string, a: object): Promise<unknown> } }
    ).__NORVANE_BRIDGE__;
    if (!bridge) throw new Error('no bridge on the page');
    await bridge.invoke('secure_set', { key: 'access_token', value: 'abc' });
    const value = await bridge.invoke('secure_get', { key: 'access_token' });
    const refused = await bridge.invoke('open_door', {}).catch((error: Error) => error.message);
    return { value, refused };
  });
  expect(stored).toEqual({ value: 'abc', refused: 'Command open_door not found' });
  expect(bridge.store.get('access_token')).toBe('abc');
});
