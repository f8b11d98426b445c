#include "DlgStatistika.h"
#include "ScoreHistory.h"
#include "TestKit.h"

#include <gtest/gtest.h>

namespace {
std::tm FirstOfFebruary2005() {
    std::tm when{};
    when.tm_mday = 1;
    when.tm_mon = 1;
    when.tm_year = 105;
    when.tm_hour = 9;
    when.tm_min = 5;
    return when;
}
} // namespace

TEST(ScoreHistory, RecordsOfEachForm) {
    const std::tm when = FirstOfFebruary2005();
    EXPECT_EQ(score_history::Record(when, score_history::Players("A", "B"), "1-0", true),
              CString("<1.2.2005 9:5> A against B scoring : 1-0w;"));
    EXPECT_EQ(score_history::Record(when, score_history::Players("A", "B", "C"),
                                    score_history::Totals(5, 5, -2), false),
              CString("<1.2.2005 9:5> A against B against C scoring : 5 - 5 - -2l;"));
    EXPECT_EQ(score_history::PlayersFour("A", "B", "C", "D"), CString("A and C against B and D"));
    EXPECT_EQ(score_history::Players("x;y", "B"), CString("x,y against B")) << "a name cannot end a record";
}

TEST(ScoreHistory, ReadingCountsMarkersAndListsRecordsInOrder) {
    struct Case {
        const char* history;
        std::vector<const char*> lines;
        int wins, losses;
    };
    const Case cases[] = {
        {"", {}, 0, 0},
        {"first w;second l;", {"first ", "second "}, 1, 1},
        {"<1.2.2005 9:5> A against B scoring : 1-0w;", {"<1.2.2005 9:5> A against B scoring : 1-0"}, 1, 0},
        {"done w;trailing text", {"done "}, 1, 0},
        {"oddx;", {"odd"}, 0, 0},
        {";;a l;", {"a "}, 0, 1},
    };
    for (const Case& c : cases) {
        auto summary = score_history::Read(c.history);
        ASSERT_EQ(summary.lines.size(), c.lines.size()) << c.history;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(summary.lines[i], CString(c.lines[i]));
        EXPECT_EQ(summary.wins, c.wins) << c.history;
        EXPECT_EQ(summary.losses, c.losses) << c.history;
    }
}

TEST(Statistics, ShowsTheHistoryAndDeleteEmptiesIt) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    score_history::Append("Belot2", "one w;");
    score_history::Append("Belot2", "two l;");
    score_history::Append("Belot2", "three w;");
    DlgStatistika dialog;
    dialog.m_gameKey = "Belot2";
    ui.dialogScript = [](CDialog& d) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(DlgStatistika::kList));
        EXPECT_EQ(list->GetCount(), 3);
        CString first;
        list->GetText(0, first);
        EXPECT_EQ(first, CString("one "));
        EXPECT_EQ(d.GetDlgItemText(DlgStatistika::kWins), CString("2"));
        EXPECT_EQ(d.GetDlgItemText(DlgStatistika::kLosses), CString("1"));
        d.ClickButton(DlgStatistika::kDelete);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(platform::GetProfileString("Options", "Belot2", "x").IsEmpty());
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(static_cast<CListBox*>(d.GetDlgItem(DlgStatistika::kList))->GetCount(), 0);
        EXPECT_EQ(d.GetDlgItemText(DlgStatistika::kWins), CString("0"));
        return IDOK;
    };
    dialog.DoModal();
}
