#pragma once

#include "CString.h"
#include "PlatformTypes.h"

// A modal message box; returns IDOK, IDCANCEL, IDYES or IDNO. The caption is "KR" unless another is given.
int AfxMessageBox(const CString& text, UINT type = MB_OK, const CString& caption = CString());
