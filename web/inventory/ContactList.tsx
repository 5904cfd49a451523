import { ListFooter } from '../shell/widgets/ListFooter';
import { PaginationBar, type PaginationBarProps } from '../shell/widgets/PaginationBar';

/** The pager under a list. */
export function ContactListFooter(props: PaginationBarProps) {
  return (
    <ListFooter>
      <PaginationBar {...props} />
    </ListFooter>
  );
}
