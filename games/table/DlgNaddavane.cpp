/*
 * Runs the bidding dialog: radio buttons for the six contracts, Double and Redouble, a Pass
 * button, and suit symbols painted beside them. The owner sets m_highest and the two double flags
 * before DoModal. OnInitDialog enables only the contracts above m_highest and the doubles allowed,
 * or ends at once as a pass when nothing is left to choose. A click on a bid ends it through OnOK,
 * which reads the checked button into m_choice; OnPass ends it with m_choice -1. m_open is 1 only
 * while the dialog waits for the player, and each way out sets it back to 0.
 */
#include "DlgNaddavane.h"

#include "Main.h"

#include <array>

namespace {
const DialogTemplate& Layout() {
    // Built on first use and shared by every instance. The frame is the one control with id -1.
    static const DialogTemplate t{
        "Bidding",
        87,
        149,
        "MS Sans Serif",
        10,
        {
            {DlgNaddavane::kClub, DialogControl::RadioButton, WS_GROUP, "Club", 18, 9, 62, 10},
            {DlgNaddavane::kDiamond, DialogControl::RadioButton, 0, "Diamond", 18, 24, 62, 10},
            {DlgNaddavane::kHeart, DialogControl::RadioButton, 0, "Heart", 18, 39, 62, 10},
            {DlgNaddavane::kSpade, DialogControl::RadioButton, 0, "Spade", 18, 54, 62, 10},
            {DlgNaddavane::kNoTrump, DialogControl::RadioButton, 0, "No Trump", 18, 69, 62, 10},
            {DlgNaddavane::kTrumps, DialogControl::RadioButton, 0, "Trumps", 18, 84, 62, 10},
            {DlgNaddavane::kDouble, DialogControl::RadioButton, 0, "Double", 18, 99, 62, 10},
            {DlgNaddavane::kRedouble, DialogControl::RadioButton, 0, "Redouble", 18, 114, 62, 10},
            {-1, DialogControl::GroupBox, 0, "", 4, 0, 79, 127},
            {DlgNaddavane::kPass, DialogControl::PushButton, 0, "Pas", 24, 130, 40, 12},
        },
        150,
        44,
    };
    return t;
}

// The English texts of the bids, clubs to redouble.
const char* const kBidTexts[8] = {"Club",     "Diamond", "Heart",  "Spade",
                                  "No Trump", "Trumps",  "Double", "Redouble"};

// The symbols' left edge: they end 6 pixels short of the radio buttons (at 18 units, 34 pixels)
// and keep clear of the group's frame.
constexpr int kSymbolX = 13;

// A filled polygon in one colour, with its points relative to origin. With outlined false, the
// outline uses whatever pen the context already holds.
struct Symbol {
    POINT origin;
    COLORREF colour;
    std::vector<POINT> points;
    bool outlined = true; // the club keeps the context's pen
};

// Six symbols beside the first six radio buttons, clubs to all trumps. Each lies 31 pixels below
// the last at x kSymbolX, and the list is built once on first use.
const std::vector<Symbol>& Symbols() {
    const COLORREF black = RGB(0, 0, 0), red = RGB(255, 0, 0);
    static const std::vector<Symbol> symbols = {
        {{kSymbolX, 18},
         black,
         {{5, 14}, {7, 12}, {7, 10}, {6, 10},  {4, 12},  {2, 12},  {0, 10}, {0, 8},  {2, 6},  {4, 6},
          {5, 7},  {6, 6},  {4, 4},  {4, 2},   {6, 0},   {8, 0},   {10, 2}, {10, 4}, {8, 6},  {9, 7},
          {10, 6}, {12, 6}, {14, 8}, {14, 10}, {12, 12}, {10, 12}, {8, 10}, {7, 11}, {7, 12}, {9, 14}},
         false},
        {{kSymbolX, 49},
         red,
         {{6, 14},
          {2, 10},
          {2, 8},
          {1, 8},
          {0, 7},
          {2, 5},
          {2, 4},
          {6, 0},
          {10, 4},
          {10, 5},
          {12, 7},
          {10, 9},
          {10, 10}}},
        {{kSymbolX, 80},
         red,
         {{7, 14},
          {1, 8},
          {1, 7},
          {0, 6},
          {0, 2},
          {2, 0},
          {5, 0},
          {6, 1},
          {6, 3},
          {8, 3},
          {8, 1},
          {9, 0},
          {12, 0},
          {14, 2},
          {14, 6},
          {13, 7},
          {13, 8}}},
        {{kSymbolX, 111}, black, {{5, 14},  {7, 12},  {7, 10},  {6, 10}, {4, 12}, {1, 12}, {0, 11},
                                  {0, 8},   {1, 7},   {1, 6},   {7, 0},  {13, 6}, {13, 7}, {14, 8},
                                  {14, 11}, {13, 12}, {10, 12}, {8, 10}, {7, 10}, {7, 12}, {9, 14}}},
        {{kSymbolX, 142}, black, {{0, 12},  {2, 10},  {2, 8},   {3, 7},  {3, 6},  {4, 5},  {4, 3},  {5, 2},
                                  {5, 1},   {4, 0},   {9, 0},   {9, 3},  {10, 4}, {10, 6}, {11, 7}, {11, 9},
                                  {12, 10}, {12, 11}, {13, 12}, {8, 12}, {9, 11}, {9, 10}, {7, 8},  {7, 4},
                                  {4, 4},   {4, 7},   {3, 8},   {3, 9},  {2, 10}, {2, 11}, {3, 12}}},
        {{kSymbolX, 173},
         red,
         {{2, 12},
          {0, 10},
          {0, 9},
          {1, 9},
          {3, 11},
          {4, 11},
          {6, 9},
          {6, 2},
          {4, 0},
          {10, 0},
          {8, 2},
          {8, 10},
          {6, 12}}},
    };
    return symbols;
}
} // namespace

