/*
 * Runs the results view on a sets model whose view mode decides what the keys act on. Modes 0 and
 * 1 deal with angles, 2 and 3 with distances; 0 and 2 work on sets, 1 and 3 on targets. F3 goes
 * from the sets to the targets by raising the mode and opening a second controller of this same
 * class on the same model. When that child closes, this controller removes it and refreshes its
 * own list. F4 switches the use of the current set or target and has the results calculated anew.
 */
#include "SOA_ViewResultControllerC.h"

#include "GUI/MessageDialogC.h"
#include "GUI/ListMultiColCtrlC.h"
#include "SOA_ResultDynList.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "SOA_ViewResultDialogC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
using namespace ResultTexts;
constexpr long EC_KEY_CONT = 1;
constexpr long KIND_Information = 1;
constexpr long KIND_Warning = 3;
} // namespace

ViewResultControllerC::ViewResultControllerC(GUI::AppBaseC*, SetsModelC* poSetsModel)
    : m_oListObserver(this, &ViewResultControllerC::OnListNotification)
{
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("ViewResultControllerC::SetModel(poSetsModel)");
    }
}

SetsModelC* ViewResultControllerC::GetSetsModel() const { return dynamic_cast<SetsModelC*>(GetModel()); }

ViewResultDialogC* ViewResultControllerC::GetMainDialog() const
{
    return dynamic_cast<ViewResultDialogC*>(GetDialog(eMainDialog));
}

