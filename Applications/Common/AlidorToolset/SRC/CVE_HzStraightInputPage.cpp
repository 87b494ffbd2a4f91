/*
 * Edits a straight on the copy of the segment, by one of three input methods taken from the
 * configuration. LayOut places the lines of the method, UpdateCtrls fills them from the copy, and
 * StoreCtrls reduces each method to end coordinates before it ends the line there. The method last
 * laid out is remembered, so that needed lines and stored values match what is on the screen.
 */
#include "CVE_HzStraightInputPage.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_HzMethods.h"
#include "GMP/LineC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "MAT/Angle.h"

#include <cmath>

namespace CVE
{
namespace
{
enum CtrlIdE : long
{
    CTRL_StartChainage = 1,
    CTRL_Azimuth,
    CTRL_Length,
    CTRL_EndChainage,
    CTRL_EndEasting,
    CTRL_EndNorthing,
};
constexpr double MAX_LENGTH = 9999999999.0;
} // namespace

HzStraightInputPageC::HzStraightInputPageC(CVEditorModelC* poModel) : HzInputPageC(poModel)
{
    SetHelpId(393);
    m_pStartChainage = NewChainageLine(CTRL_StartChainage, 39, nullptr);
    m_pAzimuth = NewLine(GUI::ComboLineCtrlC::IC_AngleAz, CTRL_Azimuth, 57);
    // Labels the azimuth line, so it must come after that line has been created.
    OnDirectionFormatChanged();
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, 58);
    // A negative length would build the straight opposite to the azimuth typed.
    m_pLength->GetDistanceInputCtrl()->SetRange(CHANGE_TOLERANCE, MAX_LENGTH);
    m_pEndChainage = NewChainageLine(CTRL_EndChainage, 54, m_pStartChainage);
    m_pEndEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndEasting, 56);
    m_pEndNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_EndNorthing, 55);
    m_pStartChainage->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    LayOut();
}

short HzStraightInputPageC::Method() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    // Without a model the page falls back to azimuth and length, the same pair that LayOut and
    // NeededLines use as their default.
    return poModel != nullptr ? poModel->GetConfigModel()->m_anInputMethods[METHOD_Straight] : static_cast<short>(HEM_AzimuthLength);
}

void HzStraightInputPageC::LayOut()
{
    // StoreCtrls and NeededLines read this value and not the configuration, which may change while
    // the old lines are still shown.
    m_nShownMethod = Method();
    const auto [poEnd1, poEnd2] = InOrder(m_pEndEasting, m_pEndNorthing);
    switch (m_nShownMethod)
    {
    case HEM_AzimuthEndChainage: PlaceLines({m_pStartChainage, m_pAzimuth, m_pEndChainage}); break;
    case HEM_EndCoords: PlaceLines({m_pStartChainage, poEnd1, poEnd2}); break;
    default: PlaceLines({m_pStartChainage, m_pAzimuth, m_pLength}); break;
    }
}

bool HzStraightInputPageC::TakesPoint(long lLineId) const
{
    return lLineId == CTRL_EndEasting || lLineId == CTRL_EndNorthing;
}

std::vector<GUI::ComboLineCtrlC*> HzStraightInputPageC::NeededLines() const
{
    switch (m_nShownMethod)
    {
    // The start chainage is never asked for, since it comes from the position of the element and
    // cannot be focused.
    case HEM_AzimuthEndChainage: return {m_pAzimuth, m_pEndChainage};
    case HEM_EndCoords: return {m_pEndEasting, m_pEndNorthing};
    default: return {m_pAzimuth, m_pLength};
    }
}

void HzStraightInputPageC::SetPickedPoint(double dEasting, double dNorthing, double /*dHeight*/)
{
    SetValue(m_pEndEasting, dEasting);
    SetValue(m_pEndNorthing, dNorthing);
    SetModified(true);
}

void HzStraightInputPageC::UpdateCtrls()
{
    if (m_nShownMethod != Method())
    {
        LayOut();
    }
    const GMP::LineC* poCopy = GetCopy<GMP::LineC>();
    // An entry not yet stored must survive an update, so the lines are refilled only while the
    // page is unmodified.
    if (poCopy == nullptr || IsModified())
    {
        HzInputPageC::UpdateCtrls();
        return;
    }
    for (GUI::ComboLineCtrlC* poLine : {m_pAzimuth, m_pLength, m_pEndEasting, m_pEndNorthing})
    {
        Clear(poLine);
    }
    ShowStartChainage();
    m_pEndChainage->Reset();
    Clear(m_pEndChainage);
    if (poCopy->IsEmpty())
    {
        // A new straight has no direction yet; it is offered the one in which the element before
        // ends, and the other cleared lines stay empty.
        SetValue(m_pAzimuth, GetCVEModel()->GetPreviousSegmentDirection());
    }
    else
    {
        // The end chainage is not read from the element but derived: a start of 100 and a length
        // of 25 give 125.
        m_pEndChainage->SetChainage(m_pStartChainage->GetChainage() + poCopy->GetLength());
        SetValue(m_pEndEasting, poCopy->GetEndPoint().GetX());
        SetValue(m_pEndNorthing, poCopy->GetEndPoint().GetY());
        SetValue(m_pAzimuth, MAT::ConvertAzimuthDirection(poCopy->GetDirection()));
        SetValue(m_pLength, poCopy->GetLength());
    }
    HzInputPageC::UpdateCtrls();
}

void HzStraightInputPageC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    GMP::LineC* poCopy = GetCopy<GMP::LineC>();
    // Nothing to build without every value of the method.
    if (poModel == nullptr || poCopy == nullptr || !IsModified() || LacksNeededLine())
    {
        // Dropping the mark lets the next UpdateCtrls show the element again in place of an
        // incomplete entry.
        SetModified(false);
        HzInputPageC::StoreCtrls();
        return;
    }
    const GMP::Point3DC oStart = poCopy->GetStartPoint();
    double dEndE = Value(m_pEndEasting);
    double dEndN = Value(m_pEndNorthing);
    if (m_nShownMethod == HEM_EndCoords)
    {
        // Only when both coordinates match the start is the line empty; a straight due north or
        // due east shares one of them and is accepted. The refused entry stays marked as modified.
        if (!Differs(oStart.GetX(), dEndE) &&
            !Differs(oStart.GetY(), dEndN))
        {
            m_bStoreSucceeded = false;
            poModel->ShowXmlErrorMessage("Empty <Line> element");
            return;
        }
    }
    else
    {
        const bool bByChainage = m_nShownMethod == HEM_AzimuthEndChainage;
        // By chainage the length is end minus start, so 125 - 100 gives 25. This can come out zero
        // or negative, which the range of the length line cannot prevent, hence the extra check
        // below.
        const double dLength = bByChainage ? m_pEndChainage->GetChainage() - m_pStartChainage->GetChainage()
                                           : Value(m_pLength);
        if (bByChainage && RefuseRunNotBeyondStart(dLength))
        {
            return;
        }
        const double dAzimuth = Value(m_pAzimuth);
        // The azimuth is in radians, clockwise from north, so sine belongs to easting and cosine
        // to northing. From 1000, 2000 with azimuth pi/2 and length 50 the end is 1050, 2000.
        dEndE = oStart.GetX() + dLength * std::sin(dAzimuth);
        dEndN = oStart.GetY() + dLength * std::cos(dAzimuth);
    }
    EndLineAt(*poCopy, dEndE, dEndN);
    SetModified(false);
    HzInputPageC::StoreCtrls();
}
} // namespace CVE
