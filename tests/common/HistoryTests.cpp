/*
 * Checks the score history kept in the profile. score_history builds one record per match from a
 * time, the players and a score, and ends it with a w or l marker and ';'. Append adds a record to
 * a game key's Options value, and Read splits such a value back into lines and win and loss
 * counts. The statistics dialog shows what Read gives and empties the value on Delete, and the
 * last test cuts the file partway through an append.
 */
#include "DlgStatistika.h"
#include "Profile.h"
#include "ScoreHistory.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Gives a fixed time so record texts compare exactly. std::tm counts months from 0 and years from
// 1900, so tm_mon 1 prints as month 2, and the minute prints unpadded as 5.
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

// Totals joins its numbers with " - ", so -2 shows as "- -2". true ends a record with w and false
// with l. PlayersFour sets the first and third names against the second and fourth.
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
    // The marker is the character before each ';' and is cut from the line. Only w and l are
    // counted, so odd keeps its line and counts nothing. Empty segments are skipped, and text
    // after the last ';' is dropped.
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
    // DoModal gives IDOK although the script returns IDCANCEL, so the Delete click itself closes
    // the dialog.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The non-empty default lets this pass only if the key reads back as an empty value.
    EXPECT_TRUE(platform::GetProfileString("Options", "Belot2", "x").IsEmpty());
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(static_cast<CListBox*>(d.GetDlgItem(DlgStatistika::kList))->GetCount(), 0);
        EXPECT_EQ(d.GetDlgItemText(DlgStatistika::kWins), CString("0"));
        return IDOK;
    };
    dialog.DoModal();
}

TEST(ScoreHistory, AnAppendCutShortLeavesTheEarlierRecordsAndOtherLines) {
    // A match's record is written in place at the end of the file; a crash in the middle of
    // it leaves the file cut inside the last record, here inside a character of a name.
    for (int earlier : {2, 400}) {
        SCOPED_TRACE(earlier);
        kit::TempProfile profile;
        profile.Write("; kept\n[Options]\nName[1]=Ана\n");
        for (int i = 0; i < earlier; ++i)
            score_history::Append("Belot2", "<1.2.2005 9:5> Ана against B scoring : 1 - 0" +
                                                CString(i % 2 ? "l;" : "w;"));
        const std::string whole = profile.Text();
        score_history::Append("Belot2", "<1.2.2005 9:6> Ана against B scoring : 2 - 0w;");
        const std::string appended = profile.Text();
        // The two texts agree on all but the last character of whole, so the earlier content stays
        // as it was and the new record begins where it ended.
        ASSERT_EQ(appended.substr(0, whole.size() - 1), whole.substr(0, whole.size() - 1));
        std::filesystem::resize_file(profile.Path(), whole.size() + 19);
        platform::ReloadProfile();
        auto summary = score_history::Read(platform::GetProfileString("Options", "Belot2"));
        ASSERT_EQ(int(summary.lines.size()), earlier);
        // Even i wrote w, so 2 earlier records give 1 win and 1 loss, and 400 give 200 of each.
        // The cut record has no ';' and counts as neither.
        EXPECT_EQ(summary.wins, (earlier + 1) / 2);
        EXPECT_EQ(summary.losses, earlier / 2);
        EXPECT_EQ(summary.lines.back(), "<1.2.2005 9:5> Ана against B scoring : 1 - 0");
        EXPECT_EQ(platform::GetProfileString("Options", "Name[1]"), CString("Ана"));
        EXPECT_EQ(profile.Text().substr(0, whole.find("Belot2=")), whole.substr(0, whole.find("Belot2=")));
        // The next match's record still counts, after the earlier ones.
        score_history::Append("Belot2", "<1.2.2005 9:7> Ана against B scoring : 3 - 0w;");
        platform::ReloadProfile();
        summary = score_history::Read(platform::GetProfileString("Options", "Belot2"));
        ASSERT_EQ(int(summary.lines.size()), earlier + 1);
        EXPECT_EQ(summary.wins, (earlier + 1) / 2 + 1);
        // With earlier + 1 lines and the old record still at earlier - 1, the cut text did not
        // become a line of its own.
        EXPECT_EQ(summary.lines[std::size_t(earlier - 1)], "<1.2.2005 9:5> Ана against B scoring : 1 - 0");
    }
}
