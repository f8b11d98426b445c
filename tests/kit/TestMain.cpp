// main() of every test binary: a headless, silent GUI with a temporary profile and a fixed seed.
#include "Random.h"
#include "TestKit.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    kit::RunFolder run; // first made, last removed: every temporary file of the run is in it
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TRUMVALE_SEED", std::to_string(kit::kSeed).c_str(), 1);
    unsetenv("TRUMVALE_DEBUG");
    std::optional<kit::TempDir> runtime;
    if (!getenv("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        setenv("XDG_RUNTIME_DIR", runtime->Path().c_str(), 1);
    }
    kit::TempProfile profile; // never the user's own settings, even between tests
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
