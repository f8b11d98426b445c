/*
 * Builds menu bars from registered templates and carries out CMenu over Qt actions. Each action
 * stores its command id as a property; separators read as id 0 and submenu entries as kPopupId.
 * MenuImpl::Sub wraps each QMenu on first use and caches the wrapper by widget, so a popup's CMenu
 * facade stays the same object. Popups run the frame's update handlers through CCmdUI as they
 * open, and CCmdUI writes its changes back by position.
 */
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "CMenu.h"
#include "Internal.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
// The id read for an entry that opens a submenu; a lookup by command id never matches it or 0.
constexpr UINT kPopupId = 0xFFFFFFFF;
const char* kIdProperty = "commandId";

// Templates are kept by resource id in one static map; registering the same id again replaces the
// old template.
std::map<UINT, MenuTemplate>& Templates() {
    static std::map<UINT, MenuTemplate> templates;
    return templates;
}

UINT IdOf(const QAction* action) {
    if (action->isSeparator()) return 0;
    if (action->menu()) return kPopupId;
    return action->property(kIdProperty).toUInt();
}

// Fills the entries of a popup through the frame's update handlers as it opens.
void UpdatePopup(CFrameWnd* frame, MenuImpl* popup) {
    // The loop walks a copy, because handlers may remove entries. Each position is looked up
    // again, so the position in CCmdUI matches the menu as it is now.
    const QList<QAction*> snapshot = popup->Actions();
    for (QAction* action : snapshot) {
        UINT id = IdOf(action);
        if (id == 0 || id == kPopupId) continue;
        qsizetype index = popup->Actions().indexOf(action);
        if (index < 0) continue; // an earlier handler removed it
        CCmdUI ui;
        ui.m_nID = id;
        // CCmdUI's Enable, SetCheck and SetText act on this position with MF_BYPOSITION.
        ui.m_nIndex = UINT(index);
        ui.m_pMenu = &popup->facade;
        frame->OnUpdateCommand(&ui);
    }
}
} // namespace

void RegisterMenuTemplate(UINT resourceId, MenuTemplate menu) {
    Templates()[resourceId] = std::move(menu);
}

const MenuTemplate* FindMenuTemplate(UINT resourceId) {
    auto it = Templates().find(resourceId);
    return it == Templates().end() ? nullptr : &it->second;
}

void BuildMenuBar(CFrameWnd* frame, MenuImpl* bar, const MenuTemplate& menu) {
    auto* menuBar = static_cast<QMenuBar*>(bar->widget);
    for (const MenuPopupTemplate& popupTemplate : menu) {
        QMenu* popup = menuBar->addMenu(QString::fromUtf8(popupTemplate.caption));
        MenuImpl* sub = bar->Sub(popup);
        for (const MenuItemTemplate& item : popupTemplate.items) {
            // An id of 0 in a template stands for a separator.
            if (item.id == 0) {
                popup->addSeparator();
                continue;
            }
            QAction* action = popup->addAction(QString::fromUtf8(item.text));
            action->setProperty(kIdProperty, item.id);
            UINT id = item.id;
            // The id is captured by value when the menu is built, so a later ModifyMenu that
            // changes the property does not change what OnCommand receives.
            QObject::connect(action, &QAction::triggered, [frame, id] { frame->OnCommand(id); });
        }
        // The update handlers run on aboutToShow, so entries are enabled, checked and labelled
        // before the popup appears.
        QObject::connect(popup, &QMenu::aboutToShow, [frame, sub] { UpdatePopup(frame, sub); });
    }
}

QList<QAction*> MenuImpl::Actions() const {
    return widget ? widget->actions() : QList<QAction*>();
}

MenuImpl* MenuImpl::Sub(QWidget* menu) {
    // operator[] makes an empty slot on first use, filled here; later calls for the same widget
    // return the same MenuImpl.
    auto& slot = submenus[menu];
    if (!slot) {
        slot = std::make_unique<MenuImpl>();
        slot->widget = menu;
    }
    return slot.get();
}

