/*
 * Keeps process-wide hooks that replace the dialog, message box, shell and sound behaviour, plus
 * two filters that mark dialogs and message boxes as left to the player. Each lives in a
 * function-local static built at first use, so any code may set or read it regardless of the order
 * of static start-up. Setting an empty function removes a hook. A getter returns a reference to
 * the stored function, which is empty while none is set.
 */
#include "UiScript.h"

namespace {
platform::DialogScript& DialogScriptSlot() {
    static platform::DialogScript script;
    return script;
}
platform::MessageBoxScript& MessageBoxScriptSlot() {
    static platform::MessageBoxScript script;
    return script;
}
platform::ShellScript& ShellScriptSlot() {
    static platform::ShellScript script;
    return script;
}
std::function<bool(const CDialog&)>& LeftDialogsSlot() {
    static std::function<bool(const CDialog&)> dialogs;
    return dialogs;
}
std::function<bool(const CString&)>& LeftBoxesSlot() {
    static std::function<bool(const CString&)> boxes;
    return boxes;
}
platform::SoundScript& SoundScriptSlot() {
    static platform::SoundScript script;
    return script;
}
} // namespace

namespace platform {
void SetSoundScript(SoundScript script) {
    SoundScriptSlot() = std::move(script);
}
const SoundScript& GetSoundScript() {
    return SoundScriptSlot();
}
void SetDialogScript(DialogScript script) {
    DialogScriptSlot() = std::move(script);
}
// Both filters are replaced together; passing an empty one clears that filter.
void SetLeftToPlayer(std::function<bool(const CDialog&)> dialogs, std::function<bool(const CString&)> boxes) {
    LeftDialogsSlot() = std::move(dialogs);
    LeftBoxesSlot() = std::move(boxes);
}
bool LeftToPlayer(const CDialog& dialog) {
    // Gives false while no dialog filter is set.
    return LeftDialogsSlot() && LeftDialogsSlot()(dialog);
}
bool LeftToPlayer(const CString& messageBoxText) {
    // Gives false while no message box filter is set.
    return LeftBoxesSlot() && LeftBoxesSlot()(messageBoxText);
}
void SetMessageBoxScript(MessageBoxScript script) {
    MessageBoxScriptSlot() = std::move(script);
}
void SetShellScript(ShellScript script) {
    ShellScriptSlot() = std::move(script);
}
const DialogScript& GetDialogScript() {
    return DialogScriptSlot();
}
const MessageBoxScript& GetMessageBoxScript() {
    return MessageBoxScriptSlot();
}
const ShellScript& GetShellScript() {
    return ShellScriptSlot();
}
} // namespace platform
