// Belot: painting of the Belote table (hands, deck, trick, names, dealer mark, speech
// balloons and the online countdown), straight into the given context.
#include "Belot.h"

#include "CardTable.h"

#include <algorithm>
#include <optional>

namespace {
// DrawDealer adds these offsets to the dealer position; the fifteen points match the count passed
// to Polygon.
constexpr POINT kDealerMark[15] = {{12, 0}, {10, 11}, {9, 13}, {7, 15}, {3, 15}, {1, 13}, {0, 11}, {0, 7},
                                   {1, 7},  {2, 8},   {3, 10}, {5, 12}, {6, 12}, {8, 10}, {10, 0}};

// The spoken sound of an announcement code; 0 for none.
int AnnouncementSound(int code) {
    // The ranges follow those of BubbleText less 100. A single announcement and its doubled code
    // (7, 16, 37) each get their own sound.
    if (code >= 1 && code <= 6) return 11;
    if (code == 7) return 16;
    if (code >= 11 && code <= 15) return 12;
    if (code == 16) return 17;
    if (code >= 21 && code <= 29) return 13;
    if (code >= 31 && code <= 36) return 24;
    if (code == 37) return 18;
    return 0;
}

// True when both codes lie inside the inclusive range [low, high]; AnnouncementBubble uses it to
// merge two announcements of one kind.
bool BothOfKind(int a, int b, int low, int high) {
    return a >= low && a <= high && b >= low && b <= high;
}
} // namespace

CString Belot::BubbleText(int code) {
    if (code >= 0 && code <= 8) return GetBidName(code);
    if (code == 10) return LanguageText("Belote");
    if (code >= 101 && code <= 106) return LanguageText("Run of three");
    if (code == 107) return "2 " + LanguageText("Run of threes");
    if (code >= 111 && code <= 115) return "50";
    if (code == 116) return "2*50";
    if (code >= 121 && code <= 129) return "100";
    if (code >= 131 && code <= 136) return LanguageText("Four of a kind");
    if (code == 137) return "2 " + LanguageText("Four of a kind");
    return CString();
}

void Belot::PlayVoice(int number, int seat) {
    // The channel follows the seat whose turn it is (KoiENaRed), not `seat`: 2 plays right, 4
    // plays left, and any other seat plays centre.
    const char* channel = KoiENaRed == 2 ? "right" : KoiENaRed == 4 ? "left" : "center";
    Sound.Play(number, channel, Stereo, Glas[std::size_t(seat)]);
}

void Belot::Draw(CDC* dc) {
    if (Faza == kPhaseWaiting) return;
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    const int seats = std::clamp(BrIgrachi, 0, 4);
    for (int seat = 1; seat <= seats; ++seat)
        if (BelotPokazan[std::size_t(seat)] == 1) ObiaviavaneBelot(seat, dc, false);

    // This runs only before the first trick and with a dealer inside RazdavachXY. It draws the
    // dealer mark and, for each seat with a card on the table, that seat's announcement bubbles,
    // repainted without sound.
    if (BrVziatki == 0 && KoiRazdava > 0 && KoiRazdava < int(RazdavachXY.size())) {
        DrawDealer(dc, RazdavachXY[std::size_t(KoiRazdava)]);
        for (int seat = 1; seat <= 4; ++seat) {
            if (MasaKarta[std::size_t(seat)] <= 0) continue;
            for (int index = 0; index < 2; ++index)
                if (const int bubble = AnnouncementBubble(seat, index))
                    ShowAnnouncement(seat, bubble - 100, index, dc, false);
        }
    }

    DrawNames(dc);

    // A hand card still at the deal position (in its row or column) has not been dealt yet.
    const int slots = BrIgrachi == 4 ? 32 : 24;
    const POINT deal = ClickXY[0];
    for (int slot = 1; slot <= slots; ++slot) {
        const auto s = std::size_t(slot);
        if (Karti[s] <= 0 || KartiXY[s].x == deal.x || KartiXY[s].y == deal.y) continue;
        // Slots 1–8 (the local hand) are always face up; the other slots show KartiBmp[0] unless
        // OpenCards is 1.
        const CBitmap* picture = slot <= 8 || OpenCards == 1 ? KartiBmp[s] : KartiBmp[0];
        PaintCard(dc, picture, KartiXY[s]);
    }

    if (FirstDealing || Faza == kPhaseFirstLanding || Faza == kPhaseBidding || SecondDealing ||
        BrIgrachi == 2)
        CardTable::PaintDeck(*this, dc, KartiXY[0], DeckDepth);

    if (StrelkaKam > 0) DrawStrelka(dc, StrelkaKam);

    // Cards on the table sit at slots 33–36, one per seat.
    for (std::size_t seat = 1; seat <= 4; ++seat)
        if (MasaKarta[seat] > 0) PaintCard(dc, KartiBmp[32 + seat], KartiXY[32 + seat]);
}

