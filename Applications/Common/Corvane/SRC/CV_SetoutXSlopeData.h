#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// A point on a cross slope between a left and a right stringline, and the reference
// shift of the extras menu (data kind 9). 204 and 205 are the names of the task's
// cross-slope lines, 207 the side of the reference line as a word.
class SetoutXSlopeDataC : public SetoutDataI
{
public:
    SetoutXSlopeDataC();

    int GetDataKind() const override { return 9; }
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetLong(int nId, long& lValue) const override;
    bool SetLong(int nId, long lValue) override;
    bool GetBool(int nId, bool& bValue) const override;
    bool SetBool(int nId, bool bValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);
    long* FindLong(int nId);
    static bool GetReferenceSide(StringC& strValue);

    std::array<KRT::ValueC, 18> m_aoValues;
    bool m_bApplyRefShift = false;
    std::array<long, 3> m_alValues = {};
};
} // namespace CV
