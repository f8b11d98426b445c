// Santase: the end of a deal (game points, the result dialog), the end of a match at eleven
// game points (history record, winner, New Game question).
#include "Santase.h"

#include "MessageBox.h"
#include "SantaseDescription.h"
#include "ScoreHistory.h"

#include <ctime>

Santase::Award Santase::GamePointsFor(int leader, const std::array<int, 3>& dealPoints,
                                      const std::array<BYTE, 3>& noTrick, int closer) {
    if (leader < 1 || leader > 2) return {};
    const int w = leader, l = Other(leader);
    const int pw = dealPoints[std::size_t(w)], pl = dealPoints[std::size_t(l)];
    if (dealPoints[1] < 66 && dealPoints[2] < 66) {
        // A failed closing costs the closer three game points; otherwise nobody scores.
        if (closer == 1 || closer == 2) return {Other(closer), 3};
        return {};
    }
    if (pw < 66) return {};
    if (noTrick[std::size_t(l)] || closer == l) return {w, 3};
    return {w, pl < 33 ? 2 : 1};
}

void Santase::FillResultDialog() {
    DlgRezultatSantase& d = m_dlgRezultat;
    d.m_dealPoints1 = DealPoints[1];
    d.m_dealPoints2 = DealPoints[2];
    d.m_gamePoints1 = GamePoints[1];
    d.m_gamePoints2 = GamePoints[2];
    d.m_name1 = LanguageText(Name[1]);
    d.m_name2 = LanguageText(Name[2]);
}

void Santase::DealEnd(CWnd* view) {
    for (std::size_t t = 1; t <= 12; ++t)
        m_dlgRezultat.m_koiVzema[t] = KoiVzema[t];
    for (std::size_t n = 1; n <= 24; ++n)
        m_dlgRezultat.m_izigraniKarti[n] = IzigraniKarti[n];
    // The server learns that a match is under way from its first scored deal.
    if (Online && GamePoints[1] == 0 && GamePoints[2] == 0) SendOnline("L");
    const Award award = GamePointsFor(KoiPuskaParvi, DealPoints, BezVziatka, m_closer);
    if (award.player) GamePoints[std::size_t(award.player)] += award.points;
    FillResultDialog();
    m_dlgRezultat.DoModal();
    if (Ended()) return; // ended from the network side while the result was up

    const CRect table(0, 0, 700, 550);
    if (GamePoints[1] < kMatchPoints && GamePoints[2] < kMatchPoints) {
        if (Local) {
            InitGame();
            InvalidateDealPoints(view);
            view->InvalidateRect(&table, TRUE);
        }
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        const bool won = GamePoints[1] > GamePoints[2];
        score_history::Append(SantaseDescription::kGame.name,
                              score_history::Record(local, score_history::Players(Name[1], Name[2]),
                                                    score_history::Totals(GamePoints[1], GamePoints[2]),
                                                    won));
        if (Online)
            SendOnline(CString(won ? "$n1|" : "$n0|") + IntToString(GamePoints[1]) + " : " +
                       IntToString(GamePoints[2]));
        DealPoints.fill(0);
        AfxMessageBox(LanguageText("The game profit2") + " " + LanguageText(Name[won ? 1 : 2]), MB_OK);
        if (Ended()) return;
        const int again = AfxMessageBox(NewGameQuestion(), MB_YESNO);
        if (Ended()) return;
        if (again == IDYES) {
            // Online the host's next-deal step starts the new match.
            if (Local) {
                InitNewGame();
                InvalidateDealPoints(view);
                view->InvalidateRect(&table, TRUE);
            }
        } else if (Online) {
            SendOnline("D");
            if (m_link) m_link->Disconnect();
            Online = 0;
        }
    }
    if (Online && IsServer && m_joinPending) {
        // The player accepted during the deal takes seat 2 with the match's score.
        Name[2] = m_joinerName;
        m_dlgRezultat.m_name2 = Name[2];
        OnlineIgrach[2] = 1;
        Gotovnost[2] = 1;
        m_joinPending = 0;
        m_joinerName = "";
        ForgetReceivedMoves();
        SendResult();
        SendOnline("$v2");
    }
    Gotovnost[1] = 1;
}
