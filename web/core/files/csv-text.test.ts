import { csvText, type CsvCell } from './csv-text';

/** Reads CSV back as RFC 4180 writes it: the cells of each record, quotes undone. */
function readCsv(text: string): string[][] {
  const records: string[][] = [];
  let record: string[] = [];
  let cell = '';
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const char = text[i];
    const next = text[i + 1];
    if (quoted && char === '"' && next === '"') {
      cell += '"';
      i++;
    } else if (char === '"') {
      quoted = !quoted;
    } else if (!quoted && char === ',') {
      record.push(cell);
      cell = '';
    } else if (!quoted && char === '\r' && next === '\n') {
      records.push([...record, cell]);
      record = [];
      cell = '';
      i++;
    } else {
      cell += char;
    }
  }
  return records;
}

describe('csvText', () => {
  it.each<[string, CsvCell, string]>([
    ['a phone number in international form', '+2348012345678', '+2348012345678'],
    ['a phone number with blanks', '+234 803 000 0001', '+234 803 000 0001'],
    ['a negative figure', '-2', '-2'],
    ['a signed figure with decimals', '-1500.50', '-1500.50'],
    ['a plain word', 'plain', 'plain'],
    ['commas, quotes and a line break', 'say "hi", then\r\nleave', 'say "hi", then\r\nleave'],
    ['a number', -250, '-250'],
    ['zero', 0, '0'],
    ['nothing', null, ''],
    ['a formula', '=SUM(A1:A9)', "'=SUM(A1:A9)"],
    ['a sum that a sign starts', '+1+1', "'+1+1"],
    ['a command after a minus', '-2+3*cmd|x', "'-2+3*cmd|x"],
    ['a formula after a plus', '+HYPERLINK("http://x")', `'+HYPERLINK("http://x")`],
    ['an at-sign function', '@SUM(1+1)', "'@SUM(1+1)"],
    ['a lone sign', '-', "'-"],
    ['a leading tab', '\tx', "'\tx"],
    ['a leading carriage return', '\r=1', "'\r=1"],
  ])('writes %s so that it reads back as it should', (_case, cell, readBack) => {
    const text = csvText([[cell, 'next']]);
    expect(readCsv(text)).toEqual([[readBack, 'next']]);
  });

  it('writes CRLF between records and after the last', () => {
    expect(
      csvText([
        ['a', 1],
        ['b', 2],
      ]),
    ).toBe('a,1\r\nb,2\r\n');
  });
});
