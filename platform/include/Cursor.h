#pragma once

#include "PlatformTypes.h"

struct CursorHandle;
using HCURSOR = CursorHandle*;

// The system's pointing hand, as over a link.
constexpr UINT IDC_HAND = 32649;

// Cursors by resource id; ids without a picture of their own take the nearest standard shape.
HCURSOR LoadCursorResource(UINT id);
HCURSOR SetCursor(HCURSOR cursor);
BOOL GetCursorPos(POINT* point);
