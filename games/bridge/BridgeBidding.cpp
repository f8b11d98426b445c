// Bridge: the auction on the view's bidding tick. The local player calls through the
// bidding dialog; the computer seats pass, each pass shown in a balloon and spoken.
#include "Bridge.h"

#include "SpeechBubble.h"

namespace {
constexpr int kPassSound = 2;
// Bid codes of GetBidName for the two calls that change a contract's stake.
constexpr int kDoubleCall = 7, kRedoubleCall = 8;
} // namespace

void Bridge::OnTimer2(CWnd* view) {
    if (MoveFlag || !Local || Faza != kBidding || Razdavane) return;
    if (BrPas == 4) {
        // Nobody bid: the next dealer deals anew.
        EraseBubbleBefore(view, KoiObiaviava);
        InitGame();
        for (int slot = 1; slot <= 52; ++slot)
            InvalidateCard(view, ClickXY[std::size_t(slot)]);
        return;
    }
    if (BrPas == 3 && Naddavane > 0) {
        EraseBubbleBefore(view, KoiObiaviava);
        Faza = kBiddingOver;
        return;
    }
    if (KoiObiaviava == 1) {
        const POINT at = BalonXY[4];
        const CRect balloon(at.x, at.y, at.x + 150, at.y + 50);
        view->InvalidateRect(&balloon, FALSE);
        KoiObiaviava = 0; // ticks that arrive while the dialog is open do nothing
        m_dlgBidding.m_strain = Naddavane;
        m_dlgBidding.m_level = BidLevel;
        m_dlgBidding.DoModal();
        if (m_dlgBidding.m_pass) {
            ++BrPas;
        } else {
            Naddavane = m_dlgBidding.m_strain;
            BidLevel = m_dlgBidding.m_level;
            BrPas = 0;
            if (m_dlgBidding.m_double) {
                Kontra = 1;
                SetTitleBar(ContractTitle(kDoubleCall), Title2);
            } else if (m_dlgBidding.m_redouble) {
                Rekontra = 1;
                Kontra = 0;
                SetTitleBar(ContractTitle(kRedoubleCall), Title2);
            } else {
                SetTitleBar(ContractTitle(0), Title2);
                Kontra = 0;
                Rekontra = 0;
            }
        }
        KoiObiaviava = 2;
        RestartTimer(view, 2, 2, 14);
        return;
    }
    if (KoiObiaviava >= 2 && KoiObiaviava <= 4) {
        EraseBubbleBefore(view, KoiObiaviava);
        ObiaviavaneComputer(view, KoiObiaviava);
    }
}

CString Bridge::ContractTitle(int call) const {
    CString title =
        LanguageText("A game of") + " " + m_numText.IntToText(BidLevel) + " " + GetBidName(Naddavane);
    if (call == kDoubleCall || call == kRedoubleCall)
        title += " " + LanguageText("with") + " " + GetBidName(call);
    return title + " " + LanguageText("declared by") + " " + Name[1];
}

void Bridge::ObiaviavaneComputer(CWnd* view, int seat) {
    if (seat < 2 || seat > 4) return;
    CClientDC dc(view);
    const int code = Anonsi(seat);
    int strain = 0, level = 0;
    if (code > 10 && code < 60 && code % 10 != 0) {
        strain = code / 10;
        level = code % 10;
        // Only a bid sets the strain: a pass leaves the contract as it stands.
        Naddavane = strain;
    }
    DrawBubble(&dc, seat, strain, level);
    const char* channel = KoiObiaviava == 4 ? "right" : KoiObiaviava == 2 ? "left" : "center";
    KoiObiaviava = NextSeat(KoiObiaviava);
    if (Zvuk == 1) Sound.Play(code == 0 ? kPassSound : code + 20, channel, Stereo, Glas[std::size_t(seat)]);
}

int Bridge::Anonsi(int) {
    ++BrPas;
    return 0;
}

void Bridge::DrawBubble(CDC* dc, int seat, int strain, int level) {
    if (seat < 1 || seat > 4) return;
    CBrush* oldBrush = dc->SelectObject(&BrushWhite);
    dc->SetBkColor(RGB(255, 255, 255));
    const CString text =
        level > 0 ? m_numText.IntToText(level) + " " + GetBidName(strain) : GetBidName(strain);
    const POINT at = BalonXY[std::size_t(seat)];
    const auto outline = SpeechBubble::Outline(at.x, at.y, text.GetLength());
    dc->Polygon(outline.data(), int(outline.size()));
    dc->TextOut(at.x + 15, at.y + 2, text);
    dc->SelectObject(oldBrush);
}

void Bridge::EraseBubbleBefore(CWnd* view, int seat) const {
    const int before = seat == 1 ? 4 : seat - 1;
    if (before < 2 || before > 4) return; // seat 1 has no balloon
    const POINT at = BalonXY[std::size_t(before)];
    const CRect balloon(at.x, at.y, at.x + 150, at.y + 25);
    view->InvalidateRect(&balloon, FALSE);
}
