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
// Answers whether a program took the address.
using ShellScript = std::function<bool(const CString& address)>;
// Receives every sound that would play (path as given, flags) instead of playing it.
using SoundScript = std::function<void(const CString& path, DWORD flags)>;

void SetDialogScript(DialogScript script);
void SetMessageBoxScript(MessageBoxScript script);
void SetShellScript(ShellScript script);
void SetSoundScript(SoundScript script);
const SoundScript& GetSoundScript();
const DialogScript& GetDialogScript();
const MessageBoxScript& GetMessageBoxScript();
const ShellScript& GetShellScript();
} // namespace platform
