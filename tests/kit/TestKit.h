// The headless test kit: every test binary runs offscreen, silent, with a temporary profile
// and a fixed random seed. Scripts answer dialogs and message boxes; pages and sounds are
// captured instead of opened or played.
#pragma once

#include "CBitmap.h"
#include "CDC.h"
#include "CString.h"
#include "PlatformTypes.h"
#include "UiScript.h"

#include <optional>
#include <string>
#include <vector>

class CDialog;
class CWnd;

namespace kit {
// The seed every test run starts from.
constexpr unsigned long long kSeed = 20261214;

// The folder that holds every temporary file of a test process, made at the start of its
// main() and removed at its end. TMPDIR names it, so that what a process ends without
// removing (a death test's child ends at once) lies inside it and goes with it.
class RunFolder {
  public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    // The folder of the running process.
    static const std::string& Path();
};

// A fresh, empty profile file for the length of a test; the profile before it is used again
// after it.
class TempProfile {
  public:
    TempProfile();
    ~TempProfile();
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;
    std::string Path() const { return m_path; }
    // The file's whole text.
    std::string Text() const;
    void Write(const std::string& text) const;

  private:
    std::string m_dir;
    std::string m_path;
    std::optional<std::string> m_previous;
};

// Captures message boxes, dialogs, opened addresses and sounds for the length of a test.
class ScriptedUi {
  public:
    ScriptedUi();
    ~ScriptedUi();

    // The answer to every message box (IDOK unless set).
    int messageBoxAnswer = IDOK;
    // Answers dialogs; by default every dialog is cancelled.
    platform::DialogScript dialogScript;

    std::vector<CString> messageBoxes;
    // Whether a program takes the addresses opened (each is recorded either way).
    bool shellOpens = true;
    std::vector<CString> openedAddresses;
    std::vector<std::pair<CString, DWORD>> sounds;
};

// A temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    // Creates a file (and its folders) under the folder.
    void Touch(const std::string& relative, const std::string& content = "x") const;

  private:
    std::string m_path;
};

// An off-screen picture to draw on: a memory device context with a bitmap of the size
// selected, filled with one colour.
struct Canvas {
    Canvas(int width, int height, COLORREF fill);
    CBitmap bitmap;
    CDC dc;
};

// The id of the dialog's control that holds the focus, or will when the dialog is active;
// 0 when none does.
int FocusedControl(const CDialog& dialog);

// Puts the mouse pointer over a point of the window's client area, as a player moving it
// there would (nothing is told to the window).
void PutMouse(CWnd* window, POINT point);

// Saves a window's back buffer as PNG, under TRUMVALE_TEST_OUTPUT (default: the build's
// test-output folder). Returns the path written.
std::string SaveBuffer(CWnd* window, const std::string& name);
// Where a test puts a picture or file for people to look at (its folder is made).
std::string OutputPath(const std::string& file);
} // namespace kit
