import { iconMap } from './icon-map';

export interface NavIconProps {
  name?: string;
  size?: number;
  className?: string;
}

/** Draws the named icon, or nothing for an empty or unknown name. */
export function NavIcon({ name, size = 18, className }: NavIconProps) {
  const Icon = name ? iconMap[name] : undefined;
  if (!Icon) return null;
  return <Icon size={size} className={className} aria-hidden="true" />;
}
