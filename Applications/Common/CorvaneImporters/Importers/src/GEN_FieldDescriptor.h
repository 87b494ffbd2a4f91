#pragma once
#include <string_view>

namespace GEN
{
// One fixed-width field of a GENIO point record, as the file's format record describes it:
// an item such as 3F10.3 (count, type letter, width, decimals).
class FieldDescriptorC
{
public:
    enum TypeE
    {
        FT_None = 0,
        FT_Integer = 1,
        FT_Text = 2,
        FT_Skip = 3,
        FT_Fixed = 4,
        FT_Exponent = 5,
    };

    FieldDescriptorC() = default;
    virtual ~FieldDescriptorC() = default;

    // One format item; false for none. An item whose letter is none of I, A, X, F, D and E
    // is no item either: IsValidItem tells the two apart.
    bool Parse(const char* pszItem);
    static bool IsValidItem(const char* pszItem);
    int GetCount() const { return m_nCount; }
    int GetType() const { return m_nType; }
    int GetWidth() const { return m_nWidth; }
    int GetDecimals() const { return m_nDecimals; }
    // The text as the record gives it: a view of the record its reader keeps, valid until
    // the next record is read.
    void SetText(std::string_view strText) { m_strField = strText; }
    std::string_view GetText() const { return m_strField; }
    // The line the text came from, for messages.
    void SetLine(unsigned int nLine) { m_nLine = nLine; }
    unsigned int GetLine() const { return m_nLine; }

private:
    int m_nCount = -1;
    int m_nType = FT_None;
    int m_nWidth = 0;
    int m_nDecimals = 0;
    std::string_view m_strField;
    unsigned int m_nLine = 0;
};
} // namespace GEN
