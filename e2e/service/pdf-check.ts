// Checks that bytes are a PDF a reader can open: the header, a cross-reference table whose every
// offset points at its object, a trailer naming the root, and the end marker. Returns what is
// wrong (nothing for a sound document) and the number of pages.

export function pdfCheck(bytes: Uint8Array): { problems: string[]; pages: number } {
  const text = new TextDecoder('latin1').decode(bytes);
  const problems: string[] = [];
  if (!text.startsWith('%PDF-1.')) problems.push('no %PDF-1.x header');
  if (!/%%EOF\s*$/.test(text)) problems.push('no %%EOF at the end');
  const startxref = /startxref\s+(\d+)\s+%%EOF\s*$/.exec(text);
  const xrefAt = startxref ? Number(startxref[1]) : -1;
  if (!text.startsWith('xref', xrefAt)) problems.push('startxref does not point at the xref table');
  const table = /^xref\s+0 (\d+)\s+((?:\d{10} \d{5} [fn] ?\s+)+)/m.exec(
    text.slice(Math.max(0, xrefAt)),
  );
  if (!table) {
    problems.push('no readable xref table');
  } else {
    const entries = table[2]?.trim().split(/\s*\n\s*/) ?? [];
    if (entries.length !== Number(table[1])) problems.push('xref entry count is wrong');
    entries.forEach((entry, id) => {
      if (id === 0 || !entry.endsWith('n')) return;
      const offset = Number(entry.slice(0, 10));
      if (!text.startsWith(`${id} 0 obj`, offset))
        problems.push(`object ${id} is not at ${offset}`);
    });
  }
  if (!/trailer\s*<<[^>]*\/Root \d+ 0 R/.test(text)) problems.push('no trailer with a root');
  const pages = (text.match(/\/Type \/Page\b(?!s)/g) ?? []).length;
  return { problems, pages };
}
