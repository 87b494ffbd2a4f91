/*
 * Edits the start chainage and elevation of the profile. The values shown come from the model,
 * with the first element's own elevation taking precedence once the profile has elements. On a
 * store, an empty profile just has its start recorded in the model, while one with elements is
 * moved first, after a question, and the model follows if the move succeeded. The values found at
 * creation are kept so that RestoreInitialValues can send them through the same store path.
 */
#include "CVE_VertStartPoint.h"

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
constexpr unsigned long TOK_Title = 38;
constexpr unsigned long TOK_Chainage = 39;
constexpr unsigned long TOK_Elevation = 42;
constexpr long HELP_ID = 395;
constexpr double CHANGE_TOLERANCE = 0.0001;
constexpr const char* ADJUST_FAILED = "Adjustment of next element failed";

// A difference of exactly the tolerance is meant to count as a change, since the comparison
// includes equality.
bool Differs(double dA, double dB)
{
    return CTT::IsGreaterEqual(std::fabs(dA - dB), CHANGE_TOLERANCE);
}

// Null without a centre line; callers test the result before they look at the elements.
GTK::GtkReference2DC* ProfileOf(const CVEditorModelC& oModel)
{
    return oModel.m_pCenterLine != nullptr ? oModel.m_pCenterLine->GetVerticalAlignment() : nullptr;
}
} // namespace

VertStartPointDialogC::VertStartPointDialogC(CVEditorModelC* poModel) : StartPointPageC(poModel)
{
    SetHelpId(HELP_ID);
    m_pElevation = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Elevation, TOK_Elevation);
    m_pStartChainage = NewChainageLine(CTRL_Chainage, TOK_Chainage, nullptr);
    PlaceLines({m_pElevation, NewEmptyLine(CTRL_Separator, 0), m_pStartChainage});
}

// The first element decides because the profile's geometry starts there; the model's value serves
// while there is no element.
double VertStartPointDialogC::CurrentElevation() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    const GTK::GtkReference2DC* poProfile = ProfileOf(*poModel);
    return poProfile != nullptr && !poProfile->IsEmpty() ? poProfile->GetSegment(0)->GetStartPoint().GetY()
                                                         : poModel->m_dVtStartElevation;
}

// Taken at creation and not at activation, so a later activation does not replace the values to
// restore.
void VertStartPointDialogC::OnDialogCreated()
{
    if (const CVEditorModelC* poModel = GetCVEModel())
    {
        m_dInitialChainage = poModel->m_dVtStartChainage;
        m_dInitialElevation = CurrentElevation();
    }
}

void VertStartPointDialogC::OnDialogActivated()
{
    ElementPageAbstractC::OnDialogActivated();
    SetFocus(CTRL_Elevation);
}

void VertStartPointDialogC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    // What the surveyor entered or took stays until it is stored.
    if (poModel != nullptr && !IsModified())
    {
        m_pStartChainage->SetChainage(poModel->m_dVtStartChainage);
        SetValue(m_pElevation, CurrentElevation());
    }
    ElementPageAbstractC::UpdateCtrls();
}

// The start elevation takes the height; the position of the point is not used.
void VertStartPointDialogC::SetPickedPoint(double /*dEasting*/, double /*dNorthing*/, double dHeight)
{
    SetValue(m_pElevation, dHeight);
    SetModified(true);
}

// The modified mark is needed, or StoreCtrls would skip the values. With elements in the profile
// the question about moving can appear here too. The final UpdateCtrls reads the model again, so a
// declined move shows the start that still holds.
void VertStartPointDialogC::RestoreInitialValues()
{
    m_pStartChainage->SetChainage(m_dInitialChainage);
    SetValue(m_pElevation, m_dInitialElevation);
    SetModified(true);
    StoreCtrls();
    UpdateCtrls();
}

// Needs a profile with at least one element, which StoreCtrls checks before the call. Moving
// everything shifts by the difference of the starts: from (0, 100) to (10, 102) the translation is
// (10, 2). The other choice passes the new start itself, not a difference.
bool VertStartPointDialogC::MoveProfile(double dX, double dY)
{
    CVEditorModelC* poModel = GetCVEModel();
    GTK::GtkReference2DC& oProfile = *ProfileOf(*poModel);
    const GMP::Point3DC oStart = oProfile.GetSegment(0)->GetStartPoint();
    long lResult = 0;
    switch (AskHowToMove())
    {
    case MOVE_All:
        lResult = oProfile.Move(GMP::TranslationC(dX - oStart.GetX(), dY - oStart.GetY()), 0);
        break;
    case MOVE_None:
        return false;
    case MOVE_FirstOnly:
        lResult = oProfile.MoveStartTo(GMP::Point3DC(dX, dY));
        break;
    }
    if (lResult != 0)
    {
        // The start stays where the profile still begins.
        poModel->ReportLoadError(lResult, ADJUST_FAILED);
        return false;
    }
    return true;
}

void VertStartPointDialogC::StoreCtrls()
{
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || !IsModified())
    {
        ElementPageAbstractC::StoreCtrls();
        return;
    }
    // An empty elevation stops the store and gets the focus; the page stays modified, so the store
    // can be repeated after the entry.
    if (GUI::ComboLineCtrlC* poEmpty = FindEmptyLine({m_pElevation}))
    {
        m_bStoreSucceeded = false;
        SetFocus(poEmpty->GetId());
        return;
    }
    const double dElevation = Value(m_pElevation);
    const GTK::GtkReference2DC* poProfile = ProfileOf(*poModel);
    bool bTaken = true;
    if (poProfile != nullptr && !poProfile->IsEmpty())
    {
        const GMP::Point3DC oStart = poProfile->GetSegment(0)->GetStartPoint();
        const double dX = m_pStartChainage->GetCenterlineChainage();
        // Short-circuit evaluation keeps the question from appearing when neither value differs.
        // bTaken is then false and the model's start is left as it was.
        bTaken = (Differs(dX, oStart.GetX()) || Differs(dElevation, oStart.GetY())) && MoveProfile(dX, dElevation);
    }
    if (bTaken)
    {
        // The model keeps the chainage from GetChainage, whereas the geometry above was compared
        // and moved with GetCenterlineChainage; the two must not be swapped.
        poModel->m_dVtStartChainage = m_pStartChainage->GetChainage();
        poModel->m_dVtStartElevation = dElevation;
    }
    // Cleared after a declined or failed move as well, so the next UpdateCtrls puts the model's
    // values back on the page.
    SetModified(false);
    ElementPageAbstractC::StoreCtrls();
}

VertStartPointControllerC::VertStartPointControllerC(CVEditorModelC* poModel)
    : HzStartPointControllerC(poModel, new VertStartPointDialogC(poModel), TOK_Title)
{
}
} // namespace CVE
