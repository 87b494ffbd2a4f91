#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// The guidance values of the bull's-eye display and the times of the measured positions
// (data kind 4). Its strings are its own only: it answers no task names.
class SetoutBullseyeDataC : public SetoutDataI
{
public:
    SetoutBullseyeDataC();

    int GetDataKind() const override { return 4; }
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& strValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);

    std::array<KRT::ValueC, 12> m_aoValues;
    StringC m_strOrientationName;
};
} // namespace CV
