/*
 * Lets the user pick a face set, a back group and one design of that group, and paints a live
 * preview of them. OnInitDialog fills the two combo boxes from the plug-ins that load, keeping in
 * m_faceLibs and m_backLibs the plug-in name behind each entry. OnSelChange maps a combo selection
 * back through those arrays into m_face or m_back and repaints. DrawPreview records in m_designXY
 * where each design landed, and the mouse handlers hit-test against it, so a click only finds
 * designs drawn in the last paint. The mouse handlers set m_pressed and m_grab, and the painter
 * reads them to invert and frame designs.
 */
#include "DlgKarti.h"

#include "CardArtLibrary.h"
#include "CardArtLoader.h"
#include "Main.h"
#include "WebPage.h"

#include <algorithm>

namespace {
DialogTemplate CardsTemplate() {
    return {"Cards",
            235,
            300,
            "MS Sans Serif",
            8,
            {
                {DlgKarti::kFaceGroup, DialogControl::GroupBox, 0, "Face", 7, 7, 221, 93},
                {DlgKarti::kBackGroup, DialogControl::GroupBox, 0, "Back", 7, 103, 221, 174},
                {DlgKarti::kFaceList, DialogControl::ComboBox, 0, "", 148, 11, 80, 62},
                {DlgKarti::kBackList, DialogControl::ComboBox, 0, "", 152, 107, 76, 70},
                {1105, DialogControl::Static, SS_CENTER, "", 9, 187, 50, 8},
                {1106, DialogControl::Static, SS_CENTER, "", 66, 187, 50, 8},
                {1107, DialogControl::Static, SS_CENTER, "", 121, 187, 50, 8},
                {1108, DialogControl::Static, SS_CENTER, "", 176, 187, 50, 8},
                {1109, DialogControl::Static, SS_CENTER, "", 12, 264, 50, 8},
                {1110, DialogControl::Static, SS_CENTER, "", 67, 264, 50, 8},
                {1111, DialogControl::Static, SS_CENTER, "", 122, 264, 50, 8},
                {1112, DialogControl::Static, SS_CENTER, "", 175, 264, 50, 8},
                {DlgKarti::kGetMore, DialogControl::PushButton, 0, "Get More...", 7, 279, 70, 14},
                {IDOK, DialogControl::PushButton, 0, "Save", 158, 279, 70, 14},
            }};
}

// Place given to a design that was not drawn; its picture area lies far outside the dialog, so
// DesignAt never matches it.
constexpr POINT kNowhere{-1000, -1000};
// The four faces shown: the ace of clubs, king of diamonds, queen of hearts, jack of spades.
constexpr UINT kFaces[] = {114, 213, 312, 411};
constexpr int kFaceRow = 45;
// Two rows of four hold at most 8 designs: design d sits in row (d - 1) / 4 and column (d - 1) %
// 4, so design 6 is drawn at (100, 325).
constexpr int kDesignRows[] = {202, 325};
constexpr int kColumns[] = {20, 100, 180, 260};

// Copies a picture to (x, y): plainly, or combined with what lies there by exclusive or.
void Blit(CDC* dc, CDC& memory, CBitmap& picture, int x, int y, bool inverted) {
    // The picture has to be selected into the memory DC to be copied from it, and the old bitmap
    // is put back so the DC no longer holds the picture when the caller's CBitmap is destroyed.
    CBitmap* old = memory.SelectObject(&picture);
    dc->BitBlt(x, y, DlgKarti::kPicture[0], DlgKarti::kPicture[1], &memory, 0, 0,
               inverted ? SRCINVERT : SRCCOPY);
    memory.SelectObject(old);
}
} // namespace

DlgKarti::DlgKarti(CWnd* parent) : CDialog(CardsTemplate(), parent) {
    // Until the first paint no design has a place, so clicks find nothing.
    m_designXY.fill(kNowhere);
}

BOOL DlgKarti::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Cards"));
    SetDlgItemText(kGetMore, Main::LanguageText("Get More") + "...");
    SetDlgItemText(kFaceGroup, Main::LanguageText("Face"));
    SetDlgItemText(kBackGroup, Main::LanguageText("Back"));
    SetDlgItemText(IDOK, Main::LanguageText("Save"));
    m_pressed = 0;
    // Reset on each opening, so a reused dialog object does not hit-test positions from an earlier
    // showing.
    m_designXY.fill(kNowhere);
    ListLibraries("cards_", m_faceLibs, m_comboFace, m_face);
    ListLibraries("back_", m_backLibs, m_comboBack, m_back);
    // Only designs of the group are ever chosen. Without any back group or face set there is
    // nothing to show: the user is told before the dialog appears, never from inside a repaint.
    if (!CardArtLoader::OpenBack(m_back, m_grab)->IsOpen())
        CardArtLoader::Fatal(m_back);
    else if (!CardArtLoader::OpenFaces(m_face)->IsOpen())
        CardArtLoader::Fatal(m_face);
    return TRUE;
}

void DlgKarti::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, kBackList, m_comboBack);
    DDX_Control(dx, kFaceList, m_comboFace);
}

