/*
 * Finds the elevation of the profile element under edit, m_pSegmentCopy, at a typed chainage. The
 * element's points carry the profile x in X and the elevation in Y, and a chainage differs from x
 * by a constant shift. UpdateCtrls shows the element's start; each value entered later goes
 * through OnChainageChanged, which checks it against the element's ends and lets ElevationAt
 * search for the point.
 */
#include "CVE_ChainageAndElevationDialog.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_EditorModel.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/SegmentC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Title = 419;
constexpr unsigned long TOK_Chainage = 16;
constexpr unsigned long TOK_Elevation = 42;
constexpr unsigned long TOK_OffElement = 420;
constexpr long MSG_OffElement = 6140;
constexpr double SNAP_TOLERANCE = 1e-4;

// The elevation of a profile element at profile x: its point found along it by halving,
// since x grows along every element of a profile. False when the element has no such point.
bool ElevationAt(const GMP::SegmentC& oElement, double dX, double& dElevation)
{
    double dLow = 0.0;
    double dHigh = oElement.GetLength();
    // The negated comparison refuses a NaN length along with zero and negative ones.
    if (!(dHigh > 0.0))
    {
        return false;
    }
    // The cap of 100 ends the search on long elements, where neighbouring doubles lie further
    // apart than 1e-12.
    for (int i = 0; i < 100 && dHigh - dLow > 1e-12; ++i)
    {
        // On a level straight of length 100 starting at x 0, a search for x 30 narrows the
        // distance along the element to 0-50, then 25-50, then 25-37.5.
        const double dMid = 0.5 * (dLow + dHigh);
        (oElement.EvaluatePoint(dMid).GetX() < dX ? dLow : dHigh) = dMid;
    }
    const GMP::Point2DC oPoint = oElement.EvaluatePoint(0.5 * (dLow + dHigh));
    dElevation = oPoint.GetY();
    // The halving settles on some point even when dX lies off the element, so the point counts
    // only if its x is within the tolerance of dX.
    return std::isfinite(dElevation) && std::fabs(oPoint.GetX() - dX) < SNAP_TOLERANCE;
}
} // namespace

ChainageAndElevationDialogC::ChainageAndElevationDialogC(CVEditorModelC* poModel)
    : m_oChainageObserver(this, &ChainageAndElevationDialogC::OnChainageChanged)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    SetHelpId(-1);
    m_pChainage = new ChainageComboLineC(poModel, nullptr, CTRL_Chainage);
    m_pChainage->SetLabel(EDITOR_TEXTS, TOK_Chainage);
    AddCtrl(m_pChainage);
    AddSpacer();
    m_pElevation = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, CTRL_Elevation);
    m_pElevation->SetLabel(EDITOR_TEXTS, TOK_Elevation);
    m_pElevation->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_pElevation);
    m_pChainage->GetSubject().Attach(&m_oChainageObserver);
    GUI::ModelHandlerC::SetModel(poModel);
}

ChainageAndElevationDialogC::~ChainageAndElevationDialogC()
{
    m_oChainageObserver.DetachAll();
}

CVEditorModelC* ChainageAndElevationDialogC::GetCVEModel() const
{
    return dynamic_cast<CVEditorModelC*>(GetModel());
}

double ChainageAndElevationDialogC::GetStartChainage() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    // Without a segment list, chainages count from the element's own start.
    return poModel->m_poSegmentListIter != nullptr ? poModel->m_poSegmentListIter->GetStation(true) : 0.0;
}

void ChainageAndElevationDialogC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && poModel->m_pSegmentCopy != nullptr)
    {
        m_pChainage->SetChainage(GetStartChainage());
        m_pElevation->GetDistanceInputCtrl()->SetValue(poModel->m_pSegmentCopy->GetStartPoint().GetY());
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void ChainageAndElevationDialogC::OnChainageChanged(long lEventId, long)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ValueEntered)
    {
        return;
    }
    // Emptied before the checks, so a refused chainage does not leave the elevation of the
    // previous one on show.
    m_pElevation->GetDistanceInputCtrl()->SetEmpty();
    const CVEditorModelC* poModel = GetCVEModel();
    const GMP::SegmentC* poElement = poModel != nullptr ? poModel->m_pSegmentCopy.get() : nullptr;
    if (poElement == nullptr || poElement->IsEmpty())
    {
        return;
    }
    const double dStart = GetStartChainage();
    // With a start chainage of 1000 and an element from x 200 to x 350, the end is at chainage
    // 1150.
    const double dEnd = dStart + poElement->GetEndPoint().GetX() - poElement->GetStartPoint().GetX();
    double dChainage = m_pChainage->GetChainage();
    // A chainage within 0.0001 of either end is moved onto it, so an end typed in rounded form is
    // not refused: 1150.00005 becomes 1150.
    if (std::fabs(dChainage - dStart) <= SNAP_TOLERANCE)
    {
        dChainage = dStart;
    }
    else if (std::fabs(dChainage - dEnd) <= SNAP_TOLERANCE)
    {
        dChainage = dEnd;
    }
    if (!CTT::IsGreaterEqual(dChainage, dStart) || !CTT::IsLessEqual(dChainage, dEnd))
    {
        ABL::MessageBoxC(1, MSG_OffElement, EDITOR_TEXTS, TOK_OffElement, GUI::MessageDialogC::BTN_Ok).Run();
        return;
    }
    double dElevation = 0.0;
    // Shifts the chainage back to profile x: with the numbers above, chainage 1050 gives 200 +
    // 1050 - 1000 = 250.
    if (!ElevationAt(*poElement, poElement->GetStartPoint().GetX() + dChainage - dStart, dElevation))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pElevation->GetDistanceInputCtrl()->SetValue(dElevation);
}
} // namespace CVE
