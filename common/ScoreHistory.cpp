/*
 * Builds and parses score-history records. The formatting functions join a timestamp, the players,
 * the result and a w or l marker ending in ";", and Append adds the record to the game's profile
 * string. Read splits such a string at each ";", keeps each record without its marker and counts
 * wins and losses. Safe keeps names free of ";" because Read takes every ";" as the end of a
 * record.
 */
#include "ScoreHistory.h"

#include "Main.h"
#include "Profile.h"

namespace score_history {
namespace {
// A name cannot end a record early.
CString Safe(CString name) {
    // Each ";" in the name becomes ",".
    name.Replace(u";", u",");
    return name;
}
} // namespace

// std::tm counts months from 0 and years from 1900, hence +1 and +1900. Nothing is zero-padded, so
// minute 7 appears as ":7".
CString Timestamp(const std::tm& when) {
    return "<" + IntToString(when.tm_mday) + "." + IntToString(when.tm_mon + 1) + "." +
           IntToString(when.tm_year + 1900) + " " + IntToString(when.tm_hour) + ":" +
           IntToString(when.tm_min) + ">";
}

CString Players(const CString& n1, const CString& n2) {
    return Safe(n1) + " " + Main::LanguageText("against") + " " + Safe(n2);
}

CString Players(const CString& n1, const CString& n2, const CString& n3) {
    return Players(n1, n2) + " " + Main::LanguageText("against") + " " + Safe(n3);
}

CString PlayersFour(const CString& n1, const CString& n2, const CString& n3, const CString& n4) {
    const CString und = " " + Main::LanguageText("and") + " ";
    // Seats 1 and 3 form one side and seats 2 and 4 the other.
    return Safe(n1) + und + Safe(n3) + " " + Main::LanguageText("against") + " " + Safe(n2) + und + Safe(n4);
}

CString Record(const std::tm& when, const CString& players, const CString& result, bool won) {
    return Timestamp(when) + " " + players + " " + Main::LanguageText("scoring") + " : " + result +
           (won ? "w;" : "l;");
}

CString Totals(int t1, int t2) {
    return IntToString(t1) + " - " + IntToString(t2);
}

CString Totals(int t1, int t2, int t3) {
    return Totals(t1, t2) + " - " + IntToString(t3);
}

void Append(const CString& gameKey, const CString& record) {
    // Only the record is written: the history is never read back whole for it.
    platform::AppendProfileString("Options", gameKey, record);
}

Summary Read(const CString& history) {
    Summary summary;
    CString rest = history;
    for (int p = rest.Find(u';'); p >= 0; p = rest.Find(u';')) {
        // An empty record (edited by hand) has no marker: it is skipped.
        if (p > 0) {
            // The marker is the character just before the ";". A record with another letter there
            // is still kept as a line but counts as neither a win nor a loss.
            char16_t marker = rest[p - 1];
            if (marker == u'w') ++summary.wins;
            if (marker == u'l') ++summary.losses;
            summary.lines.push_back(rest.Left(p - 1));
        }
        // Text after the last ";" is never reached, so an unfinished record is ignored.
        rest = rest.Mid(p + 1);
    }
    return summary;
}
} // namespace score_history
