/*
 * Shows the local player's Bridge call in a modal dialog whose template is built in code: 35 bid
 * radio buttons in five strain columns and seven level rows, plus Pass, Double and Redouble. The
 * caller puts the highest bid so far in m_strain and m_level. OnInitDialog resets the flags with
 * m_pass true and disables every bid at or below that bid. Each button goes through OnCommand to a
 * handler that records the call and closes with OnOK. OnPaint draws the strain symbols above the
 * columns.
 */
#include "Bidding_Bridge.h"

#include "DlgNaddavane.h"
#include "Main.h"

#include <array>
#include <string>

namespace {
// Bid buttons by level (rows) and strain (columns clubs .. no trump).
constexpr int kBidIds[7][5] = {
    {1126, 1021, 1028, 1035, 1042}, {1127, 1022, 1029, 1036, 1043}, {1128, 1023, 1030, 1037, 1044},
    {1129, 1024, 1031, 1038, 1045}, {1018, 1025, 1032, 1039, 1046}, {1019, 1026, 1033, 1040, 1047},
    {1020, 1027, 1034, 1041, 1048},
};
// These are the x positions of the strain columns; row y is 40 + 20*(level-1).
constexpr int kColumnX[5] = {27, 51, 75, 99, 123};
// The strain symbols above the columns, in the dialog's pixels.
constexpr POINT kSymbolAt[5] = {{40, 35}, {77, 35}, {113, 35}, {149, 35}, {185, 35}};
const char* const kLevelText[7] = {"1", "2", "3", "4", "5", "6", "7"};

const DialogTemplate& Layout() {
    // The lambda runs once, on the first call, and the result is kept for every instance.
    static const DialogTemplate t = [] {
        DialogTemplate d{"Bidding", 204, 181, "MS Sans Serif", 8, {}};
        // The level labels are drawn on the left. For example, level 3 sits at y 80.
        for (int level = 1; level <= 7; ++level)
            d.items.push_back(
                {-1, DialogControl::Static, 0, kLevelText[level - 1], 10, 40 + 20 * (level - 1), 8, 8});
        d.items.push_back({-1, DialogControl::GroupBox, 0, "", 7, 7, 136, 167});
        // Column by column, so that each column is one radio group.
        for (int strain = 1; strain <= 5; ++strain)
            for (int level = 1; level <= 7; ++level)
                d.items.push_back({Bidding_Bridge::BidButton(strain, level), DialogControl::RadioButton,
                                   level == 1 ? WS_GROUP : 0, "", kColumnX[strain - 1], 40 + 20 * (level - 1),
                                   9, 8});
        // The three call buttons stand in a column to the right of the group box.
        d.items.push_back({Bidding_Bridge::kPass, DialogControl::PushButton, 0, "Pass", 147, 11, 50, 14});
        d.items.push_back({Bidding_Bridge::kDouble, DialogControl::PushButton, 0, "Double", 147, 34, 50, 14});
        d.items.push_back(
            {Bidding_Bridge::kRedouble, DialogControl::PushButton, 0, "Redouble", 147, 57, 50, 14});
        return d;
    }();
    return t;
}
} // namespace

Bidding_Bridge::Bidding_Bridge(CWnd* parent) : CDialog(Layout(), parent) {}

int Bidding_Bridge::BidButton(int strain, int level) {
    // Example: BidButton(3, 2) reads kBidIds[1][2], which is 1029. Any strain or level out of
    // range gives 0.
    if (strain < 1 || strain > kStrains || level < 1 || level > kLevels) return 0;
    return kBidIds[level - 1][strain - 1];
}

void Bidding_Bridge::DoDataExchange(CDataExchange* dx) {
    // Each strain column is one radio group starting at its level-1 button. So each member holds
    // the marked level's index within its column.
    DDX_Radio(dx, ColumnStart(1), m_clubs);
    DDX_Radio(dx, ColumnStart(2), m_diamonds);
    DDX_Radio(dx, ColumnStart(3), m_hearts);
    DDX_Radio(dx, ColumnStart(4), m_spades);
    DDX_Radio(dx, ColumnStart(5), m_noTrump);
}

BOOL Bidding_Bridge::OnInitDialog() {
    CDialog::OnInitDialog();
    // The call counts as a pass unless a bid, Double or Redouble clears m_pass.
    m_pass = true;
    m_redouble = false;
    m_double = false;
    SetWindowText(Main::LanguageText("Bidding"));
    SetDlgItemText(kPass, Main::LanguageText("Pass"));
    SetDlgItemText(kDouble, Main::LanguageText("Double"));
    SetDlgItemText(kRedouble, Main::LanguageText("Redouble"));
    // Only the bids above the highest so far stay enabled.
    for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= kStrains; ++strain) {
            // Example: after 2 hearts (level 2, strain 3), every level-1 bid and 2 clubs, 2
            // diamonds and 2 hearts are disabled, while 2 spades stays enabled. With m_level 0,
            // nothing is disabled.
            const bool below = level < m_level || (level == m_level && strain <= m_strain);
            if (below)
                if (CWnd* button = GetDlgItem(BidButton(strain, level))) button->EnableWindow(FALSE);
        }
    return TRUE;
}

bool Bidding_Bridge::OnCommand(UINT id) {
    switch (int(id)) {
    case kPass:
        OnPass();
        return true;
    case kDouble:
        OnDouble();
        return true;
    case kRedouble:
        OnRedouble();
        return true;
    default:
        break;
    }
    // A linear search over the 35 bid ids turns the id back into strain and level.
    for (int level = 1; level <= kLevels; ++level)
        for (int strain = 1; strain <= kStrains; ++strain)
            if (BidButton(strain, level) == int(id)) {
                OnBid(strain, level);
                return true;
            }
    // Any other id, such as IDCANCEL, is handled by the base dialog.
    return CDialog::OnCommand(id);
}

void Bidding_Bridge::OnBid(int strain, int level) {
    // m_strain and m_level are overwritten only for a bid. After a pass, double or redouble they
    // still hold the highest bid given in.
    m_strain = strain;
    m_level = level;
    m_pass = false;
    OnOK();
}

void Bidding_Bridge::OnPass() {
    OnOK();
}

void Bidding_Bridge::OnDouble() {
    m_double = true;
    m_pass = false;
    OnOK();
}

void Bidding_Bridge::OnRedouble() {
    m_redouble = true;
    m_pass = false;
    OnOK();
}

void Bidding_Bridge::OnPaint(CDC* dc) {
    for (int strain = 1; strain <= kStrains; ++strain)
        DlgNaddavane::DrawSuitSymbol(dc, strain - 1, kSymbolAt[strain - 1]);
    UpdateData(FALSE);
}
