#pragma once

namespace platform {
// Ends the process at once with the given status; nothing is torn down first.
[[noreturn]] void ExitProcess(int code);
} // namespace platform
