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
    // Halves go up: 155 gives 16, 154 gives 15.
    return (points + 5) / 10;
}
int Truncated(int points) {
    // Example: 159 gives 15.
    return points / 10;
}
} // namespace

void Belot2Players::InitRezDlg() {
    DlgRezultatB2P& d = m_dlgRezultat;
    d.m_name1 = Name[1];
    d.m_name2 = Name[2];
    // Belote and announcement points join DealPoints first, so they count when ScoreContract
    // compares the sides.
    ScoreBelotes();
    if (Naddavane != kNoTrumps) ScoreAnnouncements();
    d.m_resultText.Empty();
    ScoreContract();

    // The dialog shows what the deal came to.
    d.m_dealPoints1 = DealPoints[1];
    d.m_dealPoints2 = DealPoints[2];
    d.m_gamePoints1 = GamePoints[1];
    d.m_gamePoints2 = GamePoints[2];
    CopyDealCards(d);
    d.DoModal();
}

void Belot2Players::ScoreBelotes() {
    DlgRezultatB2P& d = m_dlgRezultat;
    for (int seat = 1; seat <= 2; ++seat) {
        const int k = BrBelot[std::size_t(seat)];
        // Each belote is worth 20 deal points; counts outside 1 to 4 add nothing, e.g. 2 belotes
        // give 40.
        if (k < 1 || k > 4) continue;
        DealPoints[std::size_t(seat)] += 20 * k;
        (seat == 1 ? d.m_belote1 : d.m_belote2) =
            k == 1 ? "1 " + LanguageText("Belote") : IntToString(k) + " " + LanguageText("Belotes");
    }
}

void Belot2Players::ScoreAnnouncements() {
    DlgRezultatB2P& d = m_dlgRezultat;
    d.m_obiava1a = AnnouncementText(Obiava1[1]);
    d.m_obiava1b = AnnouncementText(Obiava2[1]);
    d.m_obiava2a = AnnouncementText(Obiava1[2]);
    d.m_obiava2b = AnnouncementText(Obiava2[2]);
    // The codes decide, not their points: the better best announcement counts both of its seat's.
    const int best1 = BestAnnouncement(1), best2 = BestAnnouncement(2);
    // Equal best codes score for neither seat.
    if (best1 > best2) DealPoints[1] += AnnouncementPoints(Obiava1[1]) + AnnouncementPoints(Obiava2[1]);
    if (best2 > best1) DealPoints[2] += AnnouncementPoints(Obiava1[2]) + AnnouncementPoints(Obiava2[2]);
}

// The capot bonus (not in no trumps), then the contract undoubled, or doubled or redoubled.
void Belot2Players::ScoreContract() {
    const int n = Naddavane;
    const int multiplier = Rekontra != 0 ? 4 : Kontra != 0 ? 2 : 1;
    const CString hanging = "+ " + IntToString(Visiashti) + " " + LanguageText("Drawn game");
    if (n != kNoTrumps) {
        // Capot: the bonus joins the deal points before they are compared.
        const int capot = 90 * multiplier;
        if (NoTrick(2)) {
            m_dlgRezultat.m_resultText = LanguageText("Capot");
            DealPoints[1] += capot;
        }
        if (NoTrick(1)) {
            m_dlgRezultat.m_resultText = LanguageText("Capot");
            DealPoints[2] += capot;
        }
    }
    if (multiplier == 1)
        ScoreUndoubled(hanging);
    else
        ScoreDoubled(multiplier, hanging);
}

