import { inviteLink, referralTerms } from './referral-terms';

describe('referralTerms', () => {
  it.each([
    [
      'active configurations',
      [
        { referralType: 'AGG_INVITE_BO', isActive: true, percentage: 30 },
        { referralType: 'AGGREGATOR_INVITE_BONUS', isActive: true, fixedAmount: 5000 },
      ],
      { commissionRate: 30, aggregatorBonus: 5000 },
    ],
    [
      'inactive configurations',
      [
        { referralType: 'AGG_INVITE_BO', isActive: false, percentage: 30 },
        { referralType: 'AGGREGATOR_INVITE_BONUS', isActive: false, fixedAmount: 5000 },
      ],
      { commissionRate: 25, aggregatorBonus: 2000 },
    ],
    [
      'an active one whose figure is 0, before another active one',
      [
        { referralType: 'AGG_INVITE_BO', isActive: true, percentage: 0 },
        { referralType: 'AGG_INVITE_BO', isActive: true, percentage: 40 },
      ],
      { commissionRate: 25, aggregatorBonus: 2000 },
    ],
    [
      'an inactive one before an active one',
      [
        { referralType: 'AGG_INVITE_BO', isActive: false, percentage: 10 },
        { referralType: 'AGG_INVITE_BO', isActive: true, percentage: 40 },
      ],
      { commissionRate: 40, aggregatorBonus: 2000 },
    ],
    ['no configurations', [], { commissionRate: 25, aggregatorBonus: 2000 }],
  ])('%s', (_case, configs, terms) => {
    expect(referralTerms(configs)).toEqual(terms);
  });
});

describe('inviteLink', () => {
  it.each([
    ['business', 'ADEBAYO25', 'https://site.test/register?ref=ADEBAYO25'],
    ['aggregator', 'ADEBAYO25', 'https://site.test/aggregator/register?ref=ADEBAYO25'],
    // A code can never add parameters or a fragment of its own to the link.
    ['business', 'A B&admin=1#x', 'https://site.test/register?ref=A%20B%26admin%3D1%23x'],
    ['business', '', 'https://site.test/register?ref='],
  ] as const)('a %s invite with the code %j', (kind, code, link) => {
    expect(inviteLink('https://site.test', kind, code)).toBe(link);
  });
});
