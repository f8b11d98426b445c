/*
 * Opens the DlgORezultat score sheet under kit::ScriptedUi and reads back its list rows, headings,
 * cells and three total fields into a Sheet. The cases cover an empty history, the columns and
 * sums for two and three players, and the pair headings used with four players.
 */
#include "DlgORezultat.h"
#include "TestKit.h"

#include <gtest/gtest.h>

namespace {
// Holds what Open reads from the dialog's controls while the dialog is open.
struct Sheet {
    int rows = 0;
    std::vector<CString> headings;
    std::vector<std::vector<CString>> cells;
    CString total1, total2, total3;
    bool thirdShown = false;
};

// The controls exist only while DoModal runs, so every read happens inside the script; the Sheet
// is returned after the dialog closes.
Sheet Open(DlgORezultat& dialog) {
    kit::ScriptedUi ui;
    Sheet sheet;
    ui.dialogScript = [&](CDialog& d) {
        auto* list = static_cast<CListCtrl*>(d.GetDlgItem(DlgORezultat::kList));
        sheet.rows = list->GetItemCount();
        for (int c = 0; c < list->GetColumnCount(); ++c)
            sheet.headings.push_back(list->GetColumnHeading(c));
        for (int r = 0; r < sheet.rows; ++r) {
            sheet.cells.emplace_back();
            for (int c = 0; c < list->GetColumnCount(); ++c)
                sheet.cells.back().push_back(list->GetItemText(r, c));
        }
        sheet.total1 = d.GetDlgItemText(DlgORezultat::kTotal1);
        sheet.total2 = d.GetDlgItemText(DlgORezultat::kTotal2);
        sheet.total3 = d.GetDlgItemText(DlgORezultat::kTotal3);
        // The third total is judged shown by whether its control is enabled.
        sheet.thirdShown = d.GetDlgItem(DlgORezultat::kTotal3)->IsWindowEnabled();
        return IDOK;
    };
    dialog.DoModal();
    return sheet;
}
} // namespace

TEST(ScoreSheet, EmptyHistoryShowsNoRowsAndZeroTotals) {
    DlgORezultat dialog;
    dialog.ClearHistory();
    dialog.m_brIgrachi = 2;
    Sheet sheet = Open(dialog);
    EXPECT_EQ(sheet.rows, 0);
    EXPECT_EQ(sheet.total1, CString("0"));
    EXPECT_EQ(sheet.total2, CString("0"));
    EXPECT_FALSE(sheet.thirdShown);
}

TEST(ScoreSheet, RowsAndColumnSumsForTwoAndThreePlayers) {
    DlgORezultat dialog;
    dialog.ClearHistory();
    dialog.m_brIgrachi = 2;
    // Entry 0 is unused; names are indexed by seat from 1.
    dialog.m_names = {"", "Ana", "Bob", "", ""};
    const int rows[3][2] = {{16, 0}, {0, 26}, {9, 7}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            dialog.m_history[std::size_t(c)][std::size_t(r)] = rows[r][c];
    {
        kit::ScriptedUi ui;
        ui.dialogScript = [](CDialog& d) {
            EXPECT_FALSE(kit::SaveBuffer(&d, "score-sheet").empty());
            return IDOK;
        };
        dialog.DoModal();
    }
    // The sheet is opened twice to show that reopening gives the same totals and does not add the
    // history up again.
    for (int opening = 0; opening < 2; ++opening) {
        Sheet sheet = Open(dialog);
        EXPECT_EQ(sheet.headings, (std::vector<CString>{"Ana", "Bob"}));
        ASSERT_EQ(sheet.rows, 3);
        EXPECT_EQ(sheet.cells[1][0], CString("0")) << "a cell of 0 shows";
        // Column sums: 16 + 0 + 9 = 25 and 0 + 26 + 7 = 33.
        EXPECT_EQ(sheet.total1, CString("25"));
        EXPECT_EQ(sheet.total2, CString("33"));
        // The dialog also keeps the second total in m_total2.
        EXPECT_EQ(dialog.m_total2, 33);
    }
    dialog.m_brIgrachi = 3;
    dialog.m_names[3] = "Cid";
    // Only the first row gets a value in the third column, so the third total is 5.
    dialog.m_history[2][0] = 5;
    Sheet three = Open(dialog);
    EXPECT_TRUE(three.thirdShown);
    EXPECT_EQ(three.total3, CString("5"));
    EXPECT_EQ(three.headings.size(), 3u);
}

TEST(ScoreSheet, FourPlayersHeadTheSides) {
    DlgORezultat dialog;
    dialog.ClearHistory();
    dialog.m_brIgrachi = 4;
    dialog.m_names = {"", "A", "B", "C", "D"};
    Sheet sheet = Open(dialog);
    // With four players, seats 1 and 3 share a column, as do seats 2 and 4.
    EXPECT_EQ(sheet.headings, (std::vector<CString>{"A and C", "B and D"}));
    EXPECT_FALSE(sheet.thirdShown);
}
