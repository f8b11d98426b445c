/*
 * Implements the kit's temporary folders, the per-run folder, the per-test profile and the
 * scripted dialog, message box, address and sound hooks. Each folder is made by mkdtemp under the
 * system temporary path and removed with everything in it when its object goes. Constructors
 * change process-wide state (environment variables, platform hooks) and destructors put it back,
 * so these objects have to nest. The program sees a profile switch or write only through
 * platform::ReloadProfile, which is called after each one.
 */
#include "TestKit.h"

#include "CDialog.h"
#include "Internal.h"
#include "Profile.h"
#include "Snapshot.h"

#include <QCursor>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kit {
namespace {
std::string MakeTempDir() {
    // mkdtemp swaps the XXXXXX tail for a unique name in place, so it needs the string's own
    // writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "trumvale-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    // An empty string means mkdtemp failed; RunFolder checks for it before setting TMPDIR or
    // removing anything.
    return made ? std::string(made) : std::string();
}

// A function-local static, so the static Path() can reach the folder without a RunFolder instance.
std::string& RunFolderPath() {
    static std::string path;
    return path;
}
} // namespace

RunFolder::RunFolder() {
    RunFolderPath() = MakeTempDir();
    // On POSIX, temp_directory_path reads TMPDIR, so every later MakeTempDir call puts its folder
    // inside this one.
    if (!RunFolderPath().empty()) setenv("TMPDIR", RunFolderPath().c_str(), 1);
}

RunFolder::~RunFolder() {
    // The error_code overload reports failure there instead of throwing from a destructor.
    std::error_code ec;
    if (!RunFolderPath().empty()) std::filesystem::remove_all(RunFolderPath(), ec);
}

const std::string& RunFolder::Path() {
    return RunFolderPath();
}

TempProfile::TempProfile() : m_dir(MakeTempDir()), m_path(m_dir + "/KR.ini") {
    // Keeps the earlier value so the destructor can restore it, or unset the variable when there
    // was none.
    if (const char* previous = std::getenv("TRUMVALE_PROFILE")) m_previous = previous;
    setenv("TRUMVALE_PROFILE", m_path.c_str(), 1);
    platform::ReloadProfile();
}

TempProfile::~TempProfile() {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
    // Never left naming a removed folder, which a later write would make anew.
    if (m_previous)
        setenv("TRUMVALE_PROFILE", m_previous->c_str(), 1);
    else
        unsetenv("TRUMVALE_PROFILE");
    platform::ReloadProfile();
}

std::string TempProfile::Text() const {
    std::ifstream in(m_path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void TempProfile::Write(const std::string& text) const {
    // The temporary ofstream truncates the file and is closed at the end of the statement, before
    // the reload reads it.
    std::ofstream(m_path) << text;
    platform::ReloadProfile();
}

ScriptedUi::ScriptedUi() {
    // messageBoxAnswer is read when each box is shown, so a test can change it after construction.
    platform::SetMessageBoxScript([this](const CString& text, UINT) {
        messageBoxes.push_back(text);
        return messageBoxAnswer;
    });
    platform::SetDialogScript(
        [this](CDialog& dialog) { return dialogScript ? dialogScript(dialog) : IDCANCEL; });
    platform::SetShellScript([this](const CString& address) {
        openedAddresses.push_back(address);
        return shellOpens;
    });
    platform::SetSoundScript([this](const CString& path, DWORD flags) { sounds.emplace_back(path, flags); });
}

// Clears every hook so that no callback keeps pointing at this destroyed object.
ScriptedUi::~ScriptedUi() {
    platform::SetMessageBoxScript(nullptr);
    platform::SetDialogScript(nullptr);
    platform::SetShellScript(nullptr);
    platform::SetSoundScript(nullptr);
    platform::SetLeftToPlayer(nullptr, nullptr);
}

TempDir::TempDir() : m_path(MakeTempDir()) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::Touch(const std::string& relative, const std::string& content) const {
    std::filesystem::path file = std::filesystem::path(m_path) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

// Maps Qt's focus widget back to a template item id by comparing it with each item's control
// widget; also 0 when the widget belongs to no item.
int FocusedControl(const CDialog& dialog) {
    QWidget* window = dialog.Impl()->widget.data();
    QWidget* focused = window ? window->focusWidget() : nullptr;
    if (!focused) return 0;
    for (const DialogItem& item : dialog.Template().items)
        if (CWnd* control = dialog.GetDlgItem(item.id); control && control->Impl()->widget == focused)
            return item.id;
    return 0;
}

void PutMouse(CWnd* window, POINT point) {
    QWidget* widget = window->Impl()->widget;
    // With no widget, the point is taken as global screen coordinates.
    QCursor::setPos(widget ? widget->mapToGlobal(QPoint(point.x, point.y)) : QPoint(point.x, point.y));
}

std::string OutputPath(const std::string& file) {
    const char* dir = std::getenv("TRUMVALE_TEST_OUTPUT");
    // An empty variable counts as unset.
    std::string folder = dir && *dir ? dir : TRUMVALE_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(folder);
    return folder + "/" + file;
}

std::string SaveBuffer(CWnd* window, const std::string& name) {
    const std::string path = OutputPath(name + ".png");
    // Empty when the save fails.
    return platform::SaveWindowImage(window, path.c_str()) ? path : std::string();
}
Canvas::Canvas(int width, int height, COLORREF fill) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(nullptr, width, height);
    // The bitmap is selected before the fill so that the fill lands on it.
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, fill);
}
} // namespace kit
