// The application: one global object; AfxWinMain runs it.
#pragma once

#include "CString.h"
#include "Cursor.h"
#include "PlatformTypes.h"

#include <memory>

class CWnd;
class CSingleDocTemplate;

class CCommandLineInfo {
  public:
    enum Shell { FileNew, FileOpen, FileNothing };
    Shell m_nShellCommand = FileNew;
};

class CWinApp {
  public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    int Run();

    void Enable3dControls() {}
    void SetRegistryKey(const char* key) { m_registryKey = key; }
    void LoadStdProfileSettings(UINT mruCount = 4) { m_mruCount = mruCount; }
    void AddDocTemplate(CSingleDocTemplate* docTemplate);
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);

    HCURSOR LoadCursor(UINT id) const { return LoadCursorResource(id); }

    int GetProfileInt(const CString& section, const CString& key, int defaultValue) const;
    CString GetProfileString(const CString& section, const CString& key,
                             const CString& defaultValue = CString()) const;
    BOOL WriteProfileInt(const CString& section, const CString& key, int value);
    BOOL WriteProfileString(const CString& section, const CString& key, const CString& value);

    // Screen size in pixels (the primary screen).
    static CSize ScreenSize();

    CWnd* m_pMainWnd = nullptr;
    CString m_pszAppName;

  private:
    std::unique_ptr<CSingleDocTemplate> m_template;
    CString m_registryKey;
    UINT m_mruCount = 0;
};

CWinApp* AfxGetApp();
BOOL AfxSocketInit();
void AfxEnableControlContainer();

// Creates the GUI, runs the application's InitInstance and then its message loop.
int AfxWinMain(int argc, char** argv);

// The application title: message-box caption and profile name.
inline constexpr const char* kAppTitle = "KR";
