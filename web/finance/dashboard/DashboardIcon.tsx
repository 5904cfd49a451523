import { CreditCard, Package, ShoppingCart, TrendingUp, type LucideProps } from 'lucide-react';

// The stat cards' icons by name; only these four are bundled, never the whole set.
const dashboardIcons = { CreditCard, Package, ShoppingCart, TrendingUp };

export interface DashboardIconProps extends LucideProps {
  name: string;
}

/** The named icon; an unknown name draws nothing. */
export function DashboardIcon({ name, ...iconProps }: DashboardIconProps) {
  const Icon = Object.hasOwn(dashboardIcons, name)
    ? dashboardIcons[name as keyof typeof dashboardIcons]
    : undefined;
  return Icon ? <Icon aria-hidden="true" {...iconProps} /> : null;
}