DlgNaddavane::DlgNaddavane(CWnd* parent) : CDialog(Layout(), parent) {}

// Whatever ends the modal loop, m_open is 0 once DoModal returns.
int DlgNaddavane::DoModal() {
    const int result = CDialog::DoModal();
    m_open = 0;
    return result;
}

void DlgNaddavane::OnCancel() {
    m_open = 0;
    CDialog::OnCancel();
}

void DlgNaddavane::DoDataExchange(CDataExchange* dx) {
    DDX_Radio(dx, kClub, m_choice);
}

BOOL DlgNaddavane::OnInitDialog() {
    CDialog::OnInitDialog();
    // Shown at every bid: the texts to look up are made once.
    static const CString kTitle("Bidding"), kPassText("Pass");
    static const std::array<CString, 8> kBids = [] {
        std::array<CString, 8> bids;
        for (std::size_t i = 0; i < bids.size(); ++i)
            bids[i] = kBidTexts[i];
        return bids;
    }();
    SetWindowText(Main::LanguageText(kTitle));
    for (int i = 0; i < 8; ++i)
        SetDlgItemText(kClub + i, Main::LanguageText(kBids[std::size_t(i)]));
    SetDlgItemText(kPass, Main::LanguageText(kPassText));
    // With -1 no radio button is checked on opening, so no bid is preselected.
    m_choice = -1;
    UpdateData(FALSE);
    // Contract c (1 clubs .. 6 all trumps) is enabled only above the highest bid. With m_highest
    // 3, clubs to hearts are greyed, while spades, no trump and all trumps stay enabled.
    for (int contract = 1; contract <= 6; ++contract)
        if (CWnd* button = GetDlgItem(kClub + contract - 1)) button->EnableWindow(m_highest < contract);
    // Nothing can be doubled before there is a contract.
    const bool contract = m_highest > 0;
    if (CWnd* button = GetDlgItem(kDouble)) button->EnableWindow(contract && m_doubleAllowed);
    if (CWnd* button = GetDlgItem(kRedouble)) button->EnableWindow(contract && m_redoubleAllowed);
    // m_choice is still -1 here, so ending with IDOK reads as a pass, and m_open never becomes 1.
    if (m_highest >= 6 && !m_doubleAllowed && !m_redoubleAllowed) {
        // Nothing above all trumps and nothing to double: a pass without asking.
        EndDialog(IDOK);
        return TRUE;
    }
    // Reached only when the dialog stays up for the player to choose.
    m_open = 1;
    return TRUE;
}

bool DlgNaddavane::OnCommand(UINT id) {
    // The eight bid ids run from kClub to kRedouble without gaps, so a click on any of them is the
    // bid itself.
    if (id >= UINT(kClub) && id <= UINT(kRedouble)) {
        Bid();
        return true;
    }
    if (id == UINT(kPass)) {
        OnPass();
        return true;
    }
    return CDialog::OnCommand(id);
}

// m_open is cleared before OnOK, so the dialog no longer counts as open while the choice is taken.
void DlgNaddavane::Bid() {
    m_open = 0;
    OnOK(); // takes the clicked button into m_choice
}

void DlgNaddavane::OnPass() {
    m_open = 0;
    // The pass overrides any radio button checked so far and ends as OK, not Cancel.
    m_choice = -1;
    EndDialog(IDOK);
}

void DlgNaddavane::Close() {
    // Ends as IDCANCEL without touching m_choice.
    EndDialog(IDCANCEL);
    m_open = 0;
}

void DlgNaddavane::OnDestroy() {
    CDialog::OnDestroy();
    m_open = 0;
}

void DlgNaddavane::OnPaint(CDC* dc) {
    DrawSuitSymbols(dc);
    // After the symbols are drawn, the controls are set again from m_choice.
    UpdateData(FALSE);
}

namespace {
// One symbol with its top-left at origin; `closeA` draws the bar of the no-trump A.
void PaintSymbol(CDC* dc, const Symbol& symbol, POINT origin, bool closeA) {
    // The brush always fills in the symbol's colour, but the pen is selected only for outlined
    // symbols. Each old object is selected back before pen and brush go out of scope.
    CPen pen(PS_SOLID, 1, symbol.colour);
    CBrush brush(symbol.colour);
    CPen* oldPen = symbol.outlined ? dc->SelectObject(&pen) : nullptr;
    CBrush* oldBrush = dc->SelectObject(&brush);
    // Points are shifted by the origin passed in, not the symbol's own, so DrawSuitSymbol can
    // place a symbol anywhere.
    std::vector<POINT> points;
    for (POINT p : symbol.points)
        points.push_back({origin.x + p.x, origin.y + p.y});
    dc->Polygon(points.data(), int(points.size()));
    // The bar from x + 4 to x + 7 at y + 7 closes the A of the no-trump symbol, drawn with the pen
    // still selected.
    if (closeA) {
        dc->MoveTo(origin.x + 4, origin.y + 7);
        dc->LineTo(origin.x + 7, origin.y + 7);
    }
    if (oldPen) dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}
} // namespace

void DlgNaddavane::DrawSuitSymbol(CDC* dc, int index, POINT origin) {
    // An index outside the six symbols draws nothing; only index 4, no trump, gets the bar.
    if (index < 0 || index >= int(Symbols().size())) return;
    PaintSymbol(dc, Symbols()[std::size_t(index)], origin, index == 4);
}

void DlgNaddavane::DrawSuitSymbols(CDC* dc) {
    // The dialog itself paints each symbol at its stored origin, with no no-trump bar.
    for (const Symbol& symbol : Symbols())
        PaintSymbol(dc, symbol, symbol.origin, false);
}
