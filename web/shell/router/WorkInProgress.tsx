export function WorkInProgress({ id }: { id: string }) {
  return <div className="work-in-progress">Work in Progress: {id}</div>;
}
