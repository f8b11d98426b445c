/*
 * Builds the Screen dialog from an in-code template, loads the window-size choice and the three
 * stored colours, and lets radios pick which colour the three sliders edit. Slider moves write
 * straight into m_R, m_G and m_B for the current slot and repaint a preview. The preview draws
 * polygons from one fixed table, choosing brushes by each polygon's fill. OnOK alone writes the
 * size and all nine components back to the profile.
 */
#include "DlgEkran.h"

#include "CWinApp.h"
#include "Main.h"
#include "Settings.h"
#include "WindowSize.h"

#include <vector>

namespace {
DialogTemplate ScreenTemplate() {
    constexpr DWORD kSlider = TBS_VERT | TBS_NOTICKS;
    // Coordinates are dialog units. WS_GROUP on kSmall and kTable starts two separate radio
    // groups, so DDX_Radio counts each from 0. Ids of -1 mark labels the code never addresses.
    return {"Screen",
            255,
            175,
            "MS Sans Serif",
            8,
            {
                {DlgEkran::kSizeGroup, DialogControl::GroupBox, 0, "Screen size", 155, 17, 86, 44},
                {DlgEkran::kSmall, DialogControl::RadioButton, WS_GROUP, "800 * 600", 165, 31, 51, 10},
                {DlgEkran::kLarge, DialogControl::RadioButton, 0, "1024 * 768", 165, 45, 51, 10},
                {DlgEkran::kColourGroup, DialogControl::GroupBox, 0, "Colors", 7, 95, 166, 75},
                {DlgEkran::kTable, DialogControl::RadioButton, WS_GROUP, "Table", 14, 115, 45, 10},
                {DlgEkran::kFrame, DialogControl::RadioButton, 0, "Frame", 14, 132, 55, 10},
                {DlgEkran::kBackground, DialogControl::RadioButton, 0, "Background", 14, 149, 55, 10},
                {-1, DialogControl::Static, 0, "R", 60, 106, 8, 8},
                {-1, DialogControl::Static, 0, "G", 98, 106, 8, 8},
                {-1, DialogControl::Static, 0, "B", 137, 106, 8, 8},
                {DlgEkran::kRed, DialogControl::Slider, kSlider, "", 71, 115, 20, 52},
                {DlgEkran::kGreen, DialogControl::Slider, kSlider, "", 110, 115, 20, 52},
                {DlgEkran::kBlue, DialogControl::Slider, kSlider, "", 149, 115, 20, 52},
                {DlgEkran::kRedValue, DialogControl::Static, SS_CENTER, "", 72, 106, 14, 8},
                {DlgEkran::kGreenValue, DialogControl::Static, SS_CENTER, "", 111, 106, 14, 8},
                {DlgEkran::kBlueValue, DialogControl::Static, SS_CENTER, "", 150, 106, 13, 8},
                {IDOK, DialogControl::DefPushButton, 0, "Save", 198, 154, 50, 14},
            }};
}

// The colour slot each target radio edits: Table, Frame, Background.
constexpr int kTargetSlot[] = {2, 0, 1};

struct Polygon {
    // The enumerator order matches the brushes array in DrawPreview, which is indexed by `fill`.
    enum Fill { Background, Table, Shade, Frame } fill;
    std::vector<POINT> points;
};

// The large window: background, cloth, shadows, rim, front and side edges and legs.
const std::vector<Polygon>& LargeTable() {
    // Drawn in order, so later polygons (rim, edges, legs) paint over the cloth and shadows.
    // Points outside the preview, such as x = -9, are simply clipped.
    static const std::vector<Polygon> polygons = {
        {Polygon::Background, {{157, 0}, {157, 104}, {0, 104}, {0, 150}, {200, 150}, {200, 0}}},
        {Polygon::Table, {{2, 2}, {155, 2}, {155, 102}, {2, 102}}},
        {Polygon::Shade, {{161, 30}, {158, 28}, {158, 21}, {164, 27}}},
        {Polygon::Shade, {{147, 105}, {147, 116}, {0, 116}, {0, 105}}},
        {Polygon::Shade, {{161, 130}, {143, 116}, {149, 114}, {164, 127}}},
        {Polygon::Shade, {{7, 130}, {-9, 116}, {-6, 112}, {11, 127}}},
        {Polygon::Frame, {{0, 0}, {2, 2}, {156, 2}, {157, 0}}},
        {Polygon::Frame, {{0, 0}, {2, 2}, {2, 102}, {0, 104}}},
        {Polygon::Frame, {{2, 102}, {0, 104}, {157, 104}, {156, 102}}},
        {Polygon::Frame, {{156, 102}, {157, 104}, {157, 0}, {156, 2}}},
        {Polygon::Frame, {{1, 108}, {5, 108}, {11, 130}, {7, 130}}},
        {Polygon::Frame, {{11, 130}, {11, 127}, {6, 106}, {5, 106}}},
        {Polygon::Frame, {{158, 106}, {164, 130}, {161, 130}, {154, 106}}},
        {Polygon::Frame, {{164, 130}, {164, 127}, {158, 101}, {158, 106}}},
        {Polygon::Frame, {{158, 3}, {164, 27}, {164, 30}, {158, 7}}},
        {Polygon::Frame, {{164, 30}, {161, 30}, {158, 19}, {158, 7}}},
        {Polygon::Frame, {{0, 104}, {1, 108}, {158, 108}, {157, 104}}},
        {Polygon::Frame, {{158, 108}, {157, 104}, {157, 0}, {158, 3}}},
    };
    return polygons;
}
// The small window: the table fills it and only the cloth and the rim show.
constexpr int kSmallTable[] = {1, 6, 7, 8, 9};
} // namespace

