import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { daysInMonth } from '../../core/dates/calendar-day';

import { DateRangeFilter } from './DateRangeFilter';
import { periodFor, emptyDateFilterValues } from './date-period';

describe('periodFor', () => {
  const values = {
    ...emptyDateFilterValues,
    date: '2024-03-07',
    rangeStart: '2024-05-10',
    rangeEnd: '2024-05-01',
    month: '2024-02',
    monthStart: '2023-11',
    monthEnd: '2024-02',
  };
  it.each([
    ['all', {}],
    ['date', { startDate: '2024-03-07', endDate: '2024-03-07' }],
    // kept in the order typed: no check that the start comes first
    ['range', { startDate: '2024-05-10', endDate: '2024-05-01' }],
    ['month', { startDate: '2024-02-01', endDate: '2024-02-29' }],
    ['monthRange', { startDate: '2023-11-01', endDate: '2024-02-29' }],
  ] as const)('mode %s gives %j', (mode, expected) => {
    expect(periodFor(mode, values)).toEqual(expected);
  });

  it('gives no period while a mode is only half filled', () => {
    expect(periodFor('range', { ...emptyDateFilterValues, rangeStart: '2024-05-10' })).toEqual({});
    expect(periodFor('monthRange', { ...emptyDateFilterValues, monthEnd: '2024-02' })).toEqual({});
    expect(periodFor('month', { ...emptyDateFilterValues, month: '2024-13' })).toEqual({});
  });

  it('follows the calendar for the last day of a month', () => {
    expect([daysInMonth(2023, 2), daysInMonth(2024, 2), daysInMonth(1900, 2)]).toEqual([
      28, 29, 28,
    ]);
    expect(daysInMonth(2024, 12)).toBe(31);
  });
});

describe('DateRangeFilter', () => {
  it('reports the empty period when it appears', () => {
    const onChange = vi.fn();
    render(<DateRangeFilter onChange={onChange} />);
    expect(onChange).toHaveBeenCalledTimes(1);
    expect(onChange).toHaveBeenLastCalledWith({});
  });

  it('shows only the inputs of the chosen mode and reports each change', async () => {
    const onChange = vi.fn();
    render(<DateRangeFilter onChange={onChange} />);
    const mode = screen.getByRole('combobox', { name: 'Period' });

    await userEvent.selectOptions(mode, 'month');
    expect(screen.queryByLabelText('Start date')).not.toBeInTheDocument();
    fireEvent.change(screen.getByLabelText('Month'), { target: { value: '2024-02' } });
    await waitFor(() =>
      expect(onChange).toHaveBeenLastCalledWith({ startDate: '2024-02-01', endDate: '2024-02-29' }),
    );

    await userEvent.selectOptions(mode, 'range');
    expect(screen.getByText('to')).toBeInTheDocument();
    fireEvent.change(screen.getByLabelText('Start date'), { target: { value: '2024-01-05' } });
    expect(onChange).toHaveBeenLastCalledWith({});
    fireEvent.change(screen.getByLabelText('End date'), { target: { value: '2024-01-09' } });
    await waitFor(() =>
      expect(onChange).toHaveBeenLastCalledWith({ startDate: '2024-01-05', endDate: '2024-01-09' }),
    );
  });

  it('reports a typed date once, when it is whole and has stood a moment', async () => {
    const onChange = vi.fn();
    render(<DateRangeFilter onChange={onChange} />);
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Period' }), 'date');
    const field = screen.getByLabelText('Date');
    onChange.mockClear();

    // What a date field holds at each key of a year typed into it, the day and month filled.
    vi.useFakeTimers();
    for (const value of ['0002-03-07', '0020-03-07', '0202-03-07', '2026-03-01', '2026-03-07']) {
      fireEvent.change(field, { target: { value } });
      act(() => vi.advanceTimersByTime(100));
    }
    expect(onChange).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(200));
    vi.useRealTimers();
    expect(onChange.mock.calls).toEqual([[{ startDate: '2026-03-07', endDate: '2026-03-07' }]]);
  });

  it('restores the period of a mode when the user comes back to it', async () => {
    const onChange = vi.fn();
    render(<DateRangeFilter onChange={onChange} />);
    const mode = screen.getByRole('combobox', { name: 'Period' });

    await userEvent.selectOptions(mode, 'date');
    fireEvent.change(screen.getByLabelText('Date'), { target: { value: '2024-03-07' } });
    await userEvent.selectOptions(mode, 'all');
    expect(onChange).toHaveBeenLastCalledWith({});
    await userEvent.selectOptions(mode, 'date');
    expect(screen.getByLabelText('Date')).toHaveValue('2024-03-07');
    expect(onChange).toHaveBeenLastCalledWith({ startDate: '2024-03-07', endDate: '2024-03-07' });
  });
});
