import { ApiClient } from '../api/api-client';
import type { BusinessProfile } from '../records/business-profile';

export const BusinessProfileApi = {
  /** The bare profile record: this answer has no `data` wrapper. */
  async getProfile(): Promise<BusinessProfile> {
    return (await ApiClient.get<BusinessProfile>('/business/profile')).data;
  },

  /** Sends only the fields given; an image is removed by sending it as empty text. */
  async updateProfile<T = unknown>(changes: Partial<BusinessProfile>): Promise<T> {
    return (await ApiClient.patch<T>('/business/update-profile', changes)).data;
  },
};
