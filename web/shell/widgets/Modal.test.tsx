import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { Modal } from './Modal';

describe('Modal', () => {
  it('draws nothing while closed', () => {
    render(
      <Modal open={false} title="Edit">
        body
      </Modal>,
    );
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  });

  it('is a modal dialog named by its title', () => {
    render(
      <Modal open title="Edit customer" footer={<button>Save</button>}>
        body
      </Modal>,
    );
    const dialog = screen.getByRole('dialog', { name: 'Edit customer' });
    expect(dialog).toHaveAttribute('aria-modal', 'true');
    expect(dialog).toHaveStyle({ width: '600px' });
    expect(screen.getByRole('button', { name: 'Save' })).toBeInTheDocument();
  });

  it('closes on a press on the backdrop but not on a press that starts inside the dialog', () => {
    const onClose = vi.fn();
    render(
      <Modal open onClose={onClose} title="Edit">
        <p>inside</p>
      </Modal>,
    );
    const dialog = screen.getByRole('dialog');
    const backdrop = dialog.parentElement!;

    fireEvent.mouseDown(screen.getByText('inside'));
    fireEvent.mouseUp(backdrop);
    fireEvent.click(backdrop);
    expect(onClose).not.toHaveBeenCalled();

    fireEvent.mouseDown(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('stays open on Escape, wherever the focus is', async () => {
    const user = userEvent.setup();
    const onClose = vi.fn();
    render(
      <Modal open onClose={onClose} title="Edit">
        <input aria-label="Name" />
      </Modal>,
    );
    await user.keyboard('{Escape}');
    await user.click(screen.getByLabelText('Name'));
    await user.keyboard('{Escape}');
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole('dialog')).toBeInTheDocument();
  });

  it('takes the focus when it opens, keeps Tab inside and gives the focus back when it closes', async () => {
    const user = userEvent.setup();
    function Host({ open }: { open: boolean }) {
      return (
        <>
          <button>Opener</button>
          <Modal open={open} title="Edit" footer={<button>Save</button>}>
            <input aria-label="Name" />
          </Modal>
        </>
      );
    }
    const { rerender } = render(<Host open={false} />);
    screen.getByRole('button', { name: 'Opener' }).focus();

    rerender(<Host open />);
    expect(screen.getByRole('dialog')).toHaveFocus();
    await user.tab();
    expect(screen.getByLabelText('Name')).toHaveFocus();
    await user.tab();
    expect(screen.getByRole('button', { name: 'Save' })).toHaveFocus();
    await user.tab();
    expect(screen.getByLabelText('Name')).toHaveFocus();

    rerender(<Host open={false} />);
    expect(screen.getByRole('button', { name: 'Opener' })).toHaveFocus();
  });
});
