#pragma once
#include "CV_ElementIdentity.h"
#include "Common/StringC.h"
#include "KRT/ChainageC.h"

namespace CV
{
// The road task being worked on: names, design shifts, slope staking settings, the
// selected layer and DTM and the nine task lines. Reset kind 1 clears the task group,
// kind 2 the shift group, kind 0 both.
class TaskDataC
{
public:
    static constexpr int LINE_COUNT = 9;
    static constexpr unsigned long CFG_SET_SlopeDefaults = 27;
    static constexpr unsigned long SLOPE_DEFAULTS_VERSION = 1;

    TaskDataC();
    TaskDataC(const TaskDataC& oOther) = default;
    TaskDataC& operator=(const TaskDataC& oOther) = default;

    // The slope staking settings from the slope defaults archive; false (nothing read)
    // when there is none of this version.
    virtual bool LoadDefaults();
    void Reset(int nKind);
    // Writes the slope staking settings to the slope defaults archive.
    bool SaveDefaults() const;

    StringC m_strTaskName;
    StringC m_strDescription1;
    StringC m_strDescription2;
    StringC m_strCreator;
    long m_lShiftHorz;
    long m_lShiftVert;
    long m_lRefHingeLine;
    bool m_bExpandEndSlope;
    bool m_bApplyShiftVert;
    KRT::ChainageC m_oChainageBeginVert;
    KRT::ChainageC m_oChainageEndVert;
    double m_dShiftBeginVert;
    double m_dShiftEndVert;
    bool m_bApplyShiftHoriz;
    KRT::ChainageC m_oChainageBeginHoriz;
    KRT::ChainageC m_oChainageEndHoriz;
    double m_dShiftBeginHoriz;
    double m_dShiftEndHoriz;
    std::uint32_t m_ulShiftCentrelineId;
    bool m_bApplyAdvSlope;
    long m_lSlopeMethod;
    double m_dRailOvBattCut;
    double m_dRailOvGrndCut;
    double m_dRailOvBattFill;
    double m_dRailOvGrndFill;
    double m_dRefOffset;
    double m_dTravellerHeight;
    long m_lCutFillSide;
    long m_lBeforeAfterHoriz;
    long m_lBeforeAfterVert;
    int m_iSelectedLayer;
    int m_iSelectedDtm;
    ElementIdentityC m_aoLines[LINE_COUNT];
    bool m_bProj2ndLine;

private:
    void ResetTaskGroup();
    void ResetShiftGroup();
    void ResetSlopeDefaults();
};
} // namespace CV