void DlgKarti::ListLibraries(const char* prefix, std::array<CString, 50>& libs, CComboBox& list,
                             const CString& chosen) {
    // Entries from an earlier listing are cleared; entry 0 stays unused and the k-th plug-in found
    // goes to entry k, while its combo entry is k - 1, which is what OnSelChange relies on.
    libs.fill(CString());
    list.ResetContent();
    int count = 0;
    for (int n = 1; n <= kMaxLibraries; ++n) {
        const CString name = CString(prefix) + IntToString(n);
        // Numbers may have gaps: with only cards_2 and cards_5 present, they become entries 1 and
        // 2.
        if (!CardArtLibrary::Exists(name)) continue;
        const CardArtLibrary library(name);
        if (!library.IsOpen()) continue; // a file that does not load is not offered
        // Kept when the plug-in gives no set name.
        CString setName = "Undefined";
        library.GetSetName(&setName);
        libs[std::size_t(++count)] = name;
        const int index = list.AddString(setName);
        // If chosen is not among the loaded plug-ins, the box is left without a selection.
        if (name == chosen) list.SetCurSel(index);
    }
}

void DlgKarti::OnPaint(CDC* dc) {
    DrawPreview(dc);
}

void DlgKarti::DrawPreview(CDC* dc) {
    CDC memory;
    memory.CreateCompatibleDC(dc);
    const auto backs = CardArtLoader::OpenBack(m_back, m_grab);
    const auto faces = CardArtLoader::OpenFaces(m_face);
    if (!backs->IsOpen() || !faces->IsOpen()) return; // the user was told when the dialog opened

    // Cleared before drawing so that a design the current group does not have cannot be clicked.
    m_designXY.fill(kNowhere);
    // Only 8 labels and places exist, so a larger group shows its first 8 designs.
    const int designs = std::min(backs->GetQuantity(), kMaxDesigns);
    for (int d = 1; d <= designs; ++d) {
        const int x = kColumns[(d - 1) % 4];
        const int y = kDesignRows[(d - 1) / 4];
        if (d == m_grab) {
            // The frame runs 4 units outside the 71 by 96 picture; InvalidateDesign's area reaches
            // 2 units further to cover the 2-wide pen.
            CPen pen(PS_SOLID, 2, RGB(0, 0, 100));
            CPen* old = dc->SelectObject(&pen);
            dc->MoveTo(x - 4, y - 4);
            dc->LineTo(x - 4, y + 100);
            dc->LineTo(x + 75, y + 100);
            dc->LineTo(x + 75, y - 4);
            dc->LineTo(x - 4, y - 4);
            dc->SelectObject(old);
        }
        CBitmap picture;
        backs->GetBitmap(&picture, UINT(d));
        Blit(dc, memory, picture, x, y, d == m_pressed);
        CString name = "Undefined";
        backs->GetDesignName(&name, d);
        // Design d names label kFirstName + d - 1; labels past the group's size keep the empty
        // text OnSelChange gave them.
        SetDlgItemText(kFirstName + d - 1, name);
        m_designXY[std::size_t(d)] = POINT{x, y};
    }
    for (int i = 0; i < 4; ++i) {
        CBitmap picture;
        faces->GetBitmap(&picture, kFaces[i]);
        Blit(dc, memory, picture, kColumns[i], kFaceRow, false);
    }
}

void DlgKarti::OnSelChange(int id) {
    if (id == kFaceList) {
        const int index = m_comboFace.GetCurSel();
        // GetCurSel gives -1 with nothing selected; the bound keeps index + 1 within entries 1 to
        // 49.
        if (index < 0 || index >= kMaxLibraries) return;
        m_face = m_faceLibs[std::size_t(index + 1)];
    } else if (id == kBackList) {
        const int index = m_comboBack.GetCurSel();
        if (index < 0 || index >= kMaxLibraries) return;
        m_back = m_backLibs[std::size_t(index + 1)];
        // The new group may have fewer designs, and only drawn designs get a name, so all 8 labels
        // are emptied first.
        for (int label = kFirstName; label < kFirstName + kMaxDesigns; ++label)
            SetDlgItemText(label, CString());
        // A choice such as design 7, made in a larger group, is not carried into the new one.
        m_grab = 1;
    } else {
        return;
    }
    Invalidate(TRUE);
}

int DlgKarti::DesignAt(CPoint point) const {
    for (int d = 1; d <= kMaxDesigns; ++d) {
        const POINT at = m_designXY[std::size_t(d)];
        // Strict comparisons: a click on the picture's outermost row or column of pixels does not
        // count.
        if (at.x < point.x && point.x < at.x + kPicture[0] && at.y < point.y && point.y < at.y + kPicture[1])
            return d;
    }
    return 0;
}

void DlgKarti::InvalidateDesign(int design) {
    if (design < 1 || design > kMaxDesigns) return;
    const POINT at = m_designXY[std::size_t(design)];
    const RECT area{at.x - 6, at.y - 6, at.x + 78, at.y + 103};
    InvalidateRect(&area, TRUE);
}

void DlgKarti::OnLButtonDown(UINT flags, CPoint point) {
    CDialog::OnLButtonDown(flags, point);
    const int d = DesignAt(point);
    if (d == 0) return;
    // The choice is made on the press; the design shows inverted until the release.
    m_pressed = d;
    // Both the previously chosen and the newly pressed design are repainted: the first loses its
    // frame, the second gains the frame and its inverted picture.
    InvalidateDesign(m_grab);
    InvalidateDesign(d);
    m_grab = d;
}

void DlgKarti::OnLButtonUp(UINT flags, CPoint point) {
    CDialog::OnLButtonUp(flags, point);
    m_pressed = 0;
    // m_grab is the design just released, so repainting it draws it no longer inverted.
    InvalidateDesign(m_grab);
}

bool DlgKarti::OnCommand(UINT id) {
    if (int(id) == kGetMore) {
        // Only the downloads page opens; nothing is fetched or loaded from elsewhere.
        OpenWebPage(this, Main::LanguageText("downloads_online"));
        return true;
    }
    return CDialog::OnCommand(id);
}
