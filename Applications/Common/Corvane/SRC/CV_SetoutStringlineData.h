#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// The point to stake relative to the reference stringline (data kind 1): design offsets
// and heights, the differences to stake, the defined offsets and angle with their
// switches, and the crossings of the reference line with the second line. The defined
// offsets 184 and 185 read 0.0 while their switch 192 is off.
class SetoutStringlineDataC : public SetoutDataI
{
public:
    SetoutStringlineDataC();

    int GetDataKind() const override { return 1; }
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetLong(int nId, long& lValue) const override;
    bool SetLong(int nId, long lValue) override;
    bool GetBool(int nId, bool& bValue) const override;
    bool SetBool(int nId, bool bValue) override;
    bool GetIntersectResults(int nId, IntersectResultCollectionT& oValue) const override;
    bool SetIntersectResults(int nId, const IntersectResultCollectionT& oValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);
    bool* FindBool(int nId);

    std::array<KRT::ValueC, 13> m_aoValues;
    std::array<bool, 4> m_abSwitches = {};
    IntersectResultCollectionT m_oIntersections;
    long m_lIntersectionIndex = 0;
};
} // namespace CV
