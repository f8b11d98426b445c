// Opening an address with the desktop's handler. No command line is ever built.
#pragma once

#include "CString.h"

class CWnd;

// Returns a value above 32 when the address was handed over.
int ShellExecute(CWnd* owner, const CString& verb, const CString& file, const CString& parameters = CString(),
                 const CString& directory = CString(), int show = 1);
