#pragma once

#include "PlatformTypes.h"

struct CursorHandle;
using HCURSOR = CursorHandle*;

// Cursors by resource id; ids without a picture of their own take the nearest standard shape.
HCURSOR LoadCursorResource(UINT id);
HCURSOR SetCursor(HCURSOR cursor);
BOOL GetCursorPos(POINT* point);
