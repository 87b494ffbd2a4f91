/*
 * Holds the settings of one road task and puts them back to their start values in two groups, task
 * and shift. Resetting the task group also resets the slope staking settings and then overlays
 * them with the record in the slope defaults archive, if a usable one exists. SaveDefaults writes
 * that record and LoadDefaults reads it, so both must keep the same field order, field types and
 * version number.
 */
#include "CV_TaskData.h"

#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
namespace
{
constexpr long SHIFT_Constant = 1;
constexpr long RHL_Left = 0;
constexpr long BEAF_None = 0;
} // namespace

// The shift group must come first here. The plain members have no initialisers, and ResetTaskGroup
// ends in LoadDefaults, which copies the whole object, shift members included.
TaskDataC::TaskDataC()
{
    ResetShiftGroup();
    ResetTaskGroup();
}

void TaskDataC::Reset(int nKind)
{
    // A kind other than 0, 1 or 2 changes nothing. Kinds 0 and 1 also replace slope settings that
    // were not saved with those of the archive.
    if (nKind == 0 || nKind == 1)
    {
        ResetTaskGroup();
    }
    if (nKind == 0 || nKind == 2)
    {
        ResetShiftGroup();
    }
}

void TaskDataC::ResetTaskGroup()
{
    m_strTaskName.Empty();
    m_strDescription1.Empty();
    m_strDescription2.Empty();
    m_strCreator.Empty();
    m_lRefHingeLine = RHL_Left;
    m_bExpandEndSlope = true;
    m_iSelectedLayer = 0;
    m_iSelectedDtm = 0;
    for (ElementIdentityC& oLine : m_aoLines)
    {
        oLine.Reset();
    }
    m_bProj2ndLine = false;
    // The defaults first: reading the archive starts from a copy of every setting.
    ResetSlopeDefaults();
    // The result can be ignored, because on false the values just set by ResetSlopeDefaults stay
    // in force. When called from the constructor, this virtual call runs this class's own version,
    // not an override.
    LoadDefaults();
}

void TaskDataC::ResetShiftGroup()
{
    m_lShiftHorz = SHIFT_Constant;
    m_lShiftVert = SHIFT_Constant;
    m_bApplyShiftVert = false;
    m_oChainageBeginVert.Reset();
    m_oChainageEndVert.Reset();
    m_dShiftBeginVert = 0.0;
    m_dShiftEndVert = 0.0;
    m_bApplyShiftHoriz = false;
    m_oChainageBeginHoriz.Reset();
    m_oChainageEndHoriz.Reset();
    m_dShiftBeginHoriz = 0.0;
    m_dShiftEndHoriz = 0.0;
    m_ulShiftCentrelineId = 0;
    m_lBeforeAfterHoriz = BEAF_None;
    m_lBeforeAfterVert = BEAF_None;
}

void TaskDataC::ResetSlopeDefaults()
{
    m_bApplyAdvSlope = false;
    m_lSlopeMethod = 0;
    m_dRailOvBattCut = 0.0;
    m_dRailOvGrndCut = 0.0;
    m_dRailOvBattFill = 0.0;
    m_dRailOvGrndFill = 0.0;
    m_dRefOffset = 0.0;
    m_dTravellerHeight = 0.0;
    m_lCutFillSide = 0;
}

bool TaskDataC::LoadDefaults()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET_SlopeDefaults);
    unsigned long ulVersion = 0;
    // The version must match exactly; a record of an older or newer layout is passed over.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != SLOPE_DEFAULTS_VERSION)
    {
        oArchive.Close();
        return false;
    }
    // Read into a copy, so that a damaged record leaves every setting as it was.
    TaskDataC oRead(*this);
    // The archive keeps these two as short while the members are long, so they are read into
    // locals and widened below.
    short nSlopeMethod = 0;
    short nCutFillSide = 0;
    // The fields are read in the order SaveDefaults writes them, and the chain stops at the first
    // one that fails.
    const bool bRead = oArchive.ReadBool(oRead.m_bApplyAdvSlope) && oArchive.ReadShort(nSlopeMethod) &&
                       oArchive.ReadDouble(oRead.m_dRailOvBattCut) && oArchive.ReadDouble(oRead.m_dRailOvGrndCut) &&
                       oArchive.ReadDouble(oRead.m_dRailOvBattFill) && oArchive.ReadDouble(oRead.m_dRailOvGrndFill) &&
                       oArchive.ReadDouble(oRead.m_dRefOffset) && oArchive.ReadDouble(oRead.m_dTravellerHeight) &&
                       oArchive.ReadShort(nCutFillSide);
    oArchive.Close();
    if (!bRead)
    {
        return false;
    }
    // Only the slope settings are taken over, and only after all nine reads succeeded.
    m_bApplyAdvSlope = oRead.m_bApplyAdvSlope;
    m_lSlopeMethod = nSlopeMethod;
    m_dRailOvBattCut = oRead.m_dRailOvBattCut;
    m_dRailOvGrndCut = oRead.m_dRailOvGrndCut;
    m_dRailOvBattFill = oRead.m_dRailOvBattFill;
    m_dRailOvGrndFill = oRead.m_dRailOvGrndFill;
    m_dRefOffset = oRead.m_dRefOffset;
    m_dTravellerHeight = oRead.m_dTravellerHeight;
    m_lCutFillSide = nCutFillSide;
    return true;
}

bool TaskDataC::SaveDefaults() const
{
    ConfigSetArchiveC oArchive;
    if (!oArchive.Open(ODM::DbApplicationC::AT_Corvane, CFG_SET_SlopeDefaults, ConfigSetArchiveC::MODE_Write))
    {
        return false;
    }
    oArchive.SetVersionNumber(SLOPE_DEFAULTS_VERSION);
    // The slope method and the cut/fill side are narrowed to short, so they must stay within its
    // range to come back unchanged.
    const bool bWritten = oArchive.WriteBool(m_bApplyAdvSlope) && oArchive.WriteShort(static_cast<short>(m_lSlopeMethod)) &&
                          oArchive.WriteDouble(m_dRailOvBattCut) && oArchive.WriteDouble(m_dRailOvGrndCut) &&
                          oArchive.WriteDouble(m_dRailOvBattFill) && oArchive.WriteDouble(m_dRailOvGrndFill) &&
                          oArchive.WriteDouble(m_dRefOffset) && oArchive.WriteDouble(m_dTravellerHeight) &&
                          oArchive.WriteShort(static_cast<short>(m_lCutFillSide));
    // Save is reached only when every write succeeded; the archive is closed either way.
    const bool bSaved = bWritten && oArchive.Save();
    oArchive.Close();
    return bSaved;
}
} // namespace CV
