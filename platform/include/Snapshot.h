#pragma once

#include "CString.h"

class CWnd;

namespace platform {
// Writes the window's back buffer (a dialog: its look) to a PNG file.
bool SaveWindowImage(CWnd* window, const CString& path);
} // namespace platform
