import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';

import { longestSearchText } from '../../core/api/request-bounds';

import { searchCutNote, SearchInput } from './SearchInput';

function Search({ onSearch }: { onSearch: (text: string) => void }) {
  const [text, setText] = useState('');
  return (
    <SearchInput
      aria-label="Search"
      value={text}
      onChange={(typed) => {
        setText(typed);
        onSearch(typed);
      }}
    />
  );
}

describe('SearchInput', () => {
  it('cuts a paste to what the service takes and says so, until the text is short again', async () => {
    const user = userEvent.setup();
    const searched: string[] = [];
    render(<Search onSearch={(text) => searched.push(text)} />);
    const field = screen.getByRole('textbox', { name: 'Search' });

    await user.click(field);
    await user.paste('x'.repeat(100 * 1024));
    expect(field).toHaveValue('x'.repeat(longestSearchText));
    expect(searched.at(-1)).toHaveLength(longestSearchText);
    expect(screen.getByRole('status')).toHaveTextContent(searchCutNote);

    await user.clear(field);
    await user.type(field, 'rice');
    expect(searched.at(-1)).toBe('rice');
    expect(screen.queryByRole('status')).not.toBeInTheDocument();
  });
});
