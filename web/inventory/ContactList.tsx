import { PaginationBar, type PaginationBarProps } from '../shell/widgets/PaginationBar';

import './contact-lists.css';

/** The pager under a list; it keeps clear of the quick-action button in the corner. */
export function ContactListFooter(props: PaginationBarProps) {
  return (
    <div className="contact-list-footer">
      <PaginationBar {...props} />
    </div>
  );
}
