#pragma once
#include "Common/StringC.h"

namespace ABL
{
// The framework's point-filter setting, as its users archive it: a kind, six integers,
// five texts, three reals and a reference point. Kind 0 lets every point through, 1 the
// points that meet the criteria, 9 also only those within r3 metres of the reference
// point. t1 is the point-id pattern (a trailing "*" matches any rest), t2 the code, i1 the
// order (0 unique id, 1 newest first, 2 nearest the reference first), i2 nonzero lets
// removed points through, i3 is the point class plus one (0 any class), i4 the most
// points (0 all), r1 and r2 the creation-time window (0 open). i5, i6, t3 to t5 are kept
// for the framework and mean nothing here.
class DMPointFilterSettingC
{
public:
    enum KindE : long
    {
        FK_All = 0,
        FK_Criteria = 1,
        FK_Radius = 9
    };
    enum SortE : long
    {
        SO_UniqueId = 0,
        SO_Newest = 1,
        SO_Nearest = 2
    };
    static constexpr int INT_COUNT = 6;
    static constexpr int TEXT_COUNT = 5;
    static constexpr int REAL_COUNT = 3;

    void SetDefaults() { *this = DMPointFilterSettingC(); }

    long GetKind() const { return m_lKind; }
    void SetKind(long lKind) { m_lKind = lKind; }
    // Index 1 to the count; another index reads 0 or an empty text and writes nothing.
    long GetInt(int nIndex) const;
    void SetInt(int nIndex, long lValue);
    const StringC& GetText(int nIndex) const;
    void SetText(int nIndex, const StringC& strValue);
    double GetReal(int nIndex) const;
    void SetReal(int nIndex, double dValue);

    // The reference point by its unique id in the job (0: none) and its point id.
    unsigned long GetRefUniqueId() const { return m_ulRefUniqueId; }
    const StringC& GetRefPointId() const { return m_strRefPointId; }
    void SetReference(unsigned long ulUniqueId, const StringC& strPointId);

private:
    long m_lKind = FK_All;
    long m_alInts[INT_COUNT] = {};
    StringC m_astrTexts[TEXT_COUNT];
    double m_adReals[REAL_COUNT] = {};
    unsigned long m_ulRefUniqueId = 0;
    StringC m_strRefPointId;
};
} // namespace ABL
