export interface BusinessProfile {
  website?: string;
  contactEmail?: string;
  contactPhone?: string;
  /** Address of the uploaded image, or empty. */
  logo?: string;
  ownerSignature?: string;
  brandColors?: string[];
}

export const defaultBrandColors: readonly [string, string, string] = [
  '#1950A0',
  '#1E40AF',
  '#3B82F6',
];

const colourPattern = /^#[0-9a-fA-F]{6}$/;

/** The three brand colours; anything but exactly three well-formed colours reads as the defaults. */
export function readBrandColors(
  profile: Pick<BusinessProfile, 'brandColors'> | null | undefined,
): [string, string, string] {
  const colours = profile?.brandColors;
  if (
    Array.isArray(colours) &&
    colours.length === 3 &&
    colours.every((c) => typeof c === 'string' && colourPattern.test(c))
  ) {
    return [colours[0]!, colours[1]!, colours[2]!];
  }
  return [...defaultBrandColors];
}
