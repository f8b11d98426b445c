#include "CToolTipCtrl.h"
#include "DeferredDelete.h"
#include "Internal.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace {
class Releaser : public QObject {
  public:
    explicit Releaser(std::function<void()> release) : m_release(std::move(release)) {}
    ~Releaser() override {
        if (m_release) m_release();
    }

  private:
    std::function<void()> m_release;
};
} // namespace

struct CToolTipCtrl::Tools {
    int count = 0;
};

CToolTipCtrl::CToolTipCtrl() : m_tools(std::make_unique<Tools>()) {}
CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD) {
    m_parent = parent;
    m_tools = std::make_unique<Tools>();
    return parent && parent->GetSafeHwnd() ? TRUE : FALSE;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, const CString& text) {
    if (!window || !window->Impl()->widget) return FALSE;
    window->Impl()->widget->setToolTip(ToQ(text));
    ++m_tools->count;
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(const CString& text, CWnd* window) {
    if (window && window->Impl()->widget) window->Impl()->widget->setToolTip(ToQ(text));
}

int CToolTipCtrl::GetToolCount() const {
    return m_tools->count;
}

CString CToolTipCtrl::TextAt(CWnd* window, POINT) const {
    if (!window || !window->Impl()->widget) return CString();
    return FromQ(window->Impl()->widget->toolTip());
}

namespace platform {
namespace {
int g_modalDepth = 0;
// Releases asked for inside a modal loop, with the depth they were asked at.
std::vector<std::pair<int, std::function<void()>>>& Waiting() {
    static std::vector<std::pair<int, std::function<void()>>> waiting;
    return waiting;
}
} // namespace

void DeleteLater(std::function<void()> release) {
    if (g_modalDepth > 0) {
        Waiting().emplace_back(g_modalDepth, std::move(release));
        return;
    }
    (new Releaser(std::move(release)))->deleteLater();
}

ModalScope::ModalScope() {
    ++g_modalDepth;
}

ModalScope::~ModalScope() {
    --g_modalDepth;
    // Asked for inside this loop: now they wait for the loop the opener returns to.
    auto& waiting = Waiting();
    std::vector<std::function<void()>> due;
    for (auto it = waiting.begin(); it != waiting.end();)
        if (it->first > g_modalDepth) {
            due.push_back(std::move(it->second));
            it = waiting.erase(it);
        } else {
            ++it;
        }
    for (auto& release : due)
        DeleteLater(std::move(release));
}

void ProcessDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace platform
