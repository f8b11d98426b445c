// Belot3Players: scoring a finished deal (belotes, announcements, capot, the declarer against
// the two others, the local player's double, hanging points), the score sheet, the end of a
// match with its history record, and a new match.
#include "Belot3Players.h"

#include "MessageBox.h"
#include "ScoreHistory.h"

#include <algorithm>
#include <ctime>

namespace {
// Game points are always truncated.
int Tenth(int points) {
    return points / 10;
}
} // namespace

void Belot3Players::InitRezDlg() {
    DlgRezultatB3P& d = m_dlgRezultat;
    d.m_name1 = Name[1];
    d.m_name2 = Name[2];
    d.m_name3 = Name[3];

    CString* beloteTexts[4] = {nullptr, &d.m_belote1, &d.m_belote2, &d.m_belote3};
    for (int seat = 1; seat <= 3; ++seat) {
        const int k = BrBelot[std::size_t(seat)];
        if (k < 1 || k > 4) continue;
        DealPoints[std::size_t(seat)] += 20 * k;
        *beloteTexts[seat] =
            k == 1 ? "1 " + LanguageText("Belote") : IntToString(k) + " " + LanguageText("Belotes");
    }

    const int n = Naddavane;
    int declarer = 0;
    for (int seat = 1; seat <= 3 && !declarer; ++seat)
        if (n >= 1 && n <= 6 && Obiavil[std::size_t(seat)][std::size_t(n)] == 1) declarer = seat;
    if (!declarer) declarer = 1; // no deal is played without a contract

    if (n != kNoTrumps) {
        d.m_obiava1a = AnnouncementText(Obiava1[1]);
        d.m_obiava1b = AnnouncementText(Obiava2[1]);
        d.m_obiava2a = AnnouncementText(Obiava1[2]);
        d.m_obiava2b = AnnouncementText(Obiava2[2]);
        d.m_obiava3a = AnnouncementText(Obiava1[3]);
        d.m_obiava3b = AnnouncementText(Obiava2[3]);
        // The declarer's best code against every code of the others; an equal code favours it.
        const int best = BestAnnouncement(declarer);
        bool declarerScores = best > 0;
        for (int seat = 1; seat <= 3; ++seat)
            if (seat != declarer) declarerScores = declarerScores && best >= BestAnnouncement(seat);
        for (int seat = 1; seat <= 3; ++seat) {
            if (declarerScores != (seat == declarer)) continue;
            const auto s = std::size_t(seat);
            DealPoints[s] += AnnouncementPoints(Obiava1[s]) + AnnouncementPoints(Obiava2[s]);
        }
    }

    d.m_resultText.Empty();
    // Capot: a seat without a trick gives each of the two others 50.
    for (int seat = 1; seat <= 3; ++seat) {
        if (!NoTrick(seat)) continue;
        for (int other = 1; other <= 3; ++other)
            if (other != seat) DealPoints[std::size_t(other)] += 50;
    }
    ScoreGamePoints(declarer);

    d.m_dealPoints1 = DealPoints[1];
    d.m_dealPoints2 = DealPoints[2];
    d.m_dealPoints3 = DealPoints[3];
    d.m_gamePoints1 = GamePoints[1];
    d.m_gamePoints2 = GamePoints[2];
    d.m_gamePoints3 = GamePoints[3];
    CopyDealCards(d);
    d.DoModal();
}

