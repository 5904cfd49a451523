import {
  defaultTabTitle,
  detailPageId,
  detailPrefixes,
  detailPrefixOf,
  pageIdOf,
  type PageId,
  type TabId,
} from './page-ids';

describe('tab ids', () => {
  it.each(detailPrefixes)('reads %s back from the detail id it makes', (prefix) => {
    const id = detailPageId(prefix, 'r:1');
    expect(id).toBe(`${prefix}r:1`);
    expect(detailPrefixOf(id)).toBe(prefix);
    expect(pageIdOf(id)).toBeUndefined();
  });

  it.each([
    ['pos', 'pos', 'POS'],
    ['fashion_pos', 'fashion_pos', 'fashion_pos'],
    ['toString', undefined, 'toString'],
    ['no_such_page', undefined, 'no_such_page'],
  ])('takes %s for the page %s, titled "%s"', (id, page, title) => {
    expect(pageIdOf(id)).toBe(page);
    expect(detailPrefixOf(id)).toBeUndefined();
    expect(defaultTabTitle(id)).toBe(title);
  });

  it('fails the type check on a misspelt page id or detail prefix', () => {
    // tsc reads the tests too: each marked line is an error it must report.
    // @ts-expect-error no page has this id
    const page: PageId = 'dashbord';
    // @ts-expect-error a detail tab needs a prefix of its own
    const tab: TabId = 'sales_detail:42';
    // @ts-expect-error not a detail prefix
    const made = detailPageId('sale_details:', '42');
    expect([page, tab, made]).toHaveLength(3);
  });
});
