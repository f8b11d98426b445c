// A dialog's layout as a table: controls with id, kind, style, text and position in
// dialog units. For the 8-point templates one unit is 1.5 pixels across and 1.625 down.
#pragma once

#include "PlatformTypes.h"

#include <vector>

enum class DialogControl {
    PushButton,
    DefPushButton,
    RadioButton, // the first of a group carries WS_GROUP
    CheckBox,
    Static, // text; SS_CENTER / SS_RIGHT align it
    GroupBox,
    Edit,
    ComboBox, // drop-down list
    ListBox,
    ListView, // report view: rows and columns with headings
    UpDown,   // steps the edit placed just before it
    Icon,     // a picture from the program's icon resources
    Frame,    // an etched rectangle
    Slider,   // a track bar; TBS_VERT stands it upright, its minimum at the top
};

// Control styles the templates use.
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_HIDDEN = 0x40000000; // created hidden
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;
constexpr DWORD ES_CENTER = 0x1;
constexpr DWORD ES_READONLY = 0x800;
constexpr DWORD ES_PASSWORD = 0x20;
constexpr DWORD ES_MULTILINE = 0x4;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr DWORD LBS_SORT = 0x2;
constexpr DWORD CBS_DROPDOWN = 0x1; // a combo box with an editable field
constexpr DWORD TBS_VERT = 0x2;
constexpr DWORD TBS_NOTICKS = 0x10;

struct DialogItem {
    int id = 0; // -1 for controls nobody addresses
    DialogControl kind = DialogControl::Static;
    DWORD style = 0;
    const char* text = "";
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
    const char* caption = "";
    int cx = 0, cy = 0; // client size in dialog units
    const char* font = "MS Sans Serif";
    int pointSize = 8;
    std::vector<DialogItem> items;
    // Where the dialog opens, in dialog units from the top-left of its owner's client area;
    // centred over the owner when negative.
    int x = -1, y = -1;
};

// Pixels per dialog unit for a template's font, in one place.
struct DialogUnits {
    double x;
    double y;
    static DialogUnits For(const char* font, int pointSize);
};
