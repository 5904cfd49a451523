import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { FormDialogButtons } from './FormDialogButtons';
import { Modal } from './Modal';

function renderDialog(props: { busy?: boolean; disabled?: boolean } = {}) {
  const onSubmit = vi.fn((event: { preventDefault: () => void }) => event.preventDefault());
  const onCancel = vi.fn();
  render(
    <Modal
      open
      title="Edit"
      footer={
        <FormDialogButtons
          formId="edit-form"
          busy={props.busy ?? false}
          disabled={props.disabled}
          submitLabel="Save"
          busyLabel="Saving…"
          onCancel={onCancel}
        />
      }
    >
      <form id="edit-form" onSubmit={onSubmit} />
    </Modal>,
  );
  return { onSubmit, onCancel };
}

describe('the buttons of a form dialog', () => {
  it('submit the form they stand outside of, or cancel', async () => {
    const { onSubmit, onCancel } = renderDialog();
    await userEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(onSubmit).toHaveBeenCalledTimes(1);
    await userEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(onCancel).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['while the form is sent', { busy: true }, 'Saving…', true],
    ['until the form may be sent', { disabled: true }, 'Save', false],
  ])('wait %s', (_case, props, label, cancelWaits) => {
    renderDialog(props);
    expect(screen.getByRole('button', { name: label })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Cancel' }).hasAttribute('disabled')).toBe(
      cancelWaits,
    );
  });
});