DlgEkran::DlgEkran(CWnd* parent) : CDialog(ScreenTemplate(), parent) {}

int DlgEkran::SizeChoice(int ekran, int screenWidth) {
    return window_size::OuterFor(ekran, screenWidth) == window_size::kLargeOuter ? 1 : 0;
}

BOOL DlgEkran::OnInitDialog() {
    CDialog::OnInitDialog();
    // The template's English captions are replaced by the current language's texts.
    SetWindowText(Main::LanguageText("Screen"));
    SetDlgItemText(kSizeGroup, Main::LanguageText("Screen size"));
    SetDlgItemText(IDOK, Main::LanguageText("Save"));
    SetDlgItemText(kColourGroup, Main::LanguageText("Colors"));
    SetDlgItemText(kTable, Main::LanguageText("Table"));
    SetDlgItemText(kFrame, Main::LanguageText("Frame"));
    SetDlgItemText(kBackground, Main::LanguageText("Background"));

    m_size = SizeChoice(platform::GetProfileInt("Options", "ekran", 0), CWinApp::ScreenSize().cx);
    for (int slot = 0; slot < settings::kColourSlots; ++slot) {
        m_R[std::size_t(slot)] = settings::ReadColour('R', slot);
        m_G[std::size_t(slot)] = settings::ReadColour('G', slot);
        m_B[std::size_t(slot)] = settings::ReadColour('B', slot);
    }
    // Starts on the Table radio, so the sliders first show slot 2.
    m_target = 0;
    m_slot = kTargetSlot[0];
    ShowSlot();
    // Pushes m_size and m_target into the two radio groups.
    UpdateData(FALSE);
    return TRUE;
}

void DlgEkran::DoDataExchange(CDataExchange* dx) {
    DDX_Radio(dx, kSmall, m_size);
    DDX_Radio(dx, kTable, m_target);
}

void DlgEkran::ShowValue(int slider, int value) {
    // Any id other than kRed or kGreen is taken as blue.
    const int label = slider == kRed ? kRedValue : slider == kGreen ? kGreenValue : kBlueValue;
    SetDlgItemText(label, IntToString(value));
}

