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
// While a script is set, the dialogs and message boxes named here are left to the player: they
// are shown, each in its own loop, as without a script (a test that looks at a real one).
void SetLeftToPlayer(std::function<bool(const CDialog&)> dialogs, std::function<bool(const CString&)> boxes);
bool LeftToPlayer(const CDialog& dialog);
bool LeftToPlayer(const CString& messageBoxText);
void SetMessageBoxScript(MessageBoxScript script);
void SetShellScript(ShellScript script);
void SetSoundScript(SoundScript script);
const SoundScript& GetSoundScript();
const DialogScript& GetDialogScript();
const MessageBoxScript& GetMessageBoxScript();
const ShellScript& GetShellScript();
} // namespace platform
