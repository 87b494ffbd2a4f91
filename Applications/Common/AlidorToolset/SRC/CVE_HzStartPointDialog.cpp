/*
 * Shows the start chainage and start point of the plan and stores changes into the model and its
 * centre line. StoreCtrls first refuses empty coordinates, then MoveChainage shifts the profile,
 * and MovePlan moves the elements as the user chooses. The values found when the dialog is created
 * are kept, so that a restore can store them again. The modified mark protects an entry from
 * UpdateCtrls until a store clears it.
 */
#include "CVE_HzStartPointDialog.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_EditorModel.h"
#include "GMP/TranslationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVE
{
namespace
{
constexpr unsigned long TOK_Chainage = 39;
constexpr unsigned long TOK_Northing = 52;
constexpr unsigned long TOK_Easting = 53;
constexpr double CHANGE_TOLERANCE = 0.0001;
constexpr long HELP_ID = 391;
constexpr const char* ADJUST_FAILED = "Adjustment of next element failed";

// Differences below 0.0001 count as no change: 0.00005 is ignored, 0.0002 is a change. This keeps
// rounding in displayed values from moving the design.
bool Differs(double dA, double dB)
{
    return CTT::IsGreaterEqual(std::fabs(dA - dB), CHANGE_TOLERANCE);
}
} // namespace

HzStartPointDialogC::HzStartPointDialogC(CVEditorModelC* poModel) : StartPointPageC(poModel)
{
    SetHelpId(HELP_ID);
    m_pNorthing = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Northing, TOK_Northing);
    m_pEasting = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Easting, TOK_Easting);
    m_pStartChainage = NewChainageLine(CTRL_Chainage, TOK_Chainage, nullptr);
    LayOut();
}

void HzStartPointDialogC::LayOut()
{
    // InOrder decides which coordinate comes first, so a change of the coordinate order needs no
    // more than a new layout.
    const auto [poFirst, poSecond] = InOrder(m_pEasting, m_pNorthing);
    PlaceLines({poFirst, poSecond, m_pStartChainage});
}

void HzStartPointDialogC::OnCoordinateOrderChanged()
{
    LayOut();
}

void HzStartPointDialogC::CurrentStart(double& dEasting, double& dNorthing) const
{
    // The model is used without a check, so callers must make sure there is one, as
    // OnDialogCreated and UpdateCtrls do.
    const CVEditorModelC* poModel = GetCVEModel();
    dEasting = poModel->m_dHzStartEasting;
    dNorthing = poModel->m_dHzStartNorthing;
    // Once the plan has an element, its start point wins over the start coordinates in the model,
    // which serve only while there is no element.
    if (poModel->m_pCenterLine != nullptr && poModel->m_pCenterLine->GetSegmentCount() > 0)
    {
        const GMP::Point3DC oStart = poModel->m_pCenterLine->GetSegment(0)->GetStartPoint();
        dEasting = oStart.GetX();
        dNorthing = oStart.GetY();
    }
}

void HzStartPointDialogC::OnDialogCreated()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Taken at creation and not at activation, so a store or a second activation does not change
    // what RestoreInitialValues returns to.
    m_dInitialChainage = poModel->m_dHzStartChainage;
    CurrentStart(m_dInitialEasting, m_dInitialNorthing);
}

void HzStartPointDialogC::OnDialogActivated()
{
    ElementPageAbstractC::OnDialogActivated();
    if (GetCtrlCount() > 0)
    {
        SetFocus(GetCtrlAt(0)->GetId());
    }
}

void HzStartPointDialogC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    // What the surveyor entered or took stays until it is stored.
    if (poModel != nullptr && !IsModified())
    {
        double dEasting = 0.0;
        double dNorthing = 0.0;
        CurrentStart(dEasting, dNorthing);
        m_pStartChainage->SetChainage(poModel->m_dHzStartChainage);
        SetValue(m_pEasting, dEasting);
        SetValue(m_pNorthing, dNorthing);
    }
    ElementPageAbstractC::UpdateCtrls();
}

void HzStartPointDialogC::SetPickedPoint(double dEasting, double dNorthing, double /*dHeight*/)
{
    SetValue(m_pEasting, dEasting);
    SetValue(m_pNorthing, dNorthing);
    // Without this mark the next UpdateCtrls would replace the taken point with the start held by
    // the model.
    SetModified(true);
}

