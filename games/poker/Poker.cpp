/*
 * Runs the Poker table for 2 to 6 seats: a layout of name and card points per seat count, a
 * shuffled full deck, and two cards dealt to each seat on the view's first timer. InitSp fixes the
 * seat count, then InitBridge loads names, art, layout and a random dealer, and InitGame sets the
 * title, moves the dealer on, puts every slot back on the deck and shuffles. Each timer tick moves
 * a flying card or, when none flies, starts the next slot of a precomputed deal order. Seat 1's
 * cards are drawn face up, the rest face down unless Open Cards is on.
 */
#include "Poker.h"

#include "CardTable.h"
#include "FullDeck.h"
#include "HostName.h"
#include "MessageBox.h"
#include "Profile.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {
const char* kOptions = "Options";
// The deck's point in the middle of the table; InitBridge stores it as ClickXY[0], where InitGame
// puts every card before dealing.
constexpr POINT kDeck = {181, 179};

// Per seat: where its name is written and where its first and second dealt cards land.
struct SeatPlace {
    POINT name, card1, card2;
};
// Per seat count 2..6, seat 1 at the bottom and the others round the table anticlockwise.
const std::vector<SeatPlace> kLayouts[7] = {
    {},
    {},
    {{{360, 389}, {300, 407}, {370, 407}}, {{360, 136}, {300, 20}, {370, 20}}},
    {{{360, 389}, {300, 407}, {370, 407}},
     {{620, 259}, {625, 150}, {695, 150}},
     {{360, 136}, {300, 20}, {370, 20}}},
    {{{360, 389}, {300, 407}, {370, 407}},
     {{620, 259}, {625, 150}, {695, 150}},
     {{360, 136}, {300, 20}, {370, 20}},
     {{40, 259}, {20, 150}, {90, 150}}},
    {{{360, 389}, {300, 407}, {370, 407}},
     {{620, 359}, {625, 250}, {695, 250}},
     {{620, 159}, {525, 50}, {695, 50}},
     {{360, 136}, {300, 20}, {370, 20}},
     {{40, 259}, {20, 150}, {90, 150}}},
    {{{360, 389}, {300, 407}, {370, 407}},
     {{630, 390}, {625, 280}, {695, 280}},
     {{630, 200}, {625, 90}, {695, 90}},
     {{360, 136}, {300, 20}, {370, 20}},
     {{40, 200}, {20, 90}, {90, 90}},
     {{40, 390}, {20, 280}, {90, 280}}},
};
} // namespace

Poker::Poker() = default;

Poker::~Poker() = default;

void Poker::InitSp() {
    InitSp(m_choice);
}

void Poker::InitSp(int choice) {
    Local = 1;
    const bool offered = choice >= 0 && choice <= kMaxSeats - kMinSeats;
    // Example: choice 0 gives 2 seats and choice 4 gives 6; a choice outside 0..4, such as -1 or
    // 7, also gives 6.
    BrIgrachi = (offered ? choice : kMaxSeats - kMinSeats) + kMinSeats;
    InitBridge();
    InitGame();
}

void Poker::InitBridge() {
    LoadSettings();
    OpenCards = 0;
    // Seat 1 defaults to the host name and every other seat to "Computer" with its number; ten
    // names are read whatever the seat count.
    Name[1] = platform::GetProfileString(kOptions, "Name[1]", platform::HostName(9));
    for (int seat = 2; seat <= 10; ++seat)
        Name[std::size_t(seat)] =
            platform::GetProfileString(kOptions, ("Name[" + std::to_string(seat) + "]").c_str(),
                                       ("Computer" + std::to_string(seat)).c_str());
    LoadCardArt();
    LoadCards();
    // The dealer is drawn at random here, and InitGame moves it on one seat before the first deal.
    KoiRazdava = RandKoiZapochva(BrIgrachi);
    // The clamp keeps the index in 2..6; seat s's cards go to slots 2s - 1 and 2s, so seat 3 gets
    // slots 5 and 6.
    const std::vector<SeatPlace>& layout = kLayouts[std::clamp(BrIgrachi, kMinSeats, kMaxSeats)];
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const std::size_t seat = i + 1;
        NameXY[seat] = layout[i].name;
        ClickXY[2 * seat - 1] = layout[i].card1;
        ClickXY[2 * seat] = layout[i].card2;
    }
    ClickXY[0] = kDeck;
}

void Poker::InitGame() {
    // The title is built again only when the game's name reads otherwise (another language).
    static const CString kName = "Poker";
    const CString& name = LanguageText(kName);
    if (m_title.IsEmpty() || name != m_titleName) {
        m_titleName = name;
        m_title = "Kardelo: " + name + " " + GetVersion() + " ";
    }
    Title = m_title;
    // The deal passes round: with three seats the dealer goes 1, 2, 3 and then back to 1.
    KoiRazdava = KoiRazdava < BrIgrachi ? KoiRazdava + 1 : 1;
    Razdavane = 1;
    // Slot 0 and every dealt slot lose their card and return to the deck point before RandCards
    // fills them anew.
    for (int slot = 0; slot <= 52; ++slot) {
        Karti[std::size_t(slot)] = 0;
        KartiXY[std::size_t(slot)] = ClickXY[0];
    }
    RandCards();
}

