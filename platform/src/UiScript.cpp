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
