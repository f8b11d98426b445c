#pragma once

class CFrameWnd;

namespace platform {
// Runs every update handler of the frame's menus, as opening each popup does.
void UpdateMenus(CFrameWnd* frame);
} // namespace platform
