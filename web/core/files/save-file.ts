// The web view downloads the file; the desktop host decides where downloads land, and tells the
// page of a download that failed.
import { toast } from '../toast/toast-store';

/** How long the file's address stays valid: long enough for a slow web view to start reading. */
const revokeAfterMs = 60_000;

/** The event the desktop host sends the page when a file could not be saved. */
export const downloadFailedEvent = 'norvane-download-failed';

export interface DownloadFailure {
  fileName: string;
  reason: string;
}

// A control character makes the web view drop the name and show the file in the window instead.
// eslint-disable-next-line no-control-regex
const controlCharacters = /[\u0000-\u001f\u007f-\u009f]/g;

/** The name as the download carries it: control characters become "_". */
export function downloadName(fileName: string): string {
  return fileName.replace(controlCharacters, '_');
}

let hearingFailures = false;

function hearFailedDownloads(): void {
  if (hearingFailures) return;
  hearingFailures = true;
  window.addEventListener(downloadFailedEvent, (event) => {
    const { fileName, reason } = (event as CustomEvent<DownloadFailure>).detail ?? {};
    toast.error(`The file “${fileName ?? ''}” could not be saved: ${reason ?? 'unknown error'}`);
  });
}

/** Hands a file made in the page to the web view as a download under the given name. */
export function saveFile(blob: Blob, fileName: string): void {
  hearFailedDownloads();
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = downloadName(fileName);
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