void DlgEkran::ShowSlot() {
    const std::size_t s = std::size_t(m_slot);
    const std::pair<int, int> sliders[] = {{kRed, m_R[s]}, {kGreen, m_G[s]}, {kBlue, m_B[s]}};
    for (auto [id, value] : sliders) {
        if (auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(id))) {
            // The range is set on every call, before the position, so SetPos is never clamped to a
            // narrower default range.
            slider->SetRange(0, 255);
            slider->SetPos(value);
        }
        ShowValue(id, value);
    }
}

void DlgEkran::InvalidatePreview(BOOL erase) {
    InvalidateRect(&kPreviewArea, erase);
}

bool DlgEkran::OnCommand(UINT id) {
    switch (int(id)) {
    case kSmall:
    case kLarge:
        // Reads the radio into m_size. Erasing is needed because the small preview leaves
        // uncovered the area the large one painted.
        UpdateData(TRUE);
        InvalidatePreview(TRUE);
        UpdateData(FALSE);
        return true;
    case kTable:
    case kFrame:
    case kBackground:
        UpdateData(TRUE);
        // kTable to kBackground are consecutive ids, so kFrame (1013) gives index 1 and slot 0.
        m_slot = kTargetSlot[int(id) - kTable];
        ShowSlot();
        // The same polygons cover the same area in new colours, so no erase is needed.
        InvalidatePreview(FALSE);
        UpdateData(FALSE);
        return true;
    default:
        return CDialog::OnCommand(id);
    }
}

void DlgEkran::OnVScroll(int id) {
    auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(id));
    if (!slider) return;
    const int value = slider->GetPos();
    const std::size_t s = std::size_t(m_slot);
    switch (id) {
    case kRed:
        m_R[s] = value;
        break;
    case kGreen:
        m_G[s] = value;
        break;
    case kBlue:
        m_B[s] = value;
        break;
    // Scrolls from other controls change nothing and trigger no repaint.
    default:
        return;
    }
    ShowValue(id, value);
    InvalidatePreview(FALSE);
}

void DlgEkran::OnPaint(CDC* dc) {
    DrawPreview(dc, m_size);
}

void DlgEkran::DrawPreview(CDC* dc, int size) const {
    const COLORREF frame = RGB(m_R[0], m_G[0], m_B[0]);
    const COLORREF background = RGB(m_R[1], m_G[1], m_B[1]);
    const COLORREF table = RGB(m_R[2], m_G[2], m_B[2]);
    // The shadow is the background scaled to 65 percent and truncated: 200 becomes 130 and 255
    // becomes 165.
    const COLORREF shade = RGB(int(m_R[1] * 0.65), int(m_G[1] * 0.65), int(m_B[1] * 0.65));
    CBrush brushes[] = {CBrush(background), CBrush(table), CBrush(shade), CBrush(frame)};
    CPen shadePen(PS_SOLID, 1, shade);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&black);
    CBrush* oldBrush = dc->SelectObject(&brushes[0]);
    auto draw = [&](const Polygon& p) {
        dc->SelectObject(&brushes[p.fill]);
        // Shadows get an outline in their own colour so no black edge shows; all other fills get a
        // black outline.
        dc->SelectObject(p.fill == Polygon::Shade ? &shadePen : &black);
        dc->Polygon(p.points.data(), int(p.points.size()));
    };
    const auto& polygons = LargeTable();
    if (size == 1) {
        for (const Polygon& p : polygons)
            draw(p);
    } else {
        for (int i : kSmallTable)
            draw(polygons[std::size_t(i)]);
    }
    // The original pen and brush go back before the local brush and pens are destroyed at scope
    // end.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void DlgEkran::OnOK() {
    UpdateData(TRUE);
    // Stored as index plus one: 1 for 800 * 600, 2 for 1024 * 768.
    platform::WriteProfileInt("Options", "ekran", m_size + 1);
    for (int slot = 0; slot < settings::kColourSlots; ++slot) {
        settings::WriteColour('R', slot, m_R[std::size_t(slot)]);
        settings::WriteColour('G', slot, m_G[std::size_t(slot)]);
        settings::WriteColour('B', slot, m_B[std::size_t(slot)]);
    }
    EndDialog(IDOK);
}
