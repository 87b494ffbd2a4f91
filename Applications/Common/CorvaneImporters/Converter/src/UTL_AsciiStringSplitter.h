#pragma once
#include <vector>

namespace UTL
{
// Cuts a line into fields at separator characters, in place: separators are overwritten
// with zeros and the fields point into the caller's text. Runs of separators count as one.
class AsciiStringSplitterC
{
public:
    AsciiStringSplitterC() = default;
    AsciiStringSplitterC(char* pszText, const char* pszSeparators);
    virtual ~AsciiStringSplitterC() = default;

    void SetText(char* pszText);
    void SetSeparators(const char* pszSeparators) { m_pszSeparators = pszSeparators; }
    // The last field of a split that reaches the limit runs to the end of the text.
    void Split(bool bCollapse, int nLimit);
    int GetCount() const { return static_cast<int>(m_vecFields.size()); }
    const char* GetField(int nIndex) const;
    void Rewind(bool bToEnd);
    bool Next();
    const char* Current() const { return GetField(m_nCursor - 1); }

private:
    bool IsSeparator(char c) const;
    char* SkipSeparators(char* p) const;

    char* m_pszText = nullptr;
    const char* m_pszSeparators = nullptr;
    std::vector<char*> m_vecFields;
    int m_nCursor = 0;
};
} // namespace UTL
