/*
 * Shows a finished deal's cards as face pictures, trick by trick, with the players' names beside
 * the rows. SetGame belongs before the dialog opens: OnInitDialog reads the layout's seat count to
 * fill the names and, for three seats, to move the frames. On every paint, CardPositions and
 * GetCardBitmapId use that layout, together with the owner-filled m_izigraniKarti (played-card
 * codes from 1) and m_koiVzema (the taker of each trick). DrawCards then blits each face at its
 * position.
 */
#include "DlgDetails.h"

#include "CardArtLibrary.h"
#include "CardArtLoader.h"
#include "Main.h"

#include <memory>

namespace {
DialogTemplate DetailsTemplate() {
    return {
        "Details",
        512,
        270,
        "MS Sans Serif",
        8,
        {
            {IDOK, DialogControl::DefPushButton, 0, "OK", 456, 251, 50, 14},
            {DlgDetails::kFrameTop, DialogControl::GroupBox, 0, "", 5, 0, 502, 120},
            {DlgDetails::kFrameBottom, DialogControl::GroupBox, 0, "", 5, 120, 502, 120},
            {DlgDetails::kName1, DialogControl::Edit, ES_READONLY | WS_BORDER, "", 10, 8, 69, 12},
            {DlgDetails::kName3, DialogControl::Edit, ES_READONLY | WS_BORDER, "", 10, 104, 69, 12},
            {DlgDetails::kName2, DialogControl::Edit, ES_READONLY | WS_BORDER, "", 10, 127, 69, 12},
            {DlgDetails::kName4, DialogControl::Edit, ES_READONLY | WS_BORDER, "", 9, 223, 69, 12},
            {DlgDetails::kFrameThird, DialogControl::GroupBox, WS_HIDDEN | WS_DISABLED, "", 12, 241, 8, 9},
        }};
}
} // namespace

DlgDetails::DlgDetails(CWnd* parent) : CDialog(DetailsTemplate(), parent) {}

void DlgDetails::SetGame(const GameRow& game) {
    m_igra = game.name;
    // A game without details gets a default-constructed layout, so the lookups below always have a
    // layout to read.
    m_layout = game.details ? *game.details : DetailsLayout{};
}

UINT DlgDetails::GetCardBitmapId(const GameRow& game, int code) {
    return GetCardBitmapId(game.details ? *game.details : DetailsLayout{}, code);
}

UINT DlgDetails::GetCardBitmapId(const DetailsLayout& layout, int code) {
    // A code is suit * 10 + k. For example, 23 gives suit 2 and k 3, and if ranks[3] is 11 the id
    // is 211. A suit outside 1..4, k of 0 or past the table, or a zero rank entry returns the code
    // unchanged.
    const int suit = code / 10, k = code % 10;
    if (suit >= 1 && suit <= 4 && k >= 1 && k < int(layout.ranks.size()) && layout.ranks[std::size_t(k)] != 0)
        return UINT(100 * suit + layout.ranks[std::size_t(k)]);
    return UINT(code);
}

std::array<POINT, 53> DlgDetails::CardPositions() const {
    std::array<POINT, 53> positions;
    // {-1, -1} marks every slot not drawn: slot 0, cards past layout.cards and skipped empty
    // cards. DrawCards skips any x below 0.
    positions.fill({-1, -1});
    const DetailsLayout& layout = m_layout;
    int x = 10, y = 10, drawn = 0;
    for (int n = 1; n <= layout.cards; ++n) {
        if (layout.skipEmpty && m_izigraniKarti[std::size_t(n)] == 0) continue; // takes no place
        ++drawn;
        // With perTrick 4, cards 1..4 form trick 1 and card 5 starts trick 2. The row moves to the
        // taker's rowTop; without a valid taker the card stays on the previous card's row.
        const int trick = (n - 1) / layout.perTrick + 1;
        const int winner = trick < int(m_koiVzema.size()) ? m_koiVzema[std::size_t(trick)] : 0;
        if (winner >= 1 && winner <= layout.seats) y = layout.rowTop[std::size_t(winner)];
        positions[std::size_t(n)] = {x, y};
        // Each card lies 15 pixels right of the last, and after every perTrick-th card another 30
        // leave a gap between tricks. With skipEmpty the count is of drawn cards, so skipped slots
        // do not shift the gaps.
        x += 15;
        if ((layout.skipEmpty ? drawn : n) % layout.perTrick == 0) x += 30;
    }
    return positions;
}

