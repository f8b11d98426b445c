#include "AppStyle.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CSingleDocTemplate.h"
#include "CView.h"
#include "CWinApp.h"
#include "Internal.h"
#include "Process.h"
#include "Profile.h"
#include "Random.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
CWinApp*& TheApp() {
    static CWinApp* app = nullptr;
    return app;
}

// SIGTERM and SIGINT close the program as closing its window does. The handler only writes
// a byte to a pipe; the main loop reads it and closes the main window there.
int quitPipe[2] = {-1, -1};

extern "C" void OnQuitSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
    errno = saved;
}

void CloseMainWindow() {
    if (CWnd* main = AfxGetMainWnd(); main && main->Impl()->widget) main->Impl()->widget->close();
    // Also ends the loops of dialogs that are open, and the main loop once they are gone.
    QCoreApplication::exit(0);
}

void InstallQuitSignals() {
    if (::pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(quitPipe[0], bytes, sizeof bytes) > 0) {
        }
        CloseMainWindow();
    });
    for (int number : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        // A signal ignored when the program started (a background job's SIGINT) stays ignored.
        if (::sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(number, &action, nullptr);
    }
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
    if (!view->Create(frame, m_viewSize.cx, m_viewSize.cy)) return nullptr;
    frame->SetActiveView(view);
    return frame;
}

int AfxWinMain(int argc, char** argv) {
    // A bad setting ends the program before anything is shown, as a usage error.
    if (!platform::CheckSeedSetting()) return 2;
    static int count = argc;
    // The menu bar stays in the window, where the window sizes expect it; asking the desktop
    // for a global one would also wait for the session bus before the first paint.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    auto* app = new QApplication(count, argv); // lives until the process ends
    QApplication::setStyle(new AppStyle);
    QApplication::setApplicationName("Trumvale");
    QApplication::setQuitOnLastWindowClosed(true);
    InstallQuitSignals();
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
