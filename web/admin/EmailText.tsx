/** An e-mail address that may break after its "@" in a narrow column, and nowhere else. */
export function EmailText({ email }: { email: string | undefined }) {
  if (!email) return null;
  const at = email.indexOf('@');
  if (at < 0) return <>{email}</>;
  return (
    <>
      {email.slice(0, at + 1)}
      <wbr />
      {email.slice(at + 1)}
    </>
  );
}
