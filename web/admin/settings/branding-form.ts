import { readBrandColors, type BusinessProfile } from '../../core/records/business-profile';
import { firstText } from '../../core/records/readers';

/** The six branding fields of the business profile, as the form holds them. */
export interface BrandingForm {
  website: string;
  contactEmail: string;
  contactPhone: string;
  logo: string;
  ownerSignature: string;
  brandColors: [string, string, string];
}

export type BrandingImage = 'logo' | 'ownerSignature';

export function brandingFormOf(profile: BusinessProfile | null | undefined): BrandingForm {
  return {
    website: firstText(profile?.website) ?? '',
    contactEmail: firstText(profile?.contactEmail) ?? '',
    contactPhone: firstText(profile?.contactPhone) ?? '',
    logo: firstText(profile?.logo) ?? '',
    ownerSignature: firstText(profile?.ownerSignature) ?? '',
    brandColors: readBrandColors(profile),
  };
}

export const emptyBrandingForm: BrandingForm = brandingFormOf(null);

export interface PickedImages {
  logo: File | null;
  ownerSignature: File | null;
}

/**
 * The form as it is to be saved: each picked image is uploaded in turn, the logo first, and its
 * address replaces the stored one. Any failure rejects, and nothing of the form has changed.
 */
export async function withUploadedImages(
  form: BrandingForm,
  picks: PickedImages,
  upload: (file: File) => Promise<string>,
): Promise<BrandingForm> {
  const saved = { ...form, brandColors: [...form.brandColors] as BrandingForm['brandColors'] };
  if (picks.logo) saved.logo = await upload(picks.logo);
  if (picks.ownerSignature) saved.ownerSignature = await upload(picks.ownerSignature);
  return saved;
}
