// Test-only: reads the first sheet of an exported workbook back as rows of values.
import { strFromU8, unzipSync } from 'fflate';

export interface ReadWorkbook {
  sheetNames: string[];
  /** Text cells as text, number cells as numbers; a formula anywhere fails the read. */
  rows: (string | number | null)[][];
}

const unescapeXml = (text: string) =>
  text
    .replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>')
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&amp;/g, '&');

function columnIndex(letters: string): number {
  return [...letters].reduce((n, letter) => n * 26 + letter.charCodeAt(0) - 64, 0) - 1;
}

export function readWorkbook(bytes: Uint8Array): ReadWorkbook {
  const files = unzipSync(bytes);
  const text = (path: string) => (files[path] ? strFromU8(files[path]) : '');
  const sheetNames = [...text('xl/workbook.xml').matchAll(/<sheet [^>]*name="([^"]*)"/g)].map((m) =>
    unescapeXml(m[1] ?? ''),
  );
  const sheet = text('xl/worksheets/sheet1.xml');
  if (sheet.includes('<f>') || sheet.includes('<f ')) throw new Error('the sheet holds a formula');
  const shared = [...text('xl/sharedStrings.xml').matchAll(/<si>(.*?)<\/si>/gs)].map((m) =>
    unescapeXml((m[1] ?? '').replace(/<[^>]+>/g, '')),
  );
  const rows = [...sheet.matchAll(/<row[^>]*>(.*?)<\/row>/gs)].map((row) => {
    const values: (string | number | null)[] = [];
    for (const cell of (row[1] ?? '').matchAll(/<c r="([A-Z]+)\d+"([^>]*?)(?:\/>|>(.*?)<\/c>)/gs)) {
      const [, letters = 'A', attributes = '', inner = ''] = cell;
      const value = /<v>([^<]*)<\/v>/.exec(inner)?.[1];
      const inline = /<t[^>]*>(.*?)<\/t>/s.exec(inner)?.[1];
      values[columnIndex(letters)] = attributes.includes('t="inlineStr"')
        ? unescapeXml(inline ?? '')
        : attributes.includes('t="s"')
          ? (shared[Number(value)] ?? '')
          : value === undefined
            ? null
            : Number(value);
    }
    return Array.from(values, (value) => value ?? null);
  });
  return { sheetNames, rows };
}
