#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// A point on a crown, two cross slopes meeting at a middle line (data kind 10); 112,
// 204 and 205 are the names of the task's crown lines.
class SetoutCrownDataC : public SetoutDataI
{
public:
    SetoutCrownDataC();

    int GetDataKind() const override { return 10; }
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& strValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);

    StringC m_strSide;
    std::array<KRT::ValueC, 12> m_aoValues;
};
} // namespace CV