void Poker::RandCards() {
    FullDeck::ShuffleFaces(*this);
}

void Poker::LoadCardArt() {
    FullDeck::LoadArt(*this);
}

void Poker::LoadCards() {
    FullDeck::LoadCards(*this);
}

namespace {
// The slot that leaves the deck i-th (0-based) for a valid seat count and dealer: two
// passes round the table, each from the seat after the dealer to the dealer.
constexpr int DealtSlot(int seats, int dealer, int i) {
    // Example, three seats with dealer 2: i = 0 gives seat 3's first card, slot 5, and the whole
    // order is 5, 1, 3, 6, 2, 4.
    const int card = i / seats + 1, n = i % seats + 1;
    const int seat = (dealer + n - 1) % seats + 1;
    return 2 * seat - 2 + card;
}

constexpr bool ValidDeal(int seats, int dealer) {
    // A count outside 2..6 or a dealer outside 1..seats has no order.
    return seats >= Poker::kMinSeats && seats <= Poker::kMaxSeats && dealer >= 1 && dealer <= seats;
}

// Every deal order, [seats][dealer - 1][i], worked out once.
using DealOrders = std::array<std::array<std::array<signed char, 2 * Poker::kMaxSeats>, Poker::kMaxSeats>,
                              Poker::kMaxSeats + 1>;
// Built at compile time; entries past 2 * seats stay 0, and no slot exceeds 12, so signed char
// holds each one.
constexpr DealOrders kDealOrders = [] {
    DealOrders orders{};
    for (int seats = Poker::kMinSeats; seats <= Poker::kMaxSeats; ++seats)
        for (int dealer = 1; dealer <= seats; ++dealer)
            for (int i = 0; i < 2 * seats; ++i)
                orders[std::size_t(seats)][std::size_t(dealer - 1)][std::size_t(i)] =
                    static_cast<signed char>(DealtSlot(seats, dealer, i));
    return orders;
}();
} // namespace

std::vector<int> Poker::DealOrder(int seats, int dealer) {
    std::vector<int> order;
    // An invalid count or dealer yields an empty order.
    if (!ValidDeal(seats, dealer)) return order;
    const auto& slots = kDealOrders[std::size_t(seats)][std::size_t(dealer - 1)];
    // Only the first 2n entries of the fixed-size row belong to this seat count.
    order.assign(slots.begin(), slots.begin() + 2 * seats);
    return order;
}

int Poker::KartaZaRazdavane() {
    if (ValidDeal(BrIgrachi, KoiRazdava)) {
        const auto& order = kDealOrders[std::size_t(BrIgrachi)][std::size_t(KoiRazdava - 1)];
        const std::size_t last = std::size_t(2 * BrIgrachi - 1);
        // Returns the earliest slot of the order that FullDeck::OnDeck still reports on the deck.
        for (std::size_t i = 0; i < last; ++i)
            if (FullDeck::OnDeck(*this, order[i])) return order[i];
        Razdavane = 0; // the last card of the order ends the deal
        return FullDeck::OnDeck(*this, order[last]) ? order[last] : 0;
    }
    Razdavane = 0; // no order for this seat count: nothing to deal
    return 0;
}

void Poker::OnTimer1(CWnd* view) {
    if (MoveFlag) {
        CardTable::FlightStep(*this, view);
    }
    // A new card starts only when no flight is under way and dealing is still on.
    if (!MoveFlag && Razdavane) {
        const int slot = KartaZaRazdavane();
        // The card flies from where it lies, the deck point, to its seat's card point.
        if (slot > 0) StartCardMove(KartiXY[std::size_t(slot)], ClickXY[std::size_t(slot)], slot);
    }
}

void Poker::Draw(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    DrawNames(dc);
    const POINT deck = ClickXY[0];
    for (int slot = 1; slot <= FullDeck::kCards; ++slot) {
        const auto s = std::size_t(slot);
        if (Karti[s] <= 0 || KartiXY[s].x == deck.x || KartiXY[s].y == deck.y) continue;
        // Slots 1 and 2 are seat 1's cards and always show their faces.
        const CBitmap* picture = slot <= 2 || OpenCards == 1 ? KartiBmp[s] : KartiBmp[0];
        PaintCard(dc, picture, KartiXY[s]);
    }
    // Unlike the names and hands, the deck is painted whether or not dealing is on, with depth 3.
    CardTable::PaintDeck(*this, dc, KartiXY[0], 3);
}

void Poker::DrawNames(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    // Names are written for seats 1..BrIgrachi, capped at six.
    for (int seat = 1; seat <= std::clamp(BrIgrachi, 0, kMaxSeats); ++seat) {
        const POINT at = NameXY[std::size_t(seat)];
        dc->TextOut(at.x, at.y, LanguageText(Name[std::size_t(seat)]));
    }
}

void Poker::ToggleOpenCards(CWnd* view) {
    // Slots 3 to 2n hold the other seats' cards; with four seats, 3 to 8.
    FlipOpenCards(view, 3, 2 * BrIgrachi);
}

void Poker::ShowScoring() {
    AfxMessageBox(LanguageText("This game keeps no score."));
}
