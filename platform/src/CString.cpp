/*
 * Keeps text as a UTF-16 string and offers edit, search, case and number operations on it,
 * converting to and from UTF-8 and Latin-1 at its edges. Positions and counts are ints that are
 * clamped into the text or answered with -1 before reaching the standard string. Case changes,
 * trimming and case-insensitive comparison go through QString and QChar, so they follow Qt's
 * Unicode rules.
 */
#include "CString.h"

#include "FormatText.h"

#include <QString>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {
// Copies the UTF-16 units as they are: QChar and char16_t are both one 16-bit unit, so no
// conversion takes place.
std::u16string FromQ(const QString& q) {
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), q.size());
}
QString ToQ(const std::u16string& s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

// Most texts the program builds are plain ASCII: those convert unit by unit, without going
// through a QString; anything else takes Qt's decoder, which also settles malformed input.
template <typename Text> bool IsAscii(const Text& text) {
    // The cast to the unsigned type makes a UTF-8 byte, which is negative as a signed char,
    // compare as 0x80 or above.
    return std::all_of(text.begin(), text.end(),
                       [](auto c) { return std::make_unsigned_t<decltype(c)>(c) < 0x80; });
}

std::u16string Decode(std::string_view utf8) {
    if (IsAscii(utf8)) return std::u16string(utf8.begin(), utf8.end());
    return FromQ(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}
} // namespace

// A null pointer gives an empty text rather than reaching the decoder.
CString::CString(const char* utf8) : m_text(utf8 ? Decode(utf8) : std::u16string()) {}
CString::CString(const std::string& utf8) : m_text(Decode(utf8)) {}
CString::CString(char16_t ch, int repeat) : m_text(std::size_t(std::max(repeat, 0)), ch) {}

CString CString::FromUtf8(std::string_view utf8) {
    return CString(Decode(utf8));
}

CString CString::FromLatin1(std::string_view bytes) {
    return CString(FromQ(QString::fromLatin1(bytes.data(), qsizetype(bytes.size()))));
}

CString CString::Left(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, std::size_t(count)));
}

CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(m_text.size() - std::size_t(count)));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    // The count is clamped after first, to what remains: Mid(2, 10) on "hello" gives "llo".
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(std::size_t(first), std::size_t(count)));
}

int CString::Find(char16_t ch, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    auto pos = m_text.find(ch, std::size_t(start));
    return pos == std::u16string::npos ? -1 : int(pos);
}

int CString::Find(const CString& sub, int start) const {
    // Unlike the single-unit search, a start equal to the length is allowed, so an empty sub is
    // found there.
    if (start < 0 || start > GetLength()) return -1;
    auto pos = m_text.find(sub.m_text, std::size_t(start));
    return pos == std::u16string::npos ? -1 : int(pos);
}

int CString::ReverseFind(char16_t ch) const {
    auto pos = m_text.rfind(ch);
    return pos == std::u16string::npos ? -1 : int(pos);
}

int CString::Replace(const CString& from, const CString& to) {
    // An empty pattern would match at every position without advancing, so nothing is replaced.
    if (from.IsEmpty()) return 0;
    int count = 0;
    std::size_t pos = 0;
    while ((pos = m_text.find(from.m_text, pos)) != std::u16string::npos) {
        m_text.replace(pos, from.m_text.size(), to.m_text);
        // The search resumes after the inserted text, so a replacement that contains the pattern
        // is not matched again: "a" to "aa" in "aa" gives "aaaa" and a count of 2.
        pos += to.m_text.size();
        ++count;
    }
    return count;
}

int CString::Remove(char16_t ch) {
    auto old = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return int(old - m_text.size());
}

int CString::Insert(int index, const CString& text) {
    index = std::clamp(index, 0, GetLength());
    m_text.insert(std::size_t(index), text.m_text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    // The count is cut to what lies after index; an index outside the text, or a count of zero or
    // less, deletes nothing.
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(std::size_t(index), std::size_t(std::min(count, GetLength() - index)));
    return GetLength();
}

CString& CString::MakeUpper() {
    m_text = FromQ(ToQ(m_text).toUpper());
    return *this;
}

CString& CString::MakeLower() {
    m_text = FromQ(ToQ(m_text).toLower());
    return *this;
}

CString& CString::Trim() {
    return TrimLeft().TrimRight();
}

CString& CString::TrimLeft() {
    std::size_t i = 0;
    while (i < m_text.size() && QChar(m_text[i]).isSpace())
        ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    while (!m_text.empty() && QChar(m_text.back()).isSpace())
        m_text.pop_back();
    return *this;
}

int CString::CompareNoCase(const CString& other) const {
    return QString::compare(ToQ(m_text), ToQ(other.m_text), Qt::CaseInsensitive);
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = platform::FormatText(format, args);
    va_end(args);
    *this = CString::FromUtf8(text);
}

int CString::ToInt() const {
    std::size_t i = 0;
    // Only spaces and tabs are skipped; text with no digits after the optional sign gives 0, and
    // parsing stops at the first non-digit.
    while (i < m_text.size() && (m_text[i] == u' ' || m_text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < m_text.size() && (m_text[i] == u'-' || m_text[i] == u'+')) negative = m_text[i++] == u'-';
    long long value = 0;
    while (i < m_text.size() && m_text[i] >= u'0' && m_text[i] <= u'9') {
        value = value * 10 + (m_text[i++] - u'0');
        // The cap keeps the long long from overflowing on long digit runs while still letting
        // "-2147483648" reach the int minimum; "99999999999" caps at 2147483648, and the final
        // clamp makes it 2147483647.
        if (value > 2147483648LL) value = 2147483648LL;
    }
    if (negative) value = -value;
    return int(std::clamp(value, -2147483648LL, 2147483647LL));
}

std::string CString::ToUtf8() const {
    if (IsAscii(m_text)) return std::string(m_text.begin(), m_text.end());
    return ToQ(m_text).toStdString();
}
