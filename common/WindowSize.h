// The main window's two sizes. They are the outer sizes of a window with a fixed
// border, a caption and a menu bar; the table is drawn for the client area those left, so
// the view gets exactly that area here.
#pragma once

#include "PlatformTypes.h"

namespace window_size {
constexpr CSize kLargeOuter{1024, 740};
constexpr CSize kSmallOuter{797, 568};
constexpr int kBorder = 3;   // fixed frame, each side
constexpr int kCaption = 19; // caption bar
constexpr int kMenuBar = 19; // one-line menu bar

constexpr CSize ClientOf(CSize outer) {
    return CSize(outer.cx - 2 * kBorder, outer.cy - 2 * kBorder - kCaption - kMenuBar);
}

// "ekran": 0 automatic, 1 small, 2 large. Automatic means large on a screen wider than 1023.
constexpr CSize OuterFor(int ekran, int screenWidth) {
    if (screenWidth > 1023 && ekran == 0) ekran = 2;
    return ekran == 2 ? kLargeOuter : kSmallOuter;
}
} // namespace window_size
