#include "CDocument.h"
#include "CFrameWnd.h"
#include "CSingleDocTemplate.h"
#include "CView.h"
#include "CWinApp.h"
#include "Process.h"
#include "Profile.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
CWinApp*& TheApp() {
    static CWinApp* app = nullptr;
    return app;
}
} // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName ? appName : kAppTitle) {
    TheApp() = this;
}

CWinApp::~CWinApp() {
    if (TheApp() == this) TheApp() = nullptr;
}

CWinApp* AfxGetApp() {
    return TheApp();
}

BOOL AfxSocketInit() {
    // Writing to a closed connection must report an error, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    return TRUE;
}

void AfxEnableControlContainer() {}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate) {
    m_template.reset(docTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    info.m_nShellCommand = CCommandLineInfo::FileNew;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    if (info.m_nShellCommand != CCommandLineInfo::FileNew || !m_template) return FALSE;
    CFrameWnd* frame = m_template->OpenDocumentFile();
    if (!frame) return FALSE;
    m_pMainWnd = frame;
    return TRUE;
}

int CWinApp::Run() {
    int code = QApplication::exec();
    int exitCode = ExitInstance();
    return exitCode ? exitCode : code;
}

int CWinApp::GetProfileInt(const CString& section, const CString& key, int defaultValue) const {
    return platform::GetProfileInt(section, key, defaultValue);
}

CString CWinApp::GetProfileString(const CString& section, const CString& key,
                                  const CString& defaultValue) const {
    return platform::GetProfileString(section, key, defaultValue);
}

BOOL CWinApp::WriteProfileInt(const CString& section, const CString& key, int value) {
    return platform::WriteProfileInt(section, key, value);
}

BOOL CWinApp::WriteProfileString(const CString& section, const CString& key, const CString& value) {
    return platform::WriteProfileString(section, key, value);
}

CSize CWinApp::ScreenSize() {
    if (const char* width = std::getenv("TRUMVALE_SCREEN_WIDTH"); width && *width)
        return CSize(std::atoi(width), 768);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return CSize(1024, 768);
    return CSize(screen->geometry().width(), screen->geometry().height());
}

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, DocumentFactory document, FrameFactory frame,
                                       ViewFactory view)
    : m_resourceId(resourceId), m_document(std::move(document)), m_frame(std::move(frame)),
      m_view(std::move(view)) {}

CSingleDocTemplate::~CSingleDocTemplate() = default;

CFrameWnd* CSingleDocTemplate::OpenDocumentFile() {
    m_doc.reset(m_document());
    if (!m_doc || !m_doc->OnNewDocument()) return nullptr;
    CFrameWnd* frame = m_frame();
    if (!frame || !frame->LoadFrame(m_resourceId)) return nullptr;
    CView* view = m_view();
    view->SetDocument(m_doc.get());
    if (!view->Create(frame, 640, 480)) return nullptr;
    frame->SetActiveView(view);
    return frame;
}

int AfxWinMain(int argc, char** argv) {
    static int count = argc;
    auto* app = new QApplication(count, argv); // lives until the process ends
    QApplication::setApplicationName("Trumvale");
    QApplication::setQuitOnLastWindowClosed(true);
    CWinApp* winApp = AfxGetApp();
    if (!winApp) return 1;
    if (!winApp->InitInstance()) {
        winApp->ExitInstance();
        return 1;
    }
    int code = winApp->Run();
    (void)app;
    return code;
}

namespace platform {
void ExitProcess(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}
} // namespace platform
