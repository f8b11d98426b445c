// Belot4Players: scoring a finished deal for the two teams (belotes, announcements compared
// between the teams, capot, the contract made, lost "Inside" or drawn with hanging points,
// double and redouble), the score sheet, the end of a match with its history record, and a
// new match.
#include "Belot4Players.h"

#include "MessageBox.h"
#include "ScoreHistory.h"
#include "Trace.h"

#include <algorithm>
#include <ctime>

namespace {
enum Kind { kSuit, kNoTrumps, kAllTrumps };
Kind KindOf(int contract) {
    return contract == 5 ? kNoTrumps : contract == 6 ? kAllTrumps : kSuit;
}
// Rounding of an undoubled deal: the declarers' points, the defenders', the whole deal.
struct Rounding {
    int declarers, defenders, inside;
};
constexpr Rounding kRounding[3] = {{3, 4, -2}, {4, 5, 0}, {5, 6, 2}};

// What a doubled (factor 2) or redoubled (factor 4) deal gives the team with more points.
int WonAmount(Kind kind, int factor, bool capot, int s) {
    if (capot) return kind == kSuit ? (s - 2) / 10 : kind == kNoTrumps ? s / 10 : (s + 2) / 10;
    if (kind == kSuit) return (factor * s - 2 * factor) / 10;
    if (kind == kNoTrumps) return factor * s / 10;
    return (factor * s + 2 * factor) / 10;
}
// What a doubled or redoubled deal tied at p points each gives the team that did not double.
int TieAmount(Kind kind, int factor, bool capot, int p) {
    const int s = 2 * p;
    if (kind == kSuit) return capot ? p / 10 : factor * p / 10;
    if (kind == kNoTrumps) return factor == 4 && !capot ? 2 * s / 10 : s / 10;
    // All trumps: a redoubled tie without capot is twice the doubled tie, as in the others.
    return factor == 4 && !capot ? (2 * s + 4) / 10 : (s + 2) / 10;
}
} // namespace

void Belot4Players::InitRezDlg() {
    Vreme = VremeStart;
    TRACE("\n InitRezDlg: contract %d, points %d : %d", Naddavane, DealPoints[1], DealPoints[2]);
    DlgRezultat& d = m_dlgRezultat;
    d.m_name1 = Name[1];
    d.m_name2 = Name[2];
    d.m_name3 = Name[3];
    d.m_name4 = Name[4];
    ScoreBelotes();
    if (Naddavane != kNoTrumps) ScoreAnnouncements();
    d.m_resultText.Empty();
    ScoreGamePoints();

    d.m_dealPoints1 = DealPoints[1];
    d.m_dealPoints2 = DealPoints[2];
    d.m_gamePoints1 = GamePoints[1];
    d.m_gamePoints2 = GamePoints[2];
    CopyDealCards(d);
    RezPokazan = 1;
    d.DoModal();
    RezPokazan = 0;
}

// Every declared belote counts for the seat's team.
void Belot4Players::ScoreBelotes() {
    DlgRezultat& d = m_dlgRezultat;
    CString* beloteText[5] = {nullptr, &d.m_belote1, &d.m_belote2, &d.m_belote3, &d.m_belote4};
    for (int seat = 1; seat <= 4; ++seat) {
        const int k = BrBelot[std::size_t(seat)];
        if (k < 1 || k > 4) continue;
        DealPoints[std::size_t(Team(seat))] += 20 * k;
        *beloteText[seat] =
            k == 1 ? "1 " + LanguageText("Belote") : IntToString(k) + " " + LanguageText("Belotes");
    }
}

void Belot4Players::ScoreAnnouncements() {
    DlgRezultat& d = m_dlgRezultat;
    CString* announceText[5][2] = {{nullptr, nullptr},
                                   {&d.m_obiava1a, &d.m_obiava1b},
                                   {&d.m_obiava2a, &d.m_obiava2b},
                                   {&d.m_obiava3a, &d.m_obiava3b},
                                   {&d.m_obiava4a, &d.m_obiava4b}};
    for (int seat = 1; seat <= 4; ++seat) {
        *announceText[seat][0] = AnnouncementText(Obiava1[std::size_t(seat)]);
        *announceText[seat][1] = AnnouncementText(Obiava2[std::size_t(seat)]);
    }
    // The team with the strictly higher best code scores all its announcements; the
    // other team's do not count (with equal best codes, nobody's counts).
    auto best = [&](int team) {
        return std::max({Obiava1[std::size_t(team)], Obiava2[std::size_t(team)],
                         Obiava1[std::size_t(team + 2)], Obiava2[std::size_t(team + 2)]});
    };
    for (int team = 1; team <= 2; ++team) {
        const int own = best(team), other = best(3 - team);
        if (own >= 1 && own > other)
            for (int seat : {team, team + 2})
                DealPoints[std::size_t(team)] += AnnouncementPoints(Obiava1[std::size_t(seat)]) +
                                                 AnnouncementPoints(Obiava2[std::size_t(seat)]);
        if (own >= 1 && own >= other)
            for (int seat : {3 - team, 5 - team}) {
                if (Obiava1[std::size_t(seat)] > 0) d.m_counted[std::size_t(seat)][0] = 0;
                if (Obiava2[std::size_t(seat)] > 0) d.m_counted[std::size_t(seat)][1] = 0;
            }
    }
}

