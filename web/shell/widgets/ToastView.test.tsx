import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { toast, useToastStore } from '../../core/toast/toast-store';

import { ToastView } from './ToastView';

beforeEach(() => {
  useToastStore.setState({ toasts: [] });
});

describe('ToastView', () => {
  it('draws nothing without toasts', () => {
    const { container } = render(<ToastView />);
    expect(container).toBeEmptyDOMElement();
  });

  it('stacks toasts in order of arrival and removes one on a click', async () => {
    render(<ToastView />);
    act(() => {
      toast.success('Sale completed.');
      toast.error('Network error — check your connection and try again.');
    });
    const shown = screen.getAllByRole('button').map((button) => button.textContent);
    expect(shown).toEqual([
      'Sale completed.',
      'Network error — check your connection and try again.',
    ]);
    await userEvent.click(screen.getByRole('button', { name: 'Sale completed.' }));
    expect(screen.queryByText('Sale completed.')).not.toBeInTheDocument();
    expect(useToastStore.getState().toasts).toHaveLength(1);
  });
});
