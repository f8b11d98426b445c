// Belot2Players: scoring a finished deal (belotes, announcements, the contract made, lost
// "Inside" or drawn, capot, double and redouble, hanging points), the score sheet, the end
// of a match with its history record, and a new match.
#include "Belot2Players.h"

#include "MessageBox.h"
#include "ScoreHistory.h"

#include <algorithm>
#include <ctime>

namespace {
// Game points: rounded (halves up) and truncated.
int Rounded(int points) {
    return (points + 5) / 10;
}
int Truncated(int points) {
    return points / 10;
}
} // namespace

void Belot2Players::InitRezDlg() {
    DlgRezultatB2P& d = m_dlgRezultat;
    d.m_name1 = Name[1];
    d.m_name2 = Name[2];

    for (int seat = 1; seat <= 2; ++seat) {
        const int k = BrBelot[std::size_t(seat)];
        if (k < 1 || k > 4) continue;
        DealPoints[std::size_t(seat)] += 20 * k;
        (seat == 1 ? d.m_belote1 : d.m_belote2) =
            k == 1 ? "1 " + LanguageText("Belote") : IntToString(k) + " " + LanguageText("Belotes");
    }

    const int n = Naddavane;
    if (n != kNoTrumps) {
        d.m_obiava1a = AnnouncementText(Obiava1[1]);
        d.m_obiava1b = AnnouncementText(Obiava2[1]);
        d.m_obiava2a = AnnouncementText(Obiava1[2]);
        d.m_obiava2b = AnnouncementText(Obiava2[2]);
        // The codes decide, not their points: the better best announcement counts both of its seat's.
        const int best1 = BestAnnouncement(1), best2 = BestAnnouncement(2);
        if (best1 > best2) DealPoints[1] += AnnouncementPoints(Obiava1[1]) + AnnouncementPoints(Obiava2[1]);
        if (best2 > best1) DealPoints[2] += AnnouncementPoints(Obiava1[2]) + AnnouncementPoints(Obiava2[2]);
    }

    d.m_resultText.Empty();
    const int declarer = Obiavil[1][std::size_t(std::clamp(n, 0, 8))] == 1 ? 1 : 2;
    const int other = 3 - declarer;
    const int multiplier = Rekontra != 0 ? 4 : Kontra != 0 ? 2 : 1;
    int& v = Visiashti;
    const CString hanging = "+ " + IntToString(v) + " " + LanguageText("Drawn game");
    auto appendDrawn = [&] { d.m_resultText += IntToString(v) + " " + LanguageText("Drawn game"); };
    auto setResult = [&](int seat, int points) { GamePoints[std::size_t(seat)] = points; };

    if (n != kNoTrumps) {
        // Capot: the bonus joins the deal points before they are compared.
        const int capot = 90 * multiplier;
        if (NoTrick(2)) {
            d.m_resultText = LanguageText("Capot");
            DealPoints[1] += capot;
        }
        if (NoTrick(1)) {
            d.m_resultText = LanguageText("Capot");
            DealPoints[2] += capot;
        }
    }
    const int t1 = DealPoints[1], t2 = DealPoints[2];
    const int td = DealPoints[std::size_t(declarer)], to = DealPoints[std::size_t(other)];

    if (multiplier == 1) {
        if (td > to) {
            if (v > 0) d.m_resultText = hanging;
            setResult(declarer, Rounded(td) + v);
            setResult(other, Rounded(to));
            if (n == kNoTrumps && NoTrick(other)) {
                d.m_resultText = LanguageText("Capot");
                GamePoints[std::size_t(declarer)] += 18;
            }
            v = 0;
        } else if (to > td) {
            if (v > 0)
                d.m_resultText = hanging;
            else if (n == kNoTrumps && declarer == 1)
                d.m_resultText += " " + LanguageText("Inside");
            else
                d.m_resultText = LanguageText("Inside");
            setResult(other, Rounded(t1 + t2) + v + (n == kNoTrumps && NoTrick(declarer) ? 18 : 0));
            setResult(declarer, 0);
            v = 0;
        } else {
            v += Rounded(td);
            setResult(other, Rounded(to));
            setResult(declarer, 0);
            appendDrawn();
        }
    } else if (t1 != t2) {
        const int winner = t1 > t2 ? 1 : 2, loser = 3 - winner;
        if (v > 0) d.m_resultText = hanging;
        setResult(winner, Truncated(multiplier * (t1 + t2)) + v);
        setResult(loser, 0);
        if (n == kNoTrumps && NoTrick(loser)) {
            GamePoints[std::size_t(winner)] += 18 * multiplier;
            if (winner == 1 || d.m_resultText.IsEmpty()) d.m_resultText = LanguageText("Capot");
        }
        v = 0;
    } else {
        const int doubler = Rekontra != 0 ? Rekontra : Kontra;
        const int share = Truncated(multiplier * t1);
        setResult(doubler == 2 ? 2 : 1, share);
        setResult(doubler == 2 ? 1 : 2, 0);
        v += share;
        appendDrawn();
    }

    // The dialog shows what the deal came to.
    d.m_dealPoints1 = DealPoints[1];
    d.m_dealPoints2 = DealPoints[2];
    d.m_gamePoints1 = GamePoints[1];
    d.m_gamePoints2 = GamePoints[2];
    for (int t = 1; t <= 8; ++t)
        d.m_koiVzema[std::size_t(t)] = KoiVzema[std::size_t(t)];
    for (int i = 1; i <= 16; ++i)
        d.m_izigraniKarti[std::size_t(i)] = IzigraniKarti[std::size_t(i)];
    d.DoModal();
}

void Belot2Players::InitORezDlg() {
    DlgORezultat& sheet = m_dlgORezultat;
    RecordDealOnSheet();
    sheet.DoModal();

    const int total1 = MatchTotal[1], total2 = MatchTotal[2];
    if (total1 < kWinningTotal && total2 < kWinningTotal) {
        InitGame2();
        return;
    }
    if (NoTrick(1) || NoTrick(2)) {
        AfxMessageBox(LanguageText("You can't end the game with capot."));
        InitGame2();
        return;
    }
    if (total1 == total2) {
        AfxMessageBox(LanguageText("The score is even. There will be one more deal.") + ". " +
                      LanguageText("Will more one deal") + "!");
        InitGame2();
        return;
    }

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const bool won = total1 > total2;
    score_history::Append(BelotDescription::kBelot2.name,
                          score_history::Record(local, score_history::Players(Name[1], Name[2]),
                                                score_history::Totals(total1, total2), won));
    if (won)
        ++sheet.m_won;
    else
        ++sheet.m_lost;
    AfxMessageBox(LanguageText("The game profit") + " " + LanguageText(Name[won ? 1 : 2]));
    if (AfxMessageBox(LanguageText("New Game"), MB_YESNO) == IDYES) InitNewGame();
}

void Belot2Players::InitNewGame() {
    m_dlgORezultat.m_total1 = m_dlgORezultat.m_total2 = 0;
    MatchTotal.fill(0);
    Visiashti = 0;
    m_dlgORezultat.m_history[0].fill(DlgORezultat::kEmpty);
    m_dlgORezultat.m_history[1].fill(DlgORezultat::kEmpty);
    for (std::size_t seat = 1; seat <= 2; ++seat)
        Obiava1[seat] = Obiava2[seat] = 0;
    InitGame2();
}
