#include "CToolTipCtrl.h"
#include "DeferredDelete.h"
#include "Internal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

#include <vector>

namespace {
// Shows the tip of the rectangle under the mouse.
class AreaTips : public QObject {
public:
    struct Area {
        QRect rect;
        QString text;
        UINT id;
    };
    std::vector<Area> areas;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(event);
        for (const Area& a : areas)
            if (a.rect.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), a.text, static_cast<QWidget*>(object), a.rect);
                return true;
            }
        QToolTip::hideText();
        return true;
    }
};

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
    std::vector<std::pair<QPointer<QWidget>, AreaTips*>> filters;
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

BOOL CToolTipCtrl::AddTool(CWnd* window, const CString& text, const RECT& area, UINT id) {
    if (!window || !window->Impl()->widget) return FALSE;
    QWidget* widget = window->Impl()->widget.data();
    AreaTips* tips = nullptr;
    for (auto& [w, f] : m_tools->filters)
        if (w == widget) tips = f;
    if (!tips) {
        tips = new AreaTips;
        tips->setParent(widget);
        widget->installEventFilter(tips);
        m_tools->filters.emplace_back(widget, tips);
    }
    tips->areas.push_back({QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1)), ToQ(text), id});
    ++m_tools->count;
    return TRUE;
}

int CToolTipCtrl::GetToolCount() const { return m_tools->count; }

CString CToolTipCtrl::TextAt(CWnd* window, POINT point) const {
    if (!window || !window->Impl()->widget) return CString();
    QWidget* widget = window->Impl()->widget.data();
    for (auto& [w, f] : m_tools->filters)
        if (w == widget)
            for (const auto& a : f->areas)
                if (a.rect.contains(point.x, point.y)) return FromQ(a.text);
    return FromQ(widget->toolTip());
}

namespace platform {
void DeleteLater(std::function<void()> release) { (new Releaser(std::move(release)))->deleteLater(); }

void ProcessDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
} // namespace platform
