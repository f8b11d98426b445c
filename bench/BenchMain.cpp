// main() of the GUI benchmarks: offscreen, silent, never the user's own settings.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// A folder of the run's own for the profile and every other temporary file, removed at the
// end of the run.
class RunFolder {
  public:
    RunFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trumvale-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~RunFolder() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};
} // namespace

int main(int argc, char** argv) {
    RunFolder run; // made first, removed last
    if (run.Path().empty()) {
        std::perror("cannot make a temporary folder");
        return 1;
    }
    setenv("TMPDIR", run.Path().c_str(), 1);
    setenv("TRUMVALE_PROFILE", (run.Path() + "/KR.ini").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
