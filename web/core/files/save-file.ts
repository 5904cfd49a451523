// The web view downloads the file; the desktop host decides where downloads land.

/** How long the file's address stays valid: long enough for a slow web view to start reading. */
const revokeAfterMs = 60_000;

/** Hands a file made in the page to the web view as a download under the given name. */
export function saveFile(blob: Blob, fileName: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.style.display = 'none';
  document.body.append(link);
  try {
    link.click();
  } finally {
    link.remove();
    // Revoking at once can cancel the download before the web view has read the file.
    setTimeout(() => URL.revokeObjectURL(url), revokeAfterMs);
  }
}
