import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { PageSteps } from './PageSteps';

describe('Prev and Next', () => {
  it.each([
    [1, 1, true, true],
    [1, 3, true, false],
    [2, 3, false, false],
    [3, 3, false, true],
  ])('on page %i of %i: Prev disabled %s, Next disabled %s', (page, lastPage, atStart, atEnd) => {
    render(<PageSteps page={page} lastPage={lastPage} onPageChange={() => {}} />);
    expect(screen.getByRole('button', { name: 'Prev' }).hasAttribute('disabled')).toBe(atStart);
    expect(screen.getByRole('button', { name: 'Next' }).hasAttribute('disabled')).toBe(atEnd);
    expect(screen.getByText(`Page ${page} of ${lastPage}`)).toBeInTheDocument();
  });

  it('move from the page asked for while the page shown still lags behind it', async () => {
    const onPageChange = vi.fn();
    render(<PageSteps page={3} shownPage={2} lastPage={5} onPageChange={onPageChange} />);
    expect(screen.getByText('Page 2 of 5')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Next' }));
    await userEvent.click(screen.getByRole('button', { name: 'Prev' }));
    expect(onPageChange.mock.calls).toEqual([[4], [2]]);
  });
});
