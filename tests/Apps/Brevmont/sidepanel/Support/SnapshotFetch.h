#pragma once

#include "DeviceInfo.h"

class FileDownloader;

// The engine's snapshot downloader over one device, fetching every 200 ms. (Apart from
// the tests' sources: the TLS headers it needs declare a type named UI.)
FileDownloader* StartSnapshotFetch(const TySpDeviceInfo& device);
// Closes and deletes it, as the program does with its own.
void StopSnapshotFetch(FileDownloader* downloader);