QAction* MenuImpl::Find(UINT item, UINT flags, MenuImpl** owner) {
    QList<QAction*> actions = Actions();
    // By position only this menu's own entries count; a position out of range gives null.
    if (flags & MF_BYPOSITION) {
        if (item >= UINT(actions.size())) return nullptr;
        if (owner) *owner = this;
        return actions[qsizetype(item)];
    }
    for (QAction* action : actions) {
        // The search follows menu order and goes into each submenu before the next entry, so the
        // first match in that order wins. `owner` is set to the menu that holds it.
        if (IdOf(action) == item && item != 0 && item != kPopupId) {
            if (owner) *owner = this;
            return action;
        }
        if (action->menu())
            if (QAction* found = Sub(action->menu())->Find(item, flags, owner)) return found;
    }
    return nullptr;
}

int CMenu::GetMenuItemCount() const {
    return int(m_impl->Actions().size());
}

UINT CMenu::GetMenuItemID(int position) const {
    QList<QAction*> actions = m_impl->Actions();
    if (position < 0 || position >= actions.size()) return 0;
    return IdOf(actions[position]);
}

CString CMenu::GetMenuString(UINT item, UINT flags) const {
    QAction* action = m_impl->Find(item, flags);
    return action ? FromQ(action->text()) : CString();
}

CMenu* CMenu::GetSubMenu(int position) const {
    QList<QAction*> actions = m_impl->Actions();
    if (position < 0 || position >= actions.size() || !actions[position]->menu()) return nullptr;
    return &m_impl->Sub(actions[position]->menu())->facade;
}

BOOL CMenu::ModifyMenu(UINT item, UINT flags, UINT newId, const CString& text) {
    QAction* action = m_impl->Find(item, flags);
    if (!action) return FALSE;
    action->setText(ToQ(text));
    // Submenu entries and separators get no id, and a newId of 0 leaves the old id in place.
    if (!action->menu() && !action->isSeparator() && newId != 0) action->setProperty(kIdProperty, newId);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags) {
    MenuImpl* owner = nullptr;
    QAction* action = m_impl->Find(item, flags, &owner);
    if (!action || !owner) return FALSE;
    owner->widget->removeAction(action);
    // deleteLater frees the action only once control is back in the event loop, so callers still
    // holding it, such as an update pass, do not have it freed under them.
    action->deleteLater();
    return TRUE;
}

BOOL CMenu::EnableMenuItem(UINT item, BOOL enable, UINT flags) {
    QAction* action = m_impl->Find(item, flags);
    if (!action) return FALSE;
    action->setEnabled(enable);
    return TRUE;
}

BOOL CMenu::CheckMenuItem(UINT item, BOOL check, UINT flags) {
    QAction* action = m_impl->Find(item, flags);
    if (!action) return FALSE;
    // The entry is made checkable first, because IsItemChecked reports false for any entry that is
    // not checkable.
    action->setCheckable(true);
    action->setChecked(check);
    return TRUE;
}

bool CMenu::IsItemEnabled(UINT item, UINT flags) const {
    QAction* action = m_impl->Find(item, flags);
    return action && action->isEnabled();
}

bool CMenu::IsItemChecked(UINT item, UINT flags) const {
    QAction* action = m_impl->Find(item, flags);
    return action && action->isCheckable() && action->isChecked();
}

void CCmdUI::Enable(BOOL on) {
    // A CCmdUI with no menu ignores Enable, SetCheck and SetText.
    if (m_pMenu) m_pMenu->EnableMenuItem(m_nIndex, on, MF_BYPOSITION);
}

void CCmdUI::SetCheck(int check) {
    if (m_pMenu) m_pMenu->CheckMenuItem(m_nIndex, check != 0, MF_BYPOSITION);
}

void CCmdUI::SetText(const CString& text) {
    if (m_pMenu) m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING, m_nID, text);
}

// The frame's update pass for tests and for menus opened from the keyboard: runs every
// update handler of the menu bar as if each popup had been opened.
namespace platform {
// Does nothing without a frame or a menu bar; entries of the bar that open no submenu are skipped.
void UpdateMenus(CFrameWnd* frame) {
    CMenu* bar = frame ? frame->GetMenu() : nullptr;
    if (!bar) return;
    for (int i = 0; i < bar->GetMenuItemCount(); ++i)
        if (CMenu* sub = bar->GetSubMenu(i)) UpdatePopup(frame, sub->Impl());
}
} // namespace platform
