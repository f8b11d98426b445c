// Counted Unicode string. Lengths, positions and limits count characters
// (UTF-16 units; every character the program handles is a single unit).
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class CString {
  public:
    CString() = default;
    CString(const char* utf8);
    CString(const std::string& utf8);
    // Takes the UTF-16 text as it is, without any conversion.
    CString(std::u16string text) : m_text(std::move(text)) {}
    // A null pointer gives the empty string instead of a read through null.
    CString(const char16_t* text) : m_text(text ? text : u"") {}
    CString(char16_t ch, int repeat = 1);

    static CString FromUtf8(std::string_view utf8);
    static CString FromLatin1(std::string_view bytes);

    int GetLength() const { return int(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // GetAt, SetAt and operator[] go through at(), so an out-of-range index throws
    // std::out_of_range. A negative index becomes a huge size_t first, so it throws too.
    char16_t GetAt(int index) const { return m_text.at(std::size_t(index)); }
    void SetAt(int index, char16_t ch) { m_text.at(std::size_t(index)) = ch; }
    char16_t operator[](int index) const { return GetAt(index); }

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    int Find(char16_t ch, int start = 0) const;
    int Find(const CString& sub, int start = 0) const;
    int ReverseFind(char16_t ch) const;
    int Replace(const CString& from, const CString& to);
    int Remove(char16_t ch);
    int Insert(int index, const CString& text);
    int Delete(int index, int count = 1);
    CString& MakeUpper();
    CString& MakeLower();
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    // Compares UTF-16 code units in order, not by locale collation; for example "B" sorts before
    // "a" because 0x42 is less than 0x61.
    int Compare(const CString& other) const { return m_text.compare(other.m_text); }
    int CompareNoCase(const CString& other) const;

    // printf-style formatting; the format and %s arguments are UTF-8.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Decimal value of the leading digits, as the C library's atoi reads them.
    int ToInt() const;

    std::string ToUtf8() const;
    const std::u16string& Text() const { return m_text; }
    const char16_t* GetString() const { return m_text.c_str(); }

    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(char16_t ch) {
        m_text += ch;
        return *this;
    }
    // The const char* is read as UTF-8 through the CString constructor before it is appended.
    CString& operator+=(const char* utf8) { return *this += CString(utf8); }

    // Each += appends in place and returns *this, so these overloads take the left operand by
    // value and return that appended copy.
    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char* b) { return a += CString(b); }
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
    friend CString operator+(CString a, char16_t b) { return a += b; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    // The literal is converted from UTF-8 into a CString first, so the comparison is between
    // converted texts.
    friend bool operator==(const CString& a, const char* b) { return a == CString(b); }
    // Like Compare, ordering goes by UTF-16 code units.
    friend auto operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }

  private:
    std::u16string m_text;
};

// Hashes the same UTF-16 text that operator== compares, so equal strings hash equally and CString
// can key unordered containers.
template <> struct std::hash<CString> {
    std::size_t operator()(const CString& s) const noexcept { return std::hash<std::u16string>()(s.Text()); }
};
