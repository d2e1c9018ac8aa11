#pragma once

class FileDownloader;

// The main window's snapshot downloader over the logged-in user's devices. (Kept apart
// from the window's own sources: the TLS headers it needs declare a type named UI.)
FileDownloader* CreateSnapshotDownloader();
// Closes the downloader (its network thread is joined) and deletes it; null does nothing.
void DestroySnapshotDownloader(FileDownloader* downloader);