BOOL DlgDetails::OnInitDialog() {
    CDialog::OnInitDialog();
    // Seat 1's stored name falls back to the host name read here. Seats 2 to 4 fall back to the
    // language's computer names.
    const CString host = platform::HostName(10);
    auto name = [&](int seat, const CString& fallback) {
        return platform::GetProfileString("Options", "Name[" + IntToString(seat) + "]", fallback);
    };
    m_name1 = name(1, host);
    m_name2 = name(2, Main::LanguageText("Computer2"));
    // Seats the layout does not have get empty names.
    m_name3 = m_layout.seats >= 3 ? name(3, Main::LanguageText("Computer3")) : CString();
    m_name4 = m_layout.seats >= 4 ? name(4, Main::LanguageText("Computer4")) : CString();
    // With three seats the fourth name box is hidden and the third frame is shown. The three
    // frames are moved into bands 130 high, with a name box in each.
    if (m_layout.seats == 3) {
        // Three bands across the dialog, one per player.
        GetDlgItem(kName2)->MoveWindow(15, 150, 185, 13);
        GetDlgItem(kName3)->MoveWindow(15, 285, 185, 12);
        GetDlgItem(kName4)->ShowWindow(SW_HIDE);
        GetDlgItem(kFrameTop)->MoveWindow(5, 5, 755, 130);
        GetDlgItem(kFrameBottom)->MoveWindow(5, 140, 755, 130);
        GetDlgItem(kFrameThird)->ShowWindow(SW_SHOW);
        GetDlgItem(kFrameThird)->MoveWindow(5, 275, 755, 130);
    }
    SetWindowText(Main::LanguageText("Details"));
    SetDlgItemText(IDOK, Main::LanguageText("OK"));
    // Pushes the names into the read-only edit boxes through DoDataExchange.
    UpdateData(FALSE);
    return TRUE;
}

void DlgDetails::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kName1, m_name1);
    DDX_Text(dx, kName2, m_name2);
    DDX_Text(dx, kName3, m_name3);
    DDX_Text(dx, kName4, m_name4);
}

void DlgDetails::OnPaint(CDC* dc) {
    DrawCards(dc);
}

void DlgDetails::DrawCards(CDC* dc) {
    // The faces the table shows, loaded anew for every paint.
    const auto faces = CardArtLoader::OpenFaces();
    const std::array<POINT, 53> positions = CardPositions();
    CDC memory;
    memory.CreateCompatibleDC(dc);
    // The loop runs on the members m_index, m_x and m_y, so after a paint they hold the last slot
    // and position it set.
    for (m_index = 1; m_index < int(positions.size()); ++m_index) {
        POINT at = positions[std::size_t(m_index)];
        if (at.x < 0) continue;
        CBitmap picture;
        faces->GetBitmap(&picture, GetCardBitmapId(m_layout, m_izigraniKarti[std::size_t(m_index)]));
        m_x = at.x;
        m_y = at.y;
        // When GetBitmap attached no picture for the code, that card is skipped, although m_x and
        // m_y have already moved to it.
        if (!picture.GetSafeHandle()) continue;
        memory.SelectObject(&picture);
        // Copies a 71 by 96 pixel area of the face, from its top-left corner.
        dc->BitBlt(m_x, m_y, 71, 96, &memory, 0, 0, SRCCOPY);
    }
}
