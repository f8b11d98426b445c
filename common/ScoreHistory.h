// The score history of a game: one profile string per game (section "Options", key the
// game's name), a chain of records, one per finished match, each ending in "w;" or "l;".
#pragma once

#include "CString.h"

#include <ctime>
#include <vector>

namespace score_history {
// "<day.month.year hour:minute>" in plain decimal.
CString Timestamp(const std::tm& when);
// The players part of a record: "N1 against N2", "N1 against N2 against N3",
// "N1 and N3 against N2 and N4" (the joining words translated).
CString Players(const CString& n1, const CString& n2);
CString Players(const CString& n1, const CString& n2, const CString& n3);
CString PlayersFour(const CString& n1, const CString& n2, const CString& n3, const CString& n4);
// A whole record: timestamp, players, "scoring : ", the result and the marker.
CString Record(const std::tm& when, const CString& players, const CString& result, bool won);
// "T1 - T2" (won when T1 > T2), and "T1 - T2 - T3" (won when T1 is at least each other total).
CString Totals(int t1, int t2);
CString Totals(int t1, int t2, int t3);
// Appends a record to the game's history, at once.
void Append(const CString& gameKey, const CString& record);

struct Summary {
    std::vector<CString> lines; // each record without its marker letter and ";"
    int wins = 0;
    int losses = 0;
};
Summary Read(const CString& history);
} // namespace score_history
