// main() of every test binary: a headless, silent GUI with a temporary profile and a fixed seed.
#include "Random.h"
#include "TestKit.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TRUMVALE_SEED", std::to_string(kit::kSeed).c_str(), 1);
    unsetenv("TRUMVALE_DEBUG");
    if (!getenv("XDG_RUNTIME_DIR")) {
        static kit::TempDir runtime;
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    }
    kit::TempProfile profile; // never the user's own settings, even between tests
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
