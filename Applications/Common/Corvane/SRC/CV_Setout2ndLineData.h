#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// The position projected on the task's second line and the defined offsets to that line
// (data kind 14); the offsets 270 and 271 read 0.0 while their switch 272 is off.
class Setout2ndLineDataC : public SetoutDataI
{
public:
    Setout2ndLineDataC();

    int GetDataKind() const override { return 14; }
    bool GetChainage(int nId, KRT::ChainageC& oValue) const override;
    bool SetChainage(int nId, const KRT::ChainageC& oValue) override;
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetBool(int nId, bool& bValue) const override;
    bool SetBool(int nId, bool bValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& strValue) override;
    bool GetPoint(int nId, GMP::Point3DC& oValue) const override;
    bool SetPoint(int nId, const GMP::Point3DC& oValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);

    StringC m_strName;
    KRT::ChainageC m_oChainage;
    std::array<KRT::ValueC, 4> m_aoValues;
    GMP::Point3DC m_oPoint;
    bool m_bApplyOffsets = false;
};
} // namespace CV
