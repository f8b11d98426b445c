// Main: title and marquee, bid names, random draws, version texts, the move queue and
// the ignore list.
#include "Main.h"

#include <numeric>
#include <utility>
#include <vector>

void Main::SetTitleBar(const CString& title, const CString& marquee) {
    Title = title;
    Title2 = marquee;
    if (CWnd* main = AfxGetMainWnd()) main->SetWindowText(title + "     <<   " + marquee + "   >>");
}

void Main::ScrollTitle() {
    if (Title2.IsEmpty()) return;
    SetTitleBar(Title, Title2.Mid(1) + Title2.Left(1));
}

CString Main::GetBidName(int code) {
    static const char* const names[] = {"Pass",     "Club",   "Diamond", "Heart",   "Spade",
                                        "No Trump", "Trumps", "Double",  "Redouble"};
    if (code < 0 || code > 8) return CString();
    return LanguageText(names[code]);
}

int Main::RandNumber(int n) {
    if (n < 2) return 0;
    std::vector<int> values(std::size_t(n), 0);
    std::iota(values.begin(), values.end(), 0);
    platform::Shuffle(values);
    return values[1];
}

int Main::RandKoiZapochva(int n) {
    if (n < 1) return 1;
    std::vector<int> values(std::size_t(10 * n), 0);
    std::iota(values.begin(), values.end(), 1);
    platform::Shuffle(values);
    int v = values[0];
    if (v <= 10) return 1;
    if (v <= 20) return 2;
    if (v <= 30) return 3;
    if (v <= 40) return 4;
    return 2;
}

CString Main::GetVersion() {
    return "4.19";
}

CString Main::GetVersionNumber() {
    return "419";
}

CString Main::IntToString(int value) {
    return CString(std::to_string(value));
}

CString IntToString(int value) {
    return Main::IntToString(value);
}

void Main::WriteMessage(const CString& message) {
    if (message.IsEmpty()) return; // an empty entry marks a free one
    for (CString& entry : Messages)
        if (entry.IsEmpty()) {
            entry = message;
            return;
        }
    // A full queue drops the message.
}

CString Main::ReadMessage() {
    if (Messages[0].IsEmpty()) return CString();
    CString result = std::move(Messages[0]);
    // The queue fills from the front, so the shift ends at the first free entry.
    std::size_t i = 0;
    for (; i + 1 < Messages.size() && !Messages[i + 1].IsEmpty(); ++i)
        Messages[i] = std::move(Messages[i + 1]);
    Messages[i].Empty();
    return result;
}

bool Main::CheckMessage() const {
    return !Messages[0].IsEmpty();
}

void Main::ClearMessages() {
    for (CString& entry : Messages)
        entry.Empty();
}

void Main::LoadIgnoreList() {
    CString s = platform::GetProfileString("Options", "ignore", CString());
    for (CString& entry : Ignore)
        entry.Empty();
    // Every name up to a ";" in order; a rest without ";" is dropped, and names past the
    // list's capacity are not stored.
    std::size_t n = 0;
    for (int end = s.Find(u';'); end >= 0 && n < Ignore.size(); end = s.Find(u';')) {
        Ignore[n++] = s.Left(end);
        s = s.Mid(end + 1);
    }
    IgnoreLoaded = 1;
}

bool Main::IsIgnored(const CString& name) const {
    for (const CString& entry : Ignore)
        if (entry == name) return true;
    return false;
}
