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

  it('draws a message raised twice once, until a click takes every copy away', async () => {
    render(<ToastView />);
    act(() => {
      toast.error('Insufficient stock for Peak Milk');
      toast.error('Insufficient stock for Peak Milk');
      toast.success('Insufficient stock for Peak Milk');
    });
    expect(screen.getAllByRole('button').map((button) => button.textContent)).toEqual([
      'Insufficient stock for Peak Milk',
      'Insufficient stock for Peak Milk',
    ]);
    await userEvent.click(screen.getAllByRole('button')[0] as HTMLElement);
    expect(useToastStore.getState().toasts.map((entry) => entry.type)).toEqual(['success']);
  });

  it('leaves out the message its screen shows in a box of its own', () => {
    render(<ToastView except="Invalid email or password" />);
    act(() => {
      toast.error('Invalid email or password');
      toast.error('Session expired — please log in again.');
    });
    expect(screen.getAllByRole('button').map((button) => button.textContent)).toEqual([
      'Session expired — please log in again.',
    ]);
  });
});
