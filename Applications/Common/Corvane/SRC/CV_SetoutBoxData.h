#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// The inputs of the box set-out: its chainage, offset, five distances and angle, and
// whether it is active (data kind 13).
class SetoutBoxDataC : public SetoutDataI
{
public:
    SetoutBoxDataC();

    int GetDataKind() const override { return 13; }
    bool GetChainage(int nId, KRT::ChainageC& oValue) const override;
    bool SetChainage(int nId, const KRT::ChainageC& oValue) override;
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetBool(int nId, bool& bValue) const override;
    bool SetBool(int nId, bool bValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);

    KRT::ChainageC m_oChainage;
    std::array<KRT::ValueC, 7> m_aoValues;
    bool m_bOn = false;
};
} // namespace CV
