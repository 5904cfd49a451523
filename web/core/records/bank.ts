// The banks payouts and payment methods are sent to, as the service lists and resolves them.

export interface Bank {
  name: string;
  code: string;
}

export interface AccountResolution {
  account_name?: string;
}
