// A menu bar or popup. Menus are described by tables (MenuTemplate) and built when the
// frame loads; entries are found by command id or by position.
#pragma once

#include "CString.h"
#include "PlatformTypes.h"

#include <memory>
#include <vector>

struct MenuItemTemplate {
    UINT id = 0; // 0 for a separator
    const char* text = "";
};

struct MenuPopupTemplate {
    const char* caption = "";
    std::vector<MenuItemTemplate> items;
};

using MenuTemplate = std::vector<MenuPopupTemplate>;

// Menus are registered by resource id before the frame that uses them is created.
void RegisterMenuTemplate(UINT resourceId, MenuTemplate menu);
const MenuTemplate* FindMenuTemplate(UINT resourceId);

struct MenuImpl;

class CMenu {
  public:
    explicit CMenu(MenuImpl* impl) : m_impl(impl) {}

    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const; // 0 for separators, 0xFFFFFFFF for popups
    CString GetMenuString(UINT item, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    BOOL ModifyMenu(UINT item, UINT flags, UINT newId, const CString& text);
    BOOL DeleteMenu(UINT item, UINT flags);
    BOOL EnableMenuItem(UINT item, BOOL enable, UINT flags = MF_BYCOMMAND);
    BOOL CheckMenuItem(UINT item, BOOL check, UINT flags = MF_BYCOMMAND);
    bool IsItemEnabled(UINT item, UINT flags = MF_BYCOMMAND) const;
    bool IsItemChecked(UINT item, UINT flags = MF_BYCOMMAND) const;

    MenuImpl* Impl() const { return m_impl; }

  private:
    MenuImpl* m_impl;
};
