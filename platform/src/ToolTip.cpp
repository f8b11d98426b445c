/*
 * Keeps each tool's tip text on the tool's own widget as its Qt tooltip, so the tips show without
 * a control of their own; Tools only counts AddTool calls.
 */
#include "CToolTipCtrl.h"
#include "Internal.h"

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
    // Counts calls, not windows: adding one window twice counts 2 and keeps the second text.
    ++m_tools->count;
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(const CString& text, CWnd* window) {
    if (window && window->Impl()->widget) window->Impl()->widget->setToolTip(ToQ(text));
}

int CToolTipCtrl::GetToolCount() const {
    return m_tools->count;
}

// The point is ignored, because the whole widget has one tip.
CString CToolTipCtrl::TextAt(CWnd* window, POINT) const {
    if (!window || !window->Impl()->widget) return CString();
    return FromQ(window->Impl()->widget->toolTip());
}
