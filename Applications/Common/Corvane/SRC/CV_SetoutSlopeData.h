#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// A point on a batter and the definition of the manual slope (data kind 8). The user's
// hinge values 166 to 168 are never undefined; the manual cut and fill slopes 162 and 164
// belong to the task and are never reset.
class SetoutSlopeDataC : public SetoutDataI
{
public:
    // How the manual slope's hinge gets its height (item 169).
    enum HingeTypeE : long
    {
        SLOPEHT_ABSOLUTE = 0,
        SLOPEHT_RELATIVE_TO_LINE,
        SLOPEHT_HOLDHINGE,
        SLOPEHT_RELATIVE_TO_DTM,
        SLOPEHT_RELATIVE_SELECTED_SLOPE
    };

    SetoutSlopeDataC();

    int GetDataKind() const override { return 8; }
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetLong(int nId, long& lValue) const override;
    bool SetLong(int nId, long lValue) override;
    bool GetBool(int nId, bool& bValue) const override;
    bool SetBool(int nId, bool bValue) override;
    // 138 the hinge line's name, 139 the name of the line on the other side.
    bool GetStr(int nId, StringC& strValue) const override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);
    long* FindLong(int nId);
    bool* FindBool(int nId);

    std::array<KRT::ValueC, 24> m_aoValues;
    std::array<long, 3> m_alValues = {};
    std::array<bool, 6> m_abValues = {};
};
} // namespace CV