// The capot bonus, then the contract undoubled, or doubled or redoubled.
void Belot4Players::ScoreGamePoints() {
    CString& result = m_dlgRezultat.m_resultText;
    const int h = Visiashti;
    const CString hanging = h > 0 ? "+ " + IntToString(h) + " " + LanguageText("Drawn game") : CString();
    if (NoTrick(2)) {
        result = LanguageText("Capot");
        DealPoints[1] += 90;
    }
    if (NoTrick(1)) {
        result = LanguageText("Capot");
        DealPoints[2] += 90;
    }
    if (Kontra == 0 && Rekontra == 0)
        ScoreUndoubled(hanging);
    else
        ScoreDoubled(hanging);
}

// The declaring team makes its contract, is "Inside", or the deal is drawn.
void Belot4Players::ScoreUndoubled(const CString& hanging) {
    CString& result = m_dlgRezultat.m_resultText;
    int& h = Visiashti;
    const int n = Naddavane, s = DealPoints[1] + DealPoints[2];
    const std::size_t c = std::size_t(std::clamp(n, 0, 8));
    const int declarers = Obiavil[1][c] || Obiavil[3][c] ? 1 : 2, defenders = 3 - declarers;
    const int dp = DealPoints[std::size_t(declarers)], ep = DealPoints[std::size_t(defenders)];
    const Rounding r = kRounding[KindOf(n)];
    if (dp > ep) {
        result += hanging;
        GamePoints[std::size_t(declarers)] = (dp + r.declarers) / 10 + h;
        GamePoints[std::size_t(defenders)] = (ep + r.defenders) / 10;
        h = 0;
    } else if (ep > dp) {
        result += hanging + " - " + LanguageText("Inside");
        GamePoints[std::size_t(defenders)] = (s + r.inside) / 10 + h;
        GamePoints[std::size_t(declarers)] = 0;
        h = 0;
    } else {
        GamePoints[std::size_t(defenders)] = (ep + r.defenders) / 10;
        GamePoints[std::size_t(declarers)] = 0;
        h += (ep + r.defenders) / 10;
        result += " , " + IntToString(h) + LanguageText("Drawn game");
    }
}

// Doubled or redoubled, the team with more points takes everything, whoever declared.
void Belot4Players::ScoreDoubled(const CString& hanging) {
    CString& result = m_dlgRezultat.m_resultText;
    int& h = Visiashti;
    const bool capot = NoTrick(1) || NoTrick(2);
    const int a = DealPoints[1], b = DealPoints[2], s = a + b;
    const Kind kind = KindOf(Naddavane);
    const int factor = Rekontra > 0 ? 4 : 2;
    if (a != b) {
        const int winner = a > b ? 1 : 2;
        result += hanging;
        GamePoints[std::size_t(winner)] = WonAmount(kind, factor, capot, s) + h;
        GamePoints[std::size_t(3 - winner)] = 0;
        h = 0;
    } else {
        const int doubler = Rekontra > 0 ? Rekontra : Kontra;
        const int taker = Team(doubler) == 1 ? 2 : 1;
        const int amount = TieAmount(kind, factor, capot, a);
        GamePoints[std::size_t(taker)] = amount;
        GamePoints[std::size_t(3 - taker)] = 0;
        h += amount;
        result += " , " + IntToString(h) + LanguageText("Drawn game");
    }
}

void Belot4Players::InitORezDlg() {
    TRACE("\n InitORezDlg: %d : %d", GamePoints[1], GamePoints[2]);
    DlgORezultat& sheet = m_dlgORezultat;
    const bool firstDeal = sheet.m_history[0][0] == DlgORezultat::kEmpty;
    RecordDealOnSheet();
    if (Online && firstDeal) SendOnline("L"); // a match has begun
    ORezPokazan = 1;
    sheet.DoModal();
    ORezPokazan = 0;
    if (Ended()) return;
    MatchDecision();
    if (!Online || Ended()) return;
    // Online the next deal waits for every seat; the host seats who asked to join meanwhile.
    EndOfDealOnline();
}

void Belot4Players::MatchDecision() {
    DlgORezultat& sheet = m_dlgORezultat;
    const int t1 = MatchTotal[1], t2 = MatchTotal[2];
    if (t1 < kWinningTotal && t2 < kWinningTotal) {
        if (Local) InitGame4();
        return;
    }
    if (NoTrick(1) || NoTrick(2)) {
        AfxMessageBox(LanguageText("You can't end the game with capot."));
        if (Local && !Ended()) InitGame4();
        return;
    }
    if (t1 == t2) {
        AfxMessageBox(LanguageText("The score is even. There will be one more deal.") + ". " +
                      LanguageText("Will more one deal") + "!");
        if (Local && !Ended()) InitGame4();
        return;
    }

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const bool won = t1 > t2;
    score_history::Append(
        BelotDescription::kBelot4.name,
        score_history::Record(local, score_history::PlayersFour(Name[1], Name[2], Name[3], Name[4]),
                              score_history::Totals(t1, t2), won));
    if (won)
        ++sheet.m_won;
    else
        ++sheet.m_lost;
    const int first = won ? 1 : 2;
    if (Online) SendOnline((won ? "$n1|" : "$n0|") + IntToString(t1) + " : " + IntToString(t2));
    AfxMessageBox(LanguageText("The game profit") + " " + Name[std::size_t(first)] + " " +
                  LanguageText("and") + " " + Name[std::size_t(first + 2)]);
    if (Ended()) return;
    const int again = AfxMessageBox(NewGameQuestion(), MB_YESNO);
    if (Ended()) return;
    if (again == IDYES) {
        InitNewGame();
    } else if (Online) {
        // Leaving: "D" and the connection closes; the table stays as it is.
        if (m_link) m_link->Farewell(false);
        Online = 0;
    }
}
