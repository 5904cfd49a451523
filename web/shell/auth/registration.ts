import type { BusinessType } from '../../core/records/user';

/** The kinds of business a new account can be opened for, in the order offered. */
export const businessTypes: readonly { key: BusinessType; label: string }[] = [
  { key: 'POS', label: 'Point of Sale / Retail' },
  { key: 'CORPORATE', label: 'Corporate / Services' },
  { key: 'FASHION', label: 'Fashion & Tailoring' },
];

export const registrationSteps = ['Business Type', 'Details'] as const;

export interface RegistrationFields {
  businessName: string;
  businessEmail: string;
  businessPhone: string;
  businessAddress: string;
  ownerName: string;
  ownerEmail: string;
}

export const emptyRegistrationFields: RegistrationFields = {
  businessName: '',
  businessEmail: '',
  businessPhone: '',
  businessAddress: '',
  ownerName: '',
  ownerEmail: '',
};

const requiredFields = [
  'businessName',
  'businessEmail',
  'businessPhone',
  'ownerName',
  'ownerEmail',
] as const satisfies readonly (keyof RegistrationFields)[];

export function hasAllRequiredFields(fields: RegistrationFields): boolean {
  return requiredFields.every((name) => fields[name] !== '');
}

/**
 * The body of the registration request, keys in the service's order. Values go as typed;
 * an empty address is left out rather than sent blank.
 */
export function registrationPayload(fields: RegistrationFields, businessType: BusinessType) {
  return {
    businessName: fields.businessName,
    businessEmail: fields.businessEmail,
    businessPhone: fields.businessPhone,
    ...(fields.businessAddress === '' ? {} : { businessAddress: fields.businessAddress }),
    businessType,
    ownerName: fields.ownerName,
    ownerEmail: fields.ownerEmail,
  };
}
