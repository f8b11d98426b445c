// Hooks for unattended runs (tests): while a script is set, dialogs and message boxes are
// not shown; the script answers them. Opening addresses can be captured the same way.
#pragma once

#include "CString.h"
#include "PlatformTypes.h"

#include <functional>

class CDialog;

namespace platform {
using DialogScript = std::function<int(CDialog& dialog)>;
using MessageBoxScript = std::function<int(const CString& text, UINT type)>;
using ShellScript = std::function<void(const CString& address)>;

void SetDialogScript(DialogScript script);
void SetMessageBoxScript(MessageBoxScript script);
void SetShellScript(ShellScript script);
const DialogScript& GetDialogScript();
const MessageBoxScript& GetMessageBoxScript();
const ShellScript& GetShellScript();
} // namespace platform
