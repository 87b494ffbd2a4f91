#pragma once
#include <cstdarg>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Wide text as the framework hands it around. Text files and archives never see the
// in-memory form: they store UTF-8 through ToUtf8/FromUtf8.
class StringC
{
public:
    StringC() = default;
    StringC(const wchar_t* pszText);
    StringC(std::wstring strText);
    // The text of a token of an application type's text module.
    StringC(long lApplType, unsigned long ulToken);

    // Every byte that starts no well-formed UTF-8 sequence becomes U+FFFD.
    static StringC FromUtf8(const std::string& strUtf8);
    static bool IsUtf8(const std::string& str);
    static StringC FromAscii(const char* pszText);
    std::string ToUtf8() const;

    // Replaces the text with the token's text; false when the database has none.
    bool LoadTxt(long lApplType, unsigned long ulToken);
    // printf-style formatting; %s and %c take wide arguments, %hs and %hc narrow ones
    // (UTF-8). Every character of the arguments is kept, whatever the C locale.
    static StringC Format(const wchar_t* pszFormat, ...);
    static StringC FormatV(const wchar_t* pszFormat, va_list args);
    // Puts the arguments, in order, in place of the text's "%s" placeholders; an argument is
    // inserted as text and never read as a format.
    static StringC InsertArguments(const StringC& strFormat, const std::vector<StringC>& vecArguments);

    const wchar_t* GetWStr() const { return m_str.c_str(); }
    operator const wchar_t*() const { return m_str.c_str(); }
    const std::wstring& Std() const { return m_str; }
    size_t Length() const { return m_str.size(); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // Replaces the text in the memory it has: a text made anew for every position takes
    // none afresh.
    void Assign(std::wstring_view strText) { m_str.assign(strText); }

    int Compare(const StringC& other) const { return m_str.compare(other.m_str); }
    int CompareNoCase(const StringC& other) const;
    bool BeginsWith(const StringC& prefix) const;
    bool MatchesPartially(const StringC& part) const;
    StringC Mid(size_t nFirst, size_t nCount = std::wstring::npos) const;
    StringC& Trim();
    // Cuts the characters of the set from both ends.
    StringC& Trim(const wchar_t* pszSet);

    StringC& operator+=(const StringC& other) { m_str += other.m_str; return *this; }
    friend StringC operator+(StringC a, const StringC& b) { a += b; return a; }
    friend bool operator==(const StringC& a, const StringC& b) { return a.m_str == b.m_str; }
    friend bool operator<(const StringC& a, const StringC& b) { return a.m_str < b.m_str; }

private:
    std::wstring m_str;
};

// UTF-8 of wide text: surrogate pairs joined, lone surrogates and values beyond Unicode
// replaced by U+FFFD.
std::string EncodeUtf8(const wchar_t* pszText, size_t nLength);
// Appends the wide text of UTF-8 as FromUtf8 reads it, into a buffer that keeps its memory.
void AppendDecodedUtf8(std::wstring& strOut, std::string_view strUtf8);

// Readable test failure output.
void PrintTo(const StringC& str, std::ostream* pOut);
