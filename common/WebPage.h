// Web pages open with the desktop's handler only (no command line is ever built); when no
// program takes the address the user is told so.
#pragma once

#include "Platform.h"

// The shell's result: above 32 when a program took the address.
int OpenWebPage(CWnd* owner, const CString& address);
