#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// The alignment values at the measured and at the defined chainage (data kind 2).
class SetoutCentrelineDataC : public SetoutDataI
{
public:
    SetoutCentrelineDataC();

    int GetDataKind() const override { return 2; }
    bool GetChainage(int nId, KRT::ChainageC& oValue) const override;
    bool SetChainage(int nId, const KRT::ChainageC& oValue) override;
    // 61 is the road configuration's working corridor, read anew each time.
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetLong(int nId, long& lValue) const override;
    bool SetLong(int nId, long lValue) override;
    // 188 is the name of the task's middle line.
    bool GetStr(int nId, StringC& strValue) const override;
    bool GetLine(int nId, GMP::LineC& oValue) const override;
    bool SetLine(int nId, const GMP::LineC& oValue) override;
    bool GetPoint(int nId, GMP::Point3DC& oValue) const override;
    bool SetPoint(int nId, const GMP::Point3DC& oValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    const KRT::ChainageC* FindChainage(int nId) const;
    KRT::ChainageC* FindChainage(int nId);
    const KRT::ValueC* FindDouble(int nId) const;
    KRT::ValueC* FindDouble(int nId);
    const GMP::Point3DC* FindPoint(int nId) const;
    GMP::Point3DC* FindPoint(int nId);

    std::array<KRT::ChainageC, 4> m_aoChainages;
    std::array<KRT::ValueC, 19> m_aoValues;
    long m_lElementType = 0;
    std::array<GMP::Point3DC, 3> m_aoPoints;
    GMP::LineC m_oNormalLine;
};
} // namespace CV
