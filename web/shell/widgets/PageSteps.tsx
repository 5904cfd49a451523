export interface PageStepsProps {
  /** The page the buttons move from: the one last asked for. */
  page: number;
  /** The page the text names, when the one on screen lags behind the one asked for. */
  shownPage?: number;
  lastPage: number;
  onPageChange: (page: number) => void;
}

/** Prev, "Page n of m" and Next: a list's pages one at a time. */
export function PageSteps({ page, shownPage = page, lastPage, onPageChange }: PageStepsProps) {
  return (
    <>
      <button
        type="button"
        className="toolbar-btn"
        disabled={page <= 1}
        onClick={() => onPageChange(page - 1)}
      >
        Prev
      </button>
      <span>
        Page {shownPage} of {lastPage}
      </span>
      <button
        type="button"
        className="toolbar-btn"
        disabled={page >= lastPage}
        onClick={() => onPageChange(page + 1)}
      >
        Next
      </button>
    </>
  );
}
