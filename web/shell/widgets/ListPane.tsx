import { ListBody, type ListBodyProps } from './ListBody';

export type ListPaneProps = Omit<ListBodyProps, 'noteClassName'>;

/**
 * A list's table in a pane that scrolls on its own, or its "Loading…" or empty note there. The
 * table's last column, which holds the row's controls, stays in view when the others scroll
 * sideways in a narrow window.
 */
export function ListPane(props: ListPaneProps) {
  return (
    <div className="list-pane">
      <ListBody {...props} noteClassName="list-note" />
    </div>
  );
}