// Returns 100 plus the code to show, or 0. When both announcements are won and are of one kind,
// they merge: codes 3 and 5 give 107 at index 0 and 0 at index 1. Without a merge, index 1 with
// code 21 gives 121.
int Belot::AnnouncementBubble(int seat, int index) const {
    if (!ValidSeat(seat) || index < 0 || index > 1) return 0;
    const auto s = std::size_t(seat);
    const std::array<int, 2> codes = {Obiava1[s], Obiava2[s]};
    if (codes[std::size_t(index)] <= 0 || !ObiavaKazana[s][std::size_t(index)]) return 0;
    int combined = 0;
    if (ObiavaKazana[s][0] && ObiavaKazana[s][1]) {
        if (BothOfKind(codes[0], codes[1], 1, 6)) combined = 7;
        if (BothOfKind(codes[0], codes[1], 11, 15)) combined = 16;
        if (BothOfKind(codes[0], codes[1], 31, 36)) combined = 37;
    }
    if (combined) return index == 0 ? 100 + combined : 0;
    return 100 + codes[std::size_t(index)];
}

std::optional<POINT> Belot::BubblePlace(int seat, int code, int index) const {
    if (!ValidSeat(seat)) return std::nullopt;
    if (code >= 0 && code <= 9) return BalonXY[std::size_t(seat)];
    if (code == 10) return BelotXY[std::size_t(seat)];
    if (code >= 100 && (index == 0 || index == 1)) return ObiavaXY[std::size_t(seat)][std::size_t(index)];
    return std::nullopt;
}

// Gives the bounds of the bubble, whose width follows its text length; the rect is empty when the
// code has no place.
CRect Belot::BubbleRect(int seat, int code, int index) const {
    const std::optional<POINT> at = BubblePlace(seat, code, index);
    return at ? SpeechBubble::Bounds(at->x, at->y, BubbleText(code).GetLength()) : CRect();
}

// The brush and background are selected before the place check, so they stay selected even when
// nothing is drawn.
void Belot::DrawBubble(CDC* dc, int seat, int code, int index) {
    dc->SelectObject(&BrushWhite);
    dc->SetBkColor(RGB(255, 255, 255));
    const std::optional<POINT> at = BubblePlace(seat, code, index);
    if (!at) return;
    const CString text = BubbleText(code);
    const auto outline = BubbleOutline(at->x, at->y, text.GetLength());
    dc->Polygon(outline.data(), int(outline.size()));
    dc->TextOut(at->x + 15, at->y + 2, text);
}

void Belot::ShowAnnouncement(int seat, int code, int index, CDC* dc, bool sound) {
    DrawBubble(dc, seat, code + 100, index);
    if (Zvuk == 1 && sound && ValidSeat(seat) && AnnouncementSound(code))
        PlayVoice(AnnouncementSound(code), seat);
}

void Belot::ObiaviavaneBelot(int seat, CDC* dc, bool sound) {
    if (!ValidSeat(seat)) return;
    // Marks the Belote as shown so that Draw repaints it; InitVziatka clears these marks at the
    // start of each trick.
    BelotPokazan[std::size_t(seat)] = 1;
    DrawBubble(dc, seat, 10, 0);
    if (Zvuk == 1 && sound) PlayVoice(1, seat);
}

void Belot::DrawNames(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    // Name is read from index 1, so the count is kept below its size.
    const int seats = std::clamp(BrIgrachi, 0, int(Name.size()) - 1);
    for (int seat = 1; seat <= seats; ++seat) {
        const POINT at = NameXY[std::size_t(seat)];
        dc->TextOut(at.x, at.y, LanguageText(Name[std::size_t(seat)]));
    }
    DrawCountdown(dc);
}

void Belot::DrawDealer(CDC* dc, int x, int y) {
    dc->SelectObject(&BrushBlue);
    if (BrPas == 4) return; // four passes: nobody deals this contract
    POINT mark[15];
    for (int i = 0; i < 15; ++i)
        mark[i] = {x + kDealerMark[i].x, y + kDealerMark[i].y};
    dc->Polygon(mark, 15);
}

void Belot::AutoPass() {
    m_dlgNaddavane.OnPass();
}

void Belot::DrawCountdown(CDC* dc) {
    if (!Online) return;
    // Online only, the countdown shows in two cases. The first is the local seat's turn to play:
    // no trick awaiting collection, no card of seat 1 on the table, no card moving. The second is
    // bidding still open: nobody announcing, not four passes, and not three passes after a bid.
    const bool playTurn =
        Faza >= kPhasePlay && StrelkaKam < 1 && MasaKarta[1] == 0 && !MoveFlag && KoiENaRed == 1;
    const bool bidding =
        KoiObiaviava == 0 && Faza == kPhaseBidding && BrPas != 4 && !(BrPas == 3 && Naddavane != 0);
    if (!playTurn && !bidding) return;
    dc->TextOut(700, 480, IntToString(Vreme));
    // Drawing has a side effect here: at zero the clock restarts from VremeStart before passing.
    // On a play turn at zero, only the number is shown.
    if (bidding && Vreme == 0) {
        // Time is up while the bidding dialog is open: pass for the local player.
        Vreme = VremeStart;
        AutoPass();
    }
}
