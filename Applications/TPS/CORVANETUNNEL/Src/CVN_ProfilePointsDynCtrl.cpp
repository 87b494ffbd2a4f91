/*
 * Fills the points table from whatever point is selected in the active profiles. The iterator
 * created here moves that selection and FillRow then reads it, so the row index only says where
 * the texts go, not which point they belong to.
 */
#include "CVN_ProfilePointsDynCtrl.h"

#include "CVN_ActiveProfiles.h"
#include "CVN_ProfilePointsIterator.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_PointId = 6026;
constexpr unsigned long TOK_OffsetHz = 722;
constexpr unsigned long TOK_OffsetVt = 37;
constexpr unsigned long TOK_OffsetTunnel = 814;
constexpr unsigned long TOK_NoValue = 5866;

StringC DistanceText(const KRT::ValueC& oValue)
{
    // An invalid value shows a text of its own, so that it can't be taken for a distance of zero.
    return oValue.IsValid() ? GUI::FormatDistance(oValue.GetDbl(), 0) : StringC(0, TOK_NoValue);
}
} // namespace

ProfilePointsDynCtrlC::ProfilePointsDynCtrlC()
{
    AddCol(StringC(0, TOK_PointId), CI_PointId);
    AddCol(StringC(TEXTS, TOK_OffsetHz), CI_OffsetHz);
    AddCol(StringC(TEXTS, TOK_OffsetVt), CI_OffsetVt);
    AddCol(StringC(TEXTS, TOK_OffsetTunnel), CI_OffsetTunnel);
    // Both column sets begin with the id and the offset and differ in the last column. The order
    // of the AddConfig calls numbers them, and SetConfig(0) starts with the first one, oTunnel.
    GUI::ListMultiColCtrlC::ColumnConfigC oTunnel;
    oTunnel.AddCol(AL_LEFT, CI_PointId);
    oTunnel.AddCol(AL_RIGHT, CI_OffsetHz);
    oTunnel.AddCol(AL_RIGHT, CI_OffsetTunnel);
    GUI::ListMultiColCtrlC::ColumnConfigC oHeight;
    oHeight.AddCol(AL_LEFT, CI_PointId);
    oHeight.AddCol(AL_RIGHT, CI_OffsetHz);
    oHeight.AddCol(AL_RIGHT, CI_OffsetVt);
    AddConfig(oTunnel);
    AddConfig(oHeight);
    SetConfig(0);
}

GUI::ListIteratorC* ProfilePointsDynCtrlC::CreateIterator()
{
    return new ProfilePointsIteratorC();
}

bool ProfilePointsDynCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const auto spProfiles = ActiveProfiles();
    // Each step hands on a null pointer, so a missing container, profile or point ends in the one
    // test below.
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    const auto spPoint = spProfile ? spProfile->GetSelectedPoint() : ProfileInfoC::PointPtrT();
    if (!spPoint)
    {
        return false;
    }
    oRow.SetCellText(CI_PointId, nRowIndex, spPoint->m_strPointId);
    oRow.SetCellText(CI_OffsetHz, nRowIndex, DistanceText(spPoint->m_oOffset));
    oRow.SetCellText(CI_OffsetVt, nRowIndex, DistanceText(spPoint->GetHeightAboveCentreline()));
    oRow.SetCellText(CI_OffsetTunnel, nRowIndex, DistanceText(spPoint->m_oDeltaTunnelSurf));
    return true;
}
} // namespace CVN