void ViewResultControllerC::Setup()
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const unsigned long unMode = poSetsModel->GetViewMode();
    // Only the sets views lead on to targets, so the target views get no F3 key.
    if (unMode == 0 || unMode == 2)
    {
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(APPL_TYPE, TXT_ViewTargets));
    }
    // Modes above 3 get no use switch, and OnF4Pressed ignores them as well.
    if (unMode <= 3)
    {
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(APPL_TYPE, TXT_UseOnOff));
    }
    if (!AddDialog(eMainDialog, new ViewResultDialogC(poSetsModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog( eMainDialog, new ViewResultDialogC(poSetsModel), true)");
    }
}

void ViewResultControllerC::OnControllerActivated()
{
    const SetsModelC* poSetsModel = GetSetsModel();
    ViewResultDialogC* poDialog = GetMainDialog();
    if (poSetsModel != nullptr && poDialog != nullptr &&
        (poSetsModel->GetViewMode() == 0 || poSetsModel->GetViewMode() == 2))
    {
        OBS::SubjectC& oSubject = poDialog->GetResultDynList()->GetSubject();
        // OnActiveControllerClosed runs the activation again, so the observer may already be
        // attached; the test prevents a second attachment.
        if (!m_oListObserver.IsAttachedTo(&oSubject))
        {
            oSubject.Attach(&m_oListObserver);
        }
    }
    GUI::ControllerC::OnControllerActivated();
}

void ViewResultControllerC::OnControllerDeactivated(long lExitCode)
{
    if (SetsModelC* poSetsModel = GetSetsModel(); poSetsModel != nullptr)
    {
        switch (poSetsModel->GetViewMode())
        {
        case 0:
        case 2:
            m_oListObserver.DetachAll();
            break;
        // A target view hands the shared model back in the mode of the sets view it came from. For
        // distances, F3 turns 2 into 3 and leaving the targets turns 3 into 2 again.
        case 1: poSetsModel->SetViewMode(0); break;
        case 3: poSetsModel->SetViewMode(2); break;
        default: break;
        }
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

bool ViewResultControllerC::OnControllerEvent(bool bCloseRequest)
{
    // A close request without a model is answered with false; anything else gets true.
    if (bCloseRequest && GetSetsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

void ViewResultControllerC::OnListNotification(long lEventId, long)
{
    const SetsModelC* poSetsModel = GetSetsModel();
    if (lEventId != GUI::ListMultiColCtrlC::EVT_RowChosen || poSetsModel == nullptr)
    {
        return;
    }
    if (poSetsModel->GetViewMode() == 0 || poSetsModel->GetViewMode() == 2)
    {
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(APPL_TYPE, TXT_ViewTargets));
    }
}

void ViewResultControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // A child left with F1 closes with EC_KEY_CONT, which is 1, and so passes this test. After
    // other exit codes the child is not removed here.
    if (lExitCode != 1 && lExitCode != 2)
    {
        return;
    }
    if (lCtrlId != SOA_ViewAngleResultOfPoint && lCtrlId != SOA_ViewDistResultOfPoint)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RemoveController(lCtrlId);
    // The child may have switched targets on or off and recalculated, so this list is filled again
    // from the shared model.
    RefillList();
    if (IsActive())
    {
        // Attaches the list observer again if a deactivation has detached it.
        OnControllerActivated();
    }
}

void ViewResultControllerC::OnF1Pressed()
{
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void ViewResultControllerC::OnF3Pressed()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || poSetsModel->GetMeasMethod() == MM_A1B1C1D1)
    {
        return;
    }
    // A removed set has no targets view to open.
    if (poSetsModel->IsRemoved(LIST_Set, poSetsModel->GetCurrentSet()))
    {
        return;
    }
    if (poSetsModel->GetViewMode() == 0)
    {
        OpenTargets(1, SOA_ViewAngleResultOfPoint);
    }
    else if (poSetsModel->GetViewMode() == 2)
    {
        OpenTargets(3, SOA_ViewDistResultOfPoint);
    }
}

void ViewResultControllerC::OpenTargets(unsigned long unMode, long lChildId)
{
    SetsModelC* poSetsModel = GetSetsModel();
    // The mode is set before the child is created, because the child's Setup chooses its keys from
    // the mode of the shared model. The caller must have made sure that the model exists.
    poSetsModel->SetViewMode(unMode);
    if (!AddController(lChildId, new ViewResultControllerC(this, poSetsModel), false))
    {
        UTL_ASSERT_TEXT("AddController( SOA_ViewAngleResultOfPoint, new ViewResultControllerC(this, poSetsModel), false)");
    }
    if (!SetActiveController(lChildId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( SOA_ViewAngleResultOfPoint, true )");
    }
}

void ViewResultControllerC::OnF4Pressed()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetsModelC& oModel = *poSetsModel;
    const unsigned short unSet = oModel.GetCurrentSet();
    const unsigned short unTarget = oModel.GetCurrentTarget();
    switch (oModel.GetViewMode())
    {
    case 0:
        // At least one set has to stay in use. With a single used set, switching that one off is
        // refused with a message, while an unused set can still be switched on.
        if (oModel.GetSetCount(SK_AngleUsed) <= 1 && oModel.GetAngleUse(LIST_Set, unSet))
        {
            ShowAtLeastOne(V_SOA_SETS_TOK);
        }
        else if (!oModel.IsRemoved(LIST_Set, unSet) && SwitchUse(LIST_Set, unSet, false))
        {
            RefillList();
        }
        break;
    case 1:
        if (oModel.GetTargetCount(TK_AngleUsed) <= 1 && oModel.GetAngleUse(LIST_Target, unTarget))
        {
            ShowAtLeastOne(V_SOA_POINTS_TOK);
        }
        else if (!oModel.IsRemoved(LIST_Target, unTarget) && SwitchUse(LIST_Target, unTarget, false))
        {
            RefillList();
        }
        break;
    case 2:
        if (oModel.GetSetCount(SK_DistUsed) <= 1 && oModel.IsDistUsed(LIST_Set, unSet))
        {
            ShowAtLeastOne(V_SOA_SETS_TOK);
        }
        else if (!oModel.IsRemoved(LIST_Set, unSet) && SwitchUse(LIST_Set, unSet, true))
        {
            RefillList();
        }
        break;
    case 3:
        // A target without a distance has nothing to switch, so it gets its own warning before the
        // other tests.
        if (!oModel.HasDistance(unTarget))
        {
            GUI::MessageDialogC oWarning;
            oWarning.SetMessageId(KIND_Warning, MSG_NoDistance);
            oWarning.SetText(StringC(APPL_TYPE, TXT_NoDistance));
            oWarning.Run();
        }
        else if (oModel.IsRemoved(LIST_Set, unSet) ||
                 (oModel.GetTargetCount(TK_DistUsed) <= 1 && oModel.IsDistUsed(LIST_Target, unTarget)) ||
                 !SwitchUse(LIST_Target, unTarget, true) || GetMainDialog() == nullptr)
        {
            ShowAtLeastOne(V_SOA_POINTS_TOK);
        }
        else
        {
            RefillList();
        }
        break;
    default: break;
    }
}

bool ViewResultControllerC::SwitchUse(int eList, unsigned short unNumber, bool bDistance)
{
    // The model is used without a test, so callers check it first. The present use is inverted,
    // and the calculation runs only once the model has accepted the change; false can come from
    // either step.
    SetsModelC& oModel = *GetSetsModel();
    if (bDistance)
    {
        return oModel.SetDistUse(!oModel.IsDistUsed(eList, unNumber), eList, unNumber) &&
               oModel.Calculate(CALC_Distance);
    }
    return oModel.SetAngleUse(!oModel.GetAngleUse(eList, unNumber), eList, unNumber) && oModel.Calculate(CALC_Angle);
}

void ViewResultControllerC::RefillList()
{
    if (ViewResultDialogC* poDialog = GetMainDialog(); poDialog != nullptr)
    {
        poDialog->UpdateCtrls();
    }
}

void ViewResultControllerC::ShowAtLeastOne(unsigned long ulWordToken)
{
    const StringC strWord(APPL_TYPE, ulWordToken);
    GUI::MessageDialogC oMessage;
    oMessage.SetMessageId(KIND_Information, MSG_AtLeastOne);
    // The text is a format that receives the same word twice as a wide string, so each wording of
    // it has to fit these two arguments.
    oMessage.SetText(StringC::Format(StringC(APPL_TYPE, M_SOA_AT_LEAST_ONE_TOK).GetWStr(), strWord.GetWStr(),
                                     strWord.GetWStr()));
    oMessage.Run();
}
} // namespace SOA
