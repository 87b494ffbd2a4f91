/*
 * Connects a shift page to the selected task and decides whether its chainage range can be
 * accepted. A typed chainage arrives through the line observer, gets its scope checked and is
 * stored by OnScopeSelected; CheckShiftData runs the same steps for both ends and then compares
 * them. m_bBeginPending links the steps: it names the range end being settled and must be set
 * before the scope check starts.
 */
#include "CV_ShiftBaseController.h"

#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_ShiftBaseDialog.h"
#include "GUI/MessageDialogC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_SHIFT_RANGE = 329;
} // namespace

ShiftBaseControllerC::ShiftBaseControllerC(ShiftBaseDialogC* poDialog, long lDialogId)
    : m_oLineObserver(this, &ShiftBaseControllerC::OnDialogLineChanged)
{
    if (poDialog != nullptr)
    {
        OBS::SubjectC* poNotifier = poDialog->GetNotifier();
        if (AddDialog(lDialogId, poDialog, true))
        {
            // The observer is attached only when AddDialog took the dialog, so a refused dialog
            // never reports to this controller.
            poNotifier->Attach(&m_oLineObserver);
        }
    }
}

const KRT::ChainageC& ShiftBaseControllerC::GetTaskChainage(TaskChainageGetT pfnGet)
{
    // The result is a reference, so the invalid chainage has to outlive the call.
    static const KRT::ChainageC s_oInvalid;
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poModel");
        return s_oInvalid;
    }
    return (poModel->*pfnGet)();
}

void ShiftBaseControllerC::SetTaskChainage(TaskChainageSetT pfnSet, const KRT::ChainageC& oChainage)
{
    ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    (poModel->*pfnSet)(oChainage);
}

bool ShiftBaseControllerC::GetTaskSwitch(bool (ObjectWizardModelC::*pfnGet)() const)
{
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return (poModel->*pfnGet)();
}

ShiftBaseControllerC::~ShiftBaseControllerC()
{
    // The observer calls back into this controller, so it must leave the notifier before the
    // members are destroyed.
    m_oLineObserver.DetachAll();
}

void ShiftBaseControllerC::OnScopeSelected(const KRT::ChainageC& oChainage)
{
    if (m_bBeginPending)
    {
        SetBeginChainage(oChainage);
    }
    else
    {
        SetEndChainage(oChainage);
    }
}

void ShiftBaseControllerC::GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline)
{
    spCentreline = GMP::RefCountPtrC<KRT::StringlineC>();
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poModel != nullptr)
    {
        poModel->GetSelectedLayer(spLayer);
    }
    // The cast of a null pointer is null too, so this one test covers no task, no selected layer
    // and a layer of another kind.
    if (const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get()))
    {
        spCentreline = poRoadLayer->GetCentreline();
    }
}

void ShiftBaseControllerC::OnDialogLineChanged(long lEvent, long lLineId)
{
    if (ConfigContainerC::Instance()->GetActiveObjectWizardModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lEvent != ShiftBaseDialogC::EVT_ChainageEntered ||
        (lLineId != ShiftBaseDialogC::LINE_BeginChainage && lLineId != ShiftBaseDialogC::LINE_EndChainage))
    {
        return;
    }
    m_bBeginPending = lLineId == ShiftBaseDialogC::LINE_BeginChainage;
    // This is a copy: the task's chainage changes only when OnScopeSelected writes it back.
    KRT::ChainageC oChainage = m_bBeginPending ? GetBeginChainage() : GetEndChainage();
    if (CheckChainageScope(oChainage))
    {
        OnScopeSelected(oChainage);
    }
}

bool ShiftBaseControllerC::CheckShiftRange(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd)
{
    if (!oBegin.IsChainageValid() || !oEnd.IsChainageValid())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The difference must be above zero: 100 to 250 gives 150 and passes, while 100 to 100 gives 0
    // and brings up the message.
    if (KRT::GetChainageDifference(oEnd, oBegin).GetDbl() > 0.0)
    {
        return true;
    }
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(3, MSG_ShiftRange);
    oBox.SetText(StringC(ODM::DbApplicationC::AT_Corvane, TOK_SHIFT_RANGE));
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
    return false;
}

bool ShiftBaseControllerC::SettleScope(bool bBegin)
{
    m_bBeginPending = bBegin;
    KRT::ChainageC oChainage = bBegin ? GetBeginChainage() : GetEndChainage();
    if (oChainage.GetScopeId() == KRT::SCOPE_NONE)
    {
        // A positive answer alone is not enough; the scope is tested again because a chainage
        // still without one must not be stored as settled.
        if (!CheckChainageScope(oChainage) || oChainage.GetScopeId() == KRT::SCOPE_NONE)
        {
            return false;
        }
    }
    OnScopeSelected(oChainage);
    return true;
}

bool ShiftBaseControllerC::CheckShiftData()
{
    if (!IsShiftAvailable() || !IsShiftApplied())
    {
        return true;
    }
    // The order matters, as both ends share m_bBeginPending: the end is not started until the
    // begin is settled. The getters are called again afterwards so that the comparison sees the
    // stored scopes.
    return SettleScope(true) && SettleScope(false) && CheckShiftRange(GetBeginChainage(), GetEndChainage());
}
} // namespace CV
