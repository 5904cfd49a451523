import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { deferred } from '../../test/answers';

import { ConfirmDeleteDialog } from './ConfirmDeleteDialog';

describe('ConfirmDeleteDialog', () => {
  it('shows the default title and message', () => {
    render(<ConfirmDeleteDialog open onClose={() => {}} onConfirm={async () => {}} />);
    expect(screen.getByRole('dialog', { name: 'Delete item' })).toBeInTheDocument();
    expect(
      screen.getByText('This action cannot be undone. Are you sure you want to continue?'),
    ).toBeInTheDocument();
  });

  it('cancels without deleting', async () => {
    const onClose = vi.fn();
    const onConfirm = vi.fn(async () => {});
    render(<ConfirmDeleteDialog open onClose={onClose} onConfirm={onConfirm} />);
    await userEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(onConfirm).not.toHaveBeenCalled();
  });

  it('is inert while deleting and closes once the deletion succeeds', async () => {
    const pending = deferred<void>();
    const onClose = vi.fn();
    render(<ConfirmDeleteDialog open onClose={onClose} onConfirm={() => pending.promise} />);

    await userEvent.click(screen.getByRole('button', { name: 'Delete' }));
    const busy = screen.getByRole('button', { name: 'Deleting…' });
    expect(busy).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Cancel' })).toBeDisabled();
    fireEvent.mouseDown(screen.getByRole('dialog').parentElement!);
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    expect(onClose).not.toHaveBeenCalled();

    pending.resolve();
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
  });

  it('stays open and usable when the deletion fails', async () => {
    const pending = deferred<void>();
    const onClose = vi.fn();
    render(<ConfirmDeleteDialog open onClose={onClose} onConfirm={() => pending.promise} />);

    await userEvent.click(screen.getByRole('button', { name: 'Delete' }));
    pending.reject(new Error('Request failed (500). Please try again.'));

    const retry = await screen.findByRole('button', { name: 'Delete' });
    expect(retry).toBeEnabled();
    expect(screen.getByRole('button', { name: 'Cancel' })).toBeEnabled();
    expect(onClose).not.toHaveBeenCalled();
  });
});
