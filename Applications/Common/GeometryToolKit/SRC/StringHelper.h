#pragma once
#include <cstdint>
#include <memory>

// One text in an 8-bit and a wide form, each built from the other when first asked for.
// The 8-bit form stands every character above 255 as the substitute character, so files
// that want 8-bit text get one byte per character whatever the framework's text held.
class StringHelperC
{
public:
    explicit StringHelperC(char cSubstitute);
    StringHelperC(const char* pszText, char cSubstitute);
    StringHelperC(const wchar_t* pszText, char cSubstitute);
    StringHelperC(const StringHelperC& oOther);
    virtual ~StringHelperC();

    StringHelperC& operator=(const char* pszText);
    StringHelperC& operator=(const wchar_t* pszText);
    // The substitute character stays this object's own.
    StringHelperC& operator=(const StringHelperC& oOther);

    // The 8-bit form, valid while the object lives and its text is not changed.
    const char* GetString();
    StringHelperC& Append(const char* pszText);
    StringHelperC& Append(const wchar_t* pszText);
    friend StringHelperC operator+(const StringHelperC& a, StringHelperC& b);
    // The index in characters of the first occurrence; -1 when there is none.
    int Find(const wchar_t* pszText);
    StringHelperC Mid(uint32_t nStart, uint32_t nCount) const;
    StringHelperC Left(uint32_t nCount) const { return Mid(0, nCount); }
    void Clear();

private:
    void AssignFrom(const StringHelperC& oOther);
    void BuildNarrow();
    void BuildWide();
    void SetNarrow(const char* pszText, uint32_t nLength);
    void SetWide(const wchar_t* pszText, uint32_t nLength);

    bool m_bHasUnicode = false;
    uint32_t m_nLength = 0;
    std::unique_ptr<char[]> m_szString;
    std::unique_ptr<wchar_t[]> m_wcsString;
    char m_cSubstitute;
};
