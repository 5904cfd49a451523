import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { PageSizeSelect } from './PageSizeSelect';

const choices = () =>
  screen.getAllByRole('option').map((option) => (option as HTMLOptionElement).value);

describe('the rows-per-page select', () => {
  it('offers the sizes and hands over the one chosen as a number', async () => {
    const onChange = vi.fn();
    render(<PageSizeSelect value={20} sizes={[10, 20, 50]} onChange={onChange} />);
    expect(choices()).toEqual(['10', '20', '50']);
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Rows per page' }), '50');
    expect(onChange).toHaveBeenCalledWith(50);
  });

  it('offers a size the service chose after the usual ones', () => {
    render(<PageSizeSelect value={25} sizes={[10, 20, 50]} onChange={() => {}} />);
    expect(choices()).toEqual(['10', '20', '50', '25']);
    expect(screen.getByRole('combobox', { name: 'Rows per page' })).toHaveValue('25');
  });
});