void HzStartPointDialogC::RestoreInitialValues()
{
    m_pStartChainage->SetChainage(m_dInitialChainage);
    SetValue(m_pEasting, m_dInitialEasting);
    SetValue(m_pNorthing, m_dInitialNorthing);
    // The restored values are stored at once, because earlier stores may already have changed the
    // design; the lines alone would not undo that.
    StoreCtrls();
    UpdateCtrls();
}

bool HzStartPointDialogC::MoveChainage(double dNewChainage)
{
    CVEditorModelC* poModel = GetCVEModel();
    // Old start minus new start. If the start goes from 100 to 150, the delta is -50: a vertical
    // element held at 30 along the line, chainage 130, moves to -20, and 150 - 20 is again 130.
    const double dDelta = poModel->m_dHzStartChainage - dNewChainage;
    GTK::GtkReference2DC* poVertical = poModel->m_pCenterLine->GetVerticalAlignment();
    // The profile is held along the centre line from its start: it moves against the new
    // start so that every vertical element stays at its chainage.
    if (Differs(dDelta, 0.0) && poVertical != nullptr && !poVertical->IsEmpty())
    {
        const long lResult = poVertical->Move(GMP::TranslationC(dDelta, 0.0), 0);
        if (lResult != 0)
        {
            UTL_ASSERT_TEXT("false");
            poModel->ReportLoadError(lResult, ADJUST_FAILED);
            return false;
        }
    }
    // Reached only when the profile has moved or needed no move, so a failed move leaves the start
    // chainage as it was.
    poModel->m_dHzStartChainage = dNewChainage;
    return true;
}

bool HzStartPointDialogC::MovePlan(double dEasting, double dNorthing)
{
    CVEditorModelC* poModel = GetCVEModel();
    GTK::GtkReference3DC& oPlan = *poModel->m_pCenterLine;
    // Without elements there is nothing to move or ask about; true lets StoreCtrls keep the
    // coordinates in the model.
    if (oPlan.GetSegmentCount() == 0)
    {
        return true;
    }
    const GMP::Point3DC oStart = oPlan.GetSegment(0)->GetStartPoint();
    const double dDeltaE = dEasting - oStart.GetX();
    const double dDeltaN = dNorthing - oStart.GetY();
    // The question is asked only if at least one coordinate really changed, so a store of the
    // chainage alone does not bring it up.
    if (!Differs(dDeltaE, 0.0) && !Differs(dDeltaN, 0.0))
    {
        return true;
    }
    long lResult = 0;
    switch (AskHowToMove())
    {
    case MOVE_All:
        // Shifts the plan by the difference: from a start of 1000, 2000 to an entry of 1003, 2004
        // the shift is 3 east and 4 north. MOVE_FirstOnly passes the new point itself instead.
        lResult = oPlan.Move(GMP::TranslationC(dDeltaE, dDeltaN), 0);
        break;
    case MOVE_None:
        return true;
    case MOVE_FirstOnly:
        lResult = oPlan.MoveStartTo(GMP::Point3DC(dEasting, dNorthing));
        break;
    }
    if (lResult != 0)
    {
        UTL_ASSERT_TEXT("false");
        poModel->ReportLoadError(lResult, ADJUST_FAILED);
        return false;
    }
    return true;
}

void HzStartPointDialogC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pCenterLine == nullptr)
    {
        ElementPageAbstractC::StoreCtrls();
        return;
    }
    // Checked before MoveChainage, so that a refused store has not already shifted the profile.
    if (GUI::ComboLineCtrlC* poEmpty = FindEmptyLine({m_pEasting, m_pNorthing}))
    {
        m_bStoreSucceeded = false;
        SetFocus(poEmpty->GetId());
        return;
    }
    // A profile that cannot follow a new start chainage keeps the old one.
    if (!MoveChainage(m_pStartChainage->GetChainage()))
    {
        return;
    }
    const double dEasting = Value(m_pEasting);
    const double dNorthing = Value(m_pNorthing);
    if (MovePlan(dEasting, dNorthing))
    {
        poModel->m_dHzStartEasting = dEasting;
        poModel->m_dHzStartNorthing = dNorthing;
    }
    SetModified(false);
    ElementPageAbstractC::StoreCtrls();
}
} // namespace CVE
