import { AlertCircle, CheckCircle2, Info, type LucideIcon } from 'lucide-react';

export type ToastType = 'success' | 'error' | 'info';

export const toastIcons: Record<ToastType, LucideIcon> = {
  success: CheckCircle2,
  error: AlertCircle,
  info: Info,
};

export const toastColors: Record<ToastType, string> = {
  success: 'var(--success)',
  error: 'var(--danger)',
  info: 'var(--brand-blue)',
};
