#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// The values of the DTM check at the measured position (data kind 5); 21 is the name of
// the task's selected DTM.
class SetoutDtmDataC : public SetoutDataI
{
public:
    SetoutDtmDataC();

    int GetDataKind() const override { return 5; }
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);

    std::array<KRT::ValueC, 4> m_aoValues;
};
} // namespace CV
