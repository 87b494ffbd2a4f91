#pragma once
#include <string>

namespace ODM
{
// Kinds of a field value, by the codes the applications use.
enum DbVariantKindE : short
{
    VT_Empty = 0,      // a value holder without value
    VT_Short = 2,      // small integer (short, or one byte); any 64-bit integer is kept
    VT_UShort = 4,     // unsigned 16-bit
    VT_Long = 5,       // enumeration, 32-bit
    VT_UniqueId = 6,   // unsigned 32-bit unique id
    VT_Double = 8,     // double with a unit kind
    VT_WText = 9,      // wide text, stored as UTF-8
    VT_Text = 10,      // narrow text
    VT_Bool = 11,
    VT_PointRef = 12   // unique id of a job point
};

// Unit kinds of a double: they travel with the value and are stored with it.
enum DbUnitKindE : short
{
    UK_None = 0,
    UK_Length = 1,
    UK_Angle = 9
};

// The value holder of one generic field: a kind, a value and, for doubles, a unit kind.
class DbVariantC
{
public:
    DbVariantC() = default;
    // (kind, value, extra): extra is the unit kind of a double and the length of a text
    // (-1: zero-terminated); 0 for the other kinds. A value that does not suit the
    // kind reports an assertion and leaves the holder empty.
    DbVariantC(int nKind, double dValue, int nExtra);
    DbVariantC(int nKind, int nValue, int nExtra);
    DbVariantC(int nKind, long lValue, int nExtra);
    DbVariantC(int nKind, long long llValue, int nExtra);
    DbVariantC(int nKind, unsigned int unValue, int nExtra);
    DbVariantC(int nKind, unsigned long ulValue, int nExtra);
    DbVariantC(int nKind, short nValue, int nExtra);
    DbVariantC(int nKind, unsigned short unValue, int nExtra);
    DbVariantC(int nKind, unsigned char ucValue, int nExtra);
    DbVariantC(int nKind, bool bValue, int nExtra);
    DbVariantC(int nKind, const char* pszValue, int nExtra);
    DbVariantC(int nKind, const wchar_t* pszValue, int nExtra);

    short GetKind() const { return m_nKind; }
    short GetUnit() const { return m_nUnit; }
    bool HasValue() const { return m_nKind != VT_Empty; }
    bool IsNumeric() const;
    bool IsText() const { return m_nKind == VT_WText || m_nKind == VT_Text; }

    // Numeric readers convert between the numeric kinds (a double cut towards zero and held
    // to the range of 64 bits, NaN as 0); a text or empty holder reads 0.
    double GetDouble() const;
    short GetShort() const { return static_cast<short>(GetLongLong()); }
    unsigned short GetUShort() const { return static_cast<unsigned short>(GetLongLong()); }
    unsigned char GetByte() const { return static_cast<unsigned char>(GetLongLong()); }
    long GetLong() const { return static_cast<long>(GetLongLong()); }
    unsigned long GetULong() const { return static_cast<unsigned long>(GetLongLong()); }
    long long GetLongLong() const;
    bool GetBool() const { return GetLongLong() != 0; }
    // Text readers: a pointer into the holder, valid while it keeps that text; an empty
    // text for a holder of another kind. The optional out argument gets the length.
    const wchar_t* GetWText(long* plLength = nullptr) const;
    const char* GetText(long* plLength = nullptr) const;

    void Clear();
    void SetDouble(double dValue, int nUnit);
    void SetInteger(int nKind, long long llValue);
    void SetShort(short nValue) { SetInteger(VT_Short, nValue); }
    void SetBool(bool bValue) { SetInteger(VT_Bool, bValue ? 1 : 0); }
    // Null makes the holder an empty text of that width.
    void SetWText(const wchar_t* pszText, long lLength = -1);
    void SetText(const char* pszText, long lLength = -1);

    friend bool operator==(const DbVariantC& a, const DbVariantC& b);

private:
    void SetNumber(int nKind, long long llValue, double dValue, bool bFromDouble, int nExtra);

    short m_nKind = VT_Empty;
    short m_nUnit = UK_None;
    long long m_llValue = 0;
    double m_dValue = 0.0;
    std::wstring m_strWText;
    std::string m_strText;
};
} // namespace ODM
