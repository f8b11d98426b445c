// The headless test kit: every test binary runs offscreen, silent, with a temporary profile
// and a fixed random seed. Scripts answer dialogs and message boxes; pages and sounds are
// captured instead of opened or played.
#pragma once

#include "CBitmap.h"
#include "CDC.h"
#include "CString.h"
#include "PlatformTypes.h"
#include "UiScript.h"

#include <string>
#include <vector>

class CWnd;

namespace kit {
// The seed every test run starts from.
constexpr unsigned long long kSeed = 20261214;

// A fresh, empty profile file for the length of a test.
class TempProfile {
  public:
    TempProfile();
    ~TempProfile();
    std::string Path() const { return m_path; }
    // The file's whole text.
    std::string Text() const;
    void Write(const std::string& text) const;

  private:
    std::string m_dir;
    std::string m_path;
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
    std::vector<CString> openedAddresses;
    std::vector<std::pair<CString, DWORD>> sounds;
};

// A temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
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

// Saves a window's back buffer as PNG, under TRUMVALE_TEST_OUTPUT (default: the build's
// test-output folder). Returns the path written.
std::string SaveBuffer(CWnd* window, const std::string& name);
} // namespace kit
