/*
 * Runs the define step of a tunnel task, from building its dialog to preparing the active method
 * for measuring. IsDefinitionComplete decides from the method and the selected layer whether the
 * task is ready. UpdateFromConfig resets or primes the method and only then lets the base class
 * continue. It depends on OnActiveControllerClosed, which notes the layer index that the next
 * UpdateFromConfig compares with.
 */
#include "CVN_TunnelDefineController.h"

#include "CVN_ActiveModels.h"
#include "CVN_ScanProfileMethod.h"
#include "CVN_ShiftTunnelTabbedController.h"
#include "CVN_TunnelDefineDialog.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_GeneralRoutines.h"
#include "CV_SetoutMethod.h"
#include "KRT/LayerC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <new>

namespace CVN
{
namespace
{
constexpr long MSG_DEFINITION = 6631;
// The road's text of an incomplete definition: the layer is what a tunnel task lacks.
constexpr unsigned long TOK_INCOMPLETE = 2602;
constexpr long BUTTONS_OK = 2;
constexpr long METHOD_CHECK = 551;
constexpr long METHOD_SCAN = 552;

// These are the four methods for which the define dialog has a list of lines; a further method has
// to be added in both places.
bool IsTunnelMethod(long lMethod)
{
    return lMethod == 51 || lMethod == 52 || lMethod == 551 || lMethod == 552;
}
} // namespace

TunnelDefineControllerC::TunnelDefineControllerC()
{
    // While this constructor runs, the virtual call reaches this class's CreateDefineDialog and
    // not an override in a derived class.
    CV::DefineDialogC* poDialog = CreateDefineDialog();
    if (poDialog == nullptr)
    {
        return;
    }
    poDialog->SetModel(GetModel());
    if (!AddDialog(CV::DLG_Define, poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Define, pDefineDialog,true)");
    }
}

TunnelDefineControllerC::~TunnelDefineControllerC() = default;

CV::DefineDialogC* TunnelDefineControllerC::CreateDefineDialog()
{
    return CreateTunnelDefineDialog();
}

TunnelDefineDialogC* TunnelDefineControllerC::CreateTunnelDefineDialog()
{
    SetTitle(CV::GetPanelTitle(CV::DLG_Define));
    // A failed allocation gives null instead of an exception, and the constructor then leaves
    // without adding a dialog.
    return new (std::nothrow) TunnelDefineDialogC();
}

bool TunnelDefineControllerC::IsDefinitionComplete()
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr || !IsTunnelMethod(CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId()))
    {
        return false;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poTask->GetSelectedLayer(spLayer);
    // A centreline id of 0 counts as a layer without a centreline.
    return spLayer.Get() != nullptr && spLayer->GetCentrelineId() != 0;
}

void TunnelDefineControllerC::ShowDefinitionIncomplete()
{
    CV::ShowMessage(MSG_DEFINITION, TOK_INCOMPLETE, BUTTONS_OK, 0);
}

GUI::ControllerC* TunnelDefineControllerC::CreateShiftController()
{
    return new ShiftTunnelTabbedControllerC();
}

bool TunnelDefineControllerC::IsShiftApplied()
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poTask->GetApplyShiftHoriz() || poTask->GetApplyShiftVert() || poTask->GetTunnelTask().bApplyShift;
}

void TunnelDefineControllerC::UpdateFromConfig()
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    // The reset below goes by the layer's index: left on 2 and back on 3 resets, back on 2 keeps
    // the state. The noted index starts at 0, so a first entry on another index resets too. It
    // runs before the scan computes its station, so that result is not reset here.
    CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    // Another layer than measuring left: what the method kept belongs to the old one.
    if (poContainer->GetActiveSetoutModel() != nullptr && poMethod != nullptr &&
        poTask->GetSelectedLayerIndex() != m_nLastLayerIndex)
    {
        poMethod->ResetState();
        poMethod->Reset();
    }
    if (poContainer->GetActiveSetoutMethodId() == METHOD_CHECK && poTask->GetTunnelTask().bApplyReflectorRadius)
    {
        SetReflectorMeasuring();
    }
    if (poContainer->GetActiveSetoutMethodId() == METHOD_SCAN)
    {
        auto* poScan = dynamic_cast<ScanProfileMethodC*>(poMethod);
        if (poScan == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            // Leaving here also skips the base class's update.
            return;
        }
        // A station off the centreline has told the surveyor so; measuring starts all the same.
        poScan->ComputeStationInProfile();
    }
    CV::DefineControllerC::UpdateFromConfig();
}

// The check measures the prism's centre against the surface: the instrument is told so
// before measuring starts.
void TunnelDefineControllerC::SetReflectorMeasuring()
{
    TPI::MeasConfigC oMeasConfig;
    // Get has to succeed before the pair is changed, and Activate comes last; if Get fails,
    // nothing is activated.
    if (!oMeasConfig.Get())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
        return;
    }
    oMeasConfig.SetValuePair(0, 3);
    if (!oMeasConfig.Activate())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Activate()");
    }
}

void TunnelDefineControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Only leaving the measuring panels with Esc notes the layer; after another exit code the
    // earlier index stays in force.
    if (lCtrlId == CV::CTL_ID_ROAD_TABBED && lExitCode == GUI::EC_KEY_ESC)
    {
        if (const CV::ObjectWizardModelC* poTask = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel())
        {
            m_nLastLayerIndex = poTask->GetSelectedLayerIndex();
        }
    }
    CV::DefineControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}
} // namespace CVN
