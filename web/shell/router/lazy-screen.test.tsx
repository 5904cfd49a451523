import { render, screen } from '@testing-library/react';

import { ScreenBoundary } from './ScreenBoundary';
import { lazyScreen } from './lazy-screen';

describe('lazyScreen', () => {
  it('fetches the module once per opening, anew when opened again after a failed load', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const load = vi
      .fn<() => Promise<() => string>>()
      .mockRejectedValueOnce(new Error('chunk failed'))
      .mockResolvedValue(() => 'the screen');
    const Screen = lazyScreen(load);
    const open = () =>
      render(
        <ScreenBoundary>
          <Screen />
        </ScreenBoundary>,
      );

    const first = open();
    expect(await screen.findByRole('alert')).toHaveTextContent('This page could not be shown.');
    expect(load).toHaveBeenCalledTimes(1);
    first.unmount();

    open();
    expect(await screen.findByText('the screen')).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(2);
  });
});
