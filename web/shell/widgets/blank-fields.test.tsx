import { fireEvent, render, screen } from '@testing-library/react';

import { blankFieldMessage, refuseBlankRequiredFields } from './blank-fields';

function renderForm(onSubmit: () => void) {
  render(
    <form
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      <input aria-label="Client" required />
      <textarea aria-label="Notes" />
      <input aria-label="Password" type="password" required />
      <button type="submit">Save</button>
    </form>,
  );
}

describe('refuseBlankRequiredFields', () => {
  it.each([
    { name: 'refuses a required box of spaces', client: '   ', password: 'x', sent: false },
    { name: 'refuses tabs and line breaks', client: '\t \n', password: 'x', sent: false },
    { name: 'takes a word between spaces', client: ' Ada ', password: 'x', sent: true },
    { name: 'takes a password of spaces', client: 'Ada', password: '   ', sent: true },
  ])('$name', (row) => {
    const stop = refuseBlankRequiredFields();
    const onSubmit = vi.fn();
    renderForm(onSubmit);
    fireEvent.input(screen.getByLabelText('Client'), { target: { value: row.client } });
    fireEvent.input(screen.getByLabelText('Password'), { target: { value: row.password } });
    fireEvent.submit(screen.getByRole('button', { name: 'Save' }).closest('form')!);
    expect(onSubmit).toHaveBeenCalledTimes(row.sent ? 1 : 0);
    const client = screen.getByLabelText<HTMLInputElement>('Client');
    expect(client.validationMessage).toBe(row.sent ? '' : blankFieldMessage);
    stop();
  });

  it('lets the form through once the box holds a word', () => {
    const stop = refuseBlankRequiredFields();
    const onSubmit = vi.fn();
    renderForm(onSubmit);
    const form = screen.getByRole('button', { name: 'Save' }).closest('form')!;
    fireEvent.input(screen.getByLabelText('Client'), { target: { value: '  ' } });
    fireEvent.submit(form);
    fireEvent.input(screen.getByLabelText('Client'), { target: { value: 'Ada' } });
    expect(screen.getByLabelText<HTMLInputElement>('Client').validationMessage).toBe('');
    fireEvent.submit(form);
    expect(onSubmit).toHaveBeenCalledTimes(1);
    stop();
  });
});