// The declarer makes the contract, is "Inside", or the deal is drawn; game points rounded.
void Belot2Players::ScoreUndoubled(const CString& hanging) {
    DlgRezultatB2P& d = m_dlgRezultat;
    const int n = Naddavane;
    // The player is declarer only if Obiavil[1] has the contract; the clamp keeps the index inside
    // the row.
    const int declarer = Obiavil[1][std::size_t(std::clamp(n, 0, 8))] == 1 ? 1 : 2;
    const int other = 3 - declarer;
    int& v = Visiashti;
    const int td = DealPoints[std::size_t(declarer)], to = DealPoints[std::size_t(other)];
    if (td > to) {
        if (v > 0) d.m_resultText = hanging;
        // Example: 100 to 62 with 8 hanging gives the declarer 10 + 8 = 18 and the other 6; the
        // hanging points are then used up.
        GamePoints[std::size_t(declarer)] = Rounded(td) + v;
        GamePoints[std::size_t(other)] = Rounded(to);
        // A no-trumps capot adds 18 game points here rather than deal points.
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
        // Inside: the other seat takes both sides' points, e.g. 70 and 92 give Rounded(162) = 16,
        // plus the hanging points.
        GamePoints[std::size_t(other)] =
            Rounded(DealPoints[1] + DealPoints[2]) + v + (n == kNoTrumps && NoTrick(declarer) ? 18 : 0);
        GamePoints[std::size_t(declarer)] = 0;
        v = 0;
    } else {
        // A draw gives the declarer nothing and hangs its rounded points, which go to the winner
        // of a later deal.
        v += Rounded(td);
        GamePoints[std::size_t(other)] = Rounded(to);
        GamePoints[std::size_t(declarer)] = 0;
        d.m_resultText += IntToString(v) + " " + LanguageText("Drawn game");
    }
}

// Doubled or redoubled, the points decide whoever declared; game points truncated.
void Belot2Players::ScoreDoubled(int multiplier, const CString& hanging) {
    DlgRezultatB2P& d = m_dlgRezultat;
    const int n = Naddavane;
    int& v = Visiashti;
    const int t1 = DealPoints[1], t2 = DealPoints[2];
    if (t1 != t2) {
        const int winner = t1 > t2 ? 1 : 2, loser = 3 - winner;
        if (v > 0) d.m_resultText = hanging;
        // Example: doubled, 100 to 62 gives Truncated(2 × 162) = 32 to the winner, declarer or
        // not.
        GamePoints[std::size_t(winner)] = Truncated(multiplier * (t1 + t2)) + v;
        GamePoints[std::size_t(loser)] = 0;
        // A no-trumps capot is worth 18 per multiplier, e.g. 36 doubled.
        if (n == kNoTrumps && NoTrick(loser)) {
            GamePoints[std::size_t(winner)] += 18 * multiplier;
            // The capot text replaces the hanging-points text only when the player won.
            if (winner == 1 || d.m_resultText.IsEmpty()) d.m_resultText = LanguageText("Capot");
        }
        v = 0;
    } else {
        // Kontra or Rekontra holds the doubler's seat; on a tie the doubler takes
        // Truncated(multiplier × t1) and the same amount hangs, e.g. doubled 81 each gives 16.
        const int doubler = Rekontra != 0 ? Rekontra : Kontra;
        const int share = Truncated(multiplier * t1);
        GamePoints[std::size_t(doubler == 2 ? 2 : 1)] = share;
        GamePoints[std::size_t(doubler == 2 ? 1 : 2)] = 0;
        v += share;
        d.m_resultText += IntToString(v) + " " + LanguageText("Drawn game");
    }
}

void Belot2Players::InitORezDlg() {
    DlgORezultat& sheet = m_dlgORezultat;
    RecordDealOnSheet();
    sheet.DoModal();

    const int total1 = MatchTotal[1], total2 = MatchTotal[2];
    // Below 151 on both sides the match goes on with the next deal.
    if (total1 < kWinningTotal && total2 < kWinningTotal) {
        InitGame2();
        return;
    }
    // A capot in the deal that reaches the total, or an even score, brings one more deal.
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

    // The finished match is stored with the local time, names, totals and whether the player won.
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
    // Declining starts no deal here.
    if (AfxMessageBox(NewGameQuestion(), MB_YESNO) == IDYES) InitNewGame();
}

void Belot2Players::InitNewGame() {
    // Clears the totals, hanging points, sheet history and announcements before dealing a fresh
    // match.
    m_dlgORezultat.m_total1 = m_dlgORezultat.m_total2 = 0;
    MatchTotal.fill(0);
    Visiashti = 0;
    m_dlgORezultat.m_history[0].fill(DlgORezultat::kEmpty);
    m_dlgORezultat.m_history[1].fill(DlgORezultat::kEmpty);
    for (std::size_t seat = 1; seat <= 2; ++seat)
        Obiava1[seat] = Obiava2[seat] = 0;
    InitGame2();
}