void Belot3Players::ScoreGamePoints(int declarer) {
    GamePoints.fill(0);
    int& v = Visiashti;
    auto total = [this](int seat) { return DealPoints[std::size_t(seat)]; };
    auto set = [this](int seat, int points) { GamePoints[std::size_t(seat)] = points; };
    // The seat above both others; 0 when none is.
    auto leader = [&] {
        for (int seat = 1; seat <= 3; ++seat) {
            bool above = true;
            for (int other = 1; other <= 3; ++other)
                if (other != seat) above = above && total(seat) > total(other);
            if (above) return seat;
        }
        return 0;
    };
    auto drawn = [&](int hang) {
        v += hang;
        m_dlgRezultat.m_resultText += IntToString(v) + " " + LanguageText("Drawn game");
    };
    const int d = declarer;
    const int a = d % 3 + 1, b = a % 3 + 1; // the two others
    const int top = leader();

    if ((Kontra == 0 && Rekontra == 0) || d == 1) {
        if (top == d) {
            set(d, Tenth(total(d)) + v);
            set(a, Tenth(total(a)));
            set(b, Tenth(total(b)));
            v = 0;
        } else if (top) {
            const int third = top == a ? b : a;
            set(top, Tenth(total(top) + total(d)) + v);
            set(third, Tenth(total(third)));
            v = 0;
        } else if (total(a) == total(b) && total(a) > total(d)) {
            // The two others share the declarer's points and the hanging ones.
            for (int seat : {a, b})
                set(seat, v / 2 + (total(d) / 2 + total(seat)) / 10);
            v = 0;
        } else {
            // The declarer level with the best of the others (or all three level): drawn.
            set(a, Tenth(total(a)));
            set(b, Tenth(total(b)));
            drawn(Tenth(total(d)));
        }
        return;
    }

    // Doubled by the local player against a computer seat's contract; x is the remaining seat.
    const int x = 5 - d;
    const int doubled = Tenth(2 * (total(1) + total(d)));
    if (top == 1 || top == d) {
        set(top, doubled + v);
        set(x, Tenth(total(x)));
        v = 0;
    } else if (top == x) {
        set(x, Tenth(total(1) + total(2) + total(3)) + v);
        v = 0;
    } else if (total(1) == total(d) && total(1) > total(x)) {
        set(d, Tenth(2 * total(d)));
        set(x, Tenth(total(x)));
        drawn(Tenth(2 * total(1)));
    } else {
        // The remaining seat level with the best (or all three level): drawn.
        for (int seat : {1, x})
            if (seat != d) set(seat, Tenth(total(seat)));
        drawn(Tenth(2 * total(d)));
    }
}

void Belot3Players::InitORezDlg() {
    DlgORezultat& sheet = m_dlgORezultat;
    RecordDealOnSheet();
    for (std::size_t seat = 1; seat <= 3; ++seat)
        sheet.m_names[seat] = Name[seat];
    sheet.m_brIgrachi = 3;
    sheet.DoModal();

    const int t1 = MatchTotal[1], t2 = MatchTotal[2], t3 = MatchTotal[3];
    if (t1 < kWinningTotal && t2 < kWinningTotal && t3 < kWinningTotal) {
        InitGame3();
        return;
    }
    if (NoTrick(1) || NoTrick(2) || NoTrick(3)) {
        AfxMessageBox(LanguageText("You can't end the game with capot."));
        InitGame3();
        return;
    }
    auto tie = [](int p, int q) { return p == q && p > kWinningTotal; };
    if (tie(t1, t2) || tie(t1, t3) || tie(t2, t3)) {
        AfxMessageBox(LanguageText("The score is even. There will be one more deal.") + ". " +
                      LanguageText("Will more one deal") + "!");
        InitGame3();
        return;
    }

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const bool won = t1 >= t2 && t1 >= t3;
    score_history::Append(BelotDescription::kBelot3.name,
                          score_history::Record(local, score_history::Players(Name[1], Name[2], Name[3]),
                                                score_history::Totals(t1, t2, t3), won));
    int winner = 0;
    if (t1 > t2 && t1 > t3)
        winner = 1;
    else if (t2 > t1 && t2 > t3)
        winner = 2;
    else if (t3 > t1 && t3 > t2)
        winner = 3;
    if (winner == 1) ++sheet.m_won;
    if (winner == 2 || winner == 3) ++sheet.m_lost;
    if (winner) AfxMessageBox(LanguageText("The game profit") + " " + Name[std::size_t(winner)]);
    if (AfxMessageBox(NewGameQuestion(), MB_YESNO) == IDYES) InitNewGame();
}

void Belot3Players::InitNewGame() {
    m_dlgORezultat.m_total1 = m_dlgORezultat.m_total2 = m_dlgORezultat.m_total3 = 0;
    MatchTotal.fill(0);
    Visiashti = 0;
    m_dlgORezultat.ClearHistory();
    for (std::size_t seat = 1; seat <= 3; ++seat)
        Obiava1[seat] = Obiava2[seat] = 0;
    InitGame3();
}
