// Where the build tree puts things, found from the test executable in bin/.
#pragma once

#include <filesystem>

inline std::filesystem::path TreeRoot() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}
inline std::filesystem::path ShareDir() {
    return TreeRoot() / "share/trumvale";
}
