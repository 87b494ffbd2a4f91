#pragma once
#include "KRT/Types.h"
#include "KRT/ValueC.h"
#include <cstdint>

namespace KRT
{
// A chainage: a value, its validity and the scope (station-equation range) it belongs to;
// SCOPE_NONE (65535) when it names no scope.
class ChainageC
{
public:
    ChainageC() = default;
    explicit ChainageC(double dChainage, std::uint16_t nScopeId = SCOPE_NONE) : m_oValue(dChainage), m_nScopeId(nScopeId) {}
    ChainageC(const ValueC& oChainage, std::uint16_t nScopeId) : m_oValue(oChainage), m_nScopeId(nScopeId) {}
    virtual ~ChainageC() = default;

    bool IsChainageValid() const { return m_oValue.IsValid(); }
    bool IsValid() const { return m_oValue.IsValid(); }
    ValueC GetValue() const { return m_oValue; }
    double GetDbl() const { return m_oValue.GetDbl(); }
    std::uint16_t GetScopeId() const { return m_nScopeId; }
    void SetScopeId(std::uint16_t nScopeId) { m_nScopeId = nScopeId; }
    void Set(const ValueC& oChainage, std::uint16_t nScopeId)
    {
        m_oValue = oChainage;
        m_nScopeId = nScopeId;
    }
    // Invalid and without a scope.
    void Reset()
    {
        m_oValue.SetInvalid();
        m_nScopeId = SCOPE_NONE;
    }
    friend bool operator==(const ChainageC& oA, const ChainageC& oB)
    {
        return oA.m_oValue == oB.m_oValue && oA.m_nScopeId == oB.m_nScopeId;
    }

private:
    ValueC m_oValue;
    std::uint16_t m_nScopeId = SCOPE_NONE;
};

// The chainage range of a stringline: its first chainage and the smallest and largest one
// (they differ from start and end when station equations run backwards).
struct ChainageInfoC
{
    ValueC oStartChainage;
    ValueC oMinChainage;
    ValueC oMaxChainage;
    // The chainage at the end of the line (in its last scope).
    ValueC oEndChainage;
    ValueC GetStartChainage() const { return oStartChainage; }
    ValueC GetEndChainage() const { return oEndChainage; }
    ValueC GetMinChainage() const { return oMinChainage; }
    ValueC GetMaxChainage() const { return oMaxChainage; }
};

// One chainage range of a stringline. A scope after a station equation carries the
// equation's back chainage (on the range before) and ahead chainage (its own first).
struct ScopeC
{
    std::uint16_t nScopeId = 0;
    double dStartDistance = 0.0;
    double dEndDistance = 0.0;
    double dStartChainage = 0.0;
    double dEndChainage = 0.0;
    bool bHasEquation = false;
    double dBackChainage = GMP::UNDEFINED_DOUBLE;
    double dAheadChainage = GMP::UNDEFINED_DOUBLE;
    std::uint16_t GetScopeId() const { return nScopeId; }
    double GetStartChainage() const { return dStartChainage; }
    double GetEndChainage() const { return dEndChainage; }
};
} // namespace KRT

namespace KRT
{
// The difference of two chainage values, as shown chainages count: across a station
// equation it is not the distance along the line. Invalid when either is.
inline ValueC GetChainageDifference(const ChainageC& oChainage, const ChainageC& oFrom)
{
    return oChainage.GetValue() - oFrom.GetValue();
}
} // namespace KRT
