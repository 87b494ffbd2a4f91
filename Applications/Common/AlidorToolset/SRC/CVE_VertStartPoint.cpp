#include "CVE_VertStartPoint.h"

#include "ABL/MessageBoxC.h"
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
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_Title = 38;
constexpr unsigned long TOK_Chainage = 39;
constexpr unsigned long TOK_Elevation = 42;
constexpr unsigned long TOK_MoveProfile = 93;
constexpr unsigned long TOK_FirstOnly = 94;
constexpr unsigned long K_ALL_TOK = 5728;
constexpr unsigned long K_ABORT_TOK = 5528;
constexpr long MSG_MoveProfile = 6142;
constexpr long HELP_ID = 395;
constexpr unsigned short KEY_F1 = 0;
constexpr unsigned short KEY_F4 = 3;
constexpr unsigned short KEY_F6 = 5;
constexpr double CHANGE_TOLERANCE = 0.0001;
constexpr const char* ADJUST_FAILED = "Adjustment of next element failed";

bool Differs(double dA, double dB)
{
    return CTT::IsGreaterEqual(std::fabs(dA - dB), CHANGE_TOLERANCE);
}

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
    PlaceLines({m_pElevation, m_pStartChainage});
}

double VertStartPointDialogC::CurrentElevation() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    const GTK::GtkReference2DC* poProfile = ProfileOf(*poModel);
    return poProfile != nullptr && !poProfile->IsEmpty() ? poProfile->GetSegment(0)->GetStartPoint().GetY()
                                                         : poModel->m_dVtStartElevation;
}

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

void VertStartPointDialogC::SetPickedPoint(double /*dEasting*/, double /*dNorthing*/, double dHeight)
{
    SetValue(m_pElevation, dHeight);
    SetModified(true);
}

void VertStartPointDialogC::RestoreInitialValues()
{
    m_pStartChainage->SetChainage(m_dInitialChainage);
    SetValue(m_pElevation, m_dInitialElevation);
    SetModified(true);
    StoreCtrls();
    UpdateCtrls();
}

bool VertStartPointDialogC::MoveProfile(double dX, double dY)
{
    CVEditorModelC* poModel = GetCVEModel();
    GTK::GtkReference2DC& oProfile = *ProfileOf(*poModel);
    const GMP::Point3DC oStart = oProfile.GetSegment(0)->GetStartPoint();
    ABL::MessageBoxC oBox(2, MSG_MoveProfile, EDITOR_TEXTS, TOK_MoveProfile);
    oBox.SetFunctionKey(KEY_F1, GUI::TextKey(COMMON_TEXTS, K_ALL_TOK));
    oBox.SetFunctionKey(KEY_F4, GUI::TextKey(EDITOR_TEXTS, TOK_FirstOnly));
    oBox.SetFunctionKey(KEY_F6, GUI::TextKey(COMMON_TEXTS, K_ABORT_TOK));
    long lResult = 0;
    switch (oBox.Run())
    {
    case KEY_F1:
        lResult = oProfile.Move(GMP::TranslationC(dX - oStart.GetX(), dY - oStart.GetY()), 0);
        break;
    case KEY_F6:
        return false;
    case KEY_F4:
        lResult = oProfile.MoveStartTo(GMP::Point3DC(dX, dY));
        break;
    default:
        UTL_ASSERT_TEXT("false");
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
        bTaken = (Differs(dX, oStart.GetX()) || Differs(dElevation, oStart.GetY())) && MoveProfile(dX, dElevation);
    }
    if (bTaken)
    {
        poModel->m_dVtStartChainage = m_pStartChainage->GetChainage();
        poModel->m_dVtStartElevation = dElevation;
    }
    SetModified(false);
    ElementPageAbstractC::StoreCtrls();
}

VertStartPointControllerC::VertStartPointControllerC(CVEditorModelC* poModel)
    : HzStartPointControllerC(poModel, new VertStartPointDialogC(poModel), TOK_Title)
{
}
} // namespace CVE
