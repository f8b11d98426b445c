// Where the program's files are: everything is found relative to the executable,
// in the tree bin/, lib/trumvale/, share/trumvale/.
#pragma once

#include "CString.h"

namespace platform {
// The tree's root (the folder above bin/). TRUMVALE_ROOT overrides it.
CString ProgramRoot();
// Folder of the plug-ins and the language library (TRUMVALE_PLUGIN_DIR overrides it).
CString PluginDir();
// Folder of the program's data: sounds, html pages (TRUMVALE_DATA_DIR overrides it).
CString DataDir();
// Turns a data path written with backslashes ("Sound\\0.wav") into an absolute path
// under the data folder; absolute paths are returned unchanged.
CString DataPath(const CString& relative);
// True when the file exists and can be opened for reading.
bool FileReadable(const CString& path);
} // namespace platform
