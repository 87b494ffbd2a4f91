#include "CVL_TpsRailMeasController.h"

#include "ABL/IdGeneratorC.h"
#include "CVL_GeneralRoutines.h"
#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailDefineController.h"
#include "CVL_RailGeneralMeasDialogDlg.h"
#include "CVL_RailLayer.h"
#include "CVL_RailMapMeasController.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_SetoutMethod.h"
#include "CVL_TaskOWizardModel.h"
#include "CVL_RailOffsetsMeasDialog.h"
#include "CVL_RailValueItems.h"
#include "CVL_RulesConnector.h"
#include "CVL_StakeOutDlg.h"
#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_GeneralRoutines.h"
#include "CV_ModelManager.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppC.h"
#include "GUI/FormatValue.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <iterator>

namespace CVL
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned short KEY_F3 = 2;
constexpr unsigned long K_REC_TOK = 5730;
constexpr unsigned long TOK_NO_GAUGE_READING = 1115;
constexpr unsigned long TOK_PERPENDICULAR_REFLECTOR = 936;
constexpr long BUTTONS_OK = 2;
constexpr long PAGE_General = 19;
constexpr long PAGE_Offsets = 20;
constexpr long PAGE_Stake = 21;
constexpr long PAGE_Info = 22;
constexpr short REFLECTOR_Perpendicular = 1;
constexpr long CMD_RECOMPUTE = 5005;
constexpr long CMD_SECOND_CANT_POINT = 5090;
constexpr unsigned long TOK_SECOND_CANT_POINT_TITLE = 697;
constexpr unsigned long TOK_CHECK_TRACK_TITLE = 661;
constexpr unsigned long TOK_DEFINED_CHAINAGE = 194;
constexpr unsigned long TOK_OTHER_SCOPE = 367;

struct PageS
{
    long lPageId;
    unsigned long ulToken;
};
constexpr PageS STAKE_PAGES[] = {{PAGE_General, 112}, {PAGE_Offsets, 641}, {PAGE_Stake, 862}, {PAGE_Info, 128}};
constexpr PageS CHECK_PAGES[] = {{PAGE_General, 112}, {PAGE_Offsets, 641}, {PAGE_Info, 128}};
constexpr PageS RAILS_POSITION_PAGES[] = {{PAGE_General, 112}, {PAGE_Info, 128}};

long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

RailConfigModelC* RailConfigModel()
{
    return dynamic_cast<RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
}

bool IsPerpendicularReflector(const RailConfigModelC& oConfigModel)
{
    short nMode = 0;
    if (!oConfigModel.GetItemVal(RailConfigModelC::MI_nReflectorHeightMode, nMode))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nReflectorHeightMode,nValue)");
    }
    return nMode == REFLECTOR_Perpendicular;
}

bool SetInstrumentReflectorHeight(float fHeight)
{
    TPI::MeasConfigC oConfig;
    if (!oConfig.IsPresent())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
        return false;
    }
    return oConfig.SetReflectorHeight(fHeight) && oConfig.Activate();
}
} // namespace

TpsRailMeasControllerC::TpsRailMeasControllerC(bool bMeasStart) : CV::MeasControllerC(bMeasStart)
{
}

TpsRailMeasControllerC::~TpsRailMeasControllerC()
{
    // Closing the application ends the measuring without a deactivation.
    if (m_oSavedPoleHeight.IsValid())
    {
        SetInstrumentReflectorHeight(static_cast<float>(m_oSavedPoleHeight.GetDbl()));
    }
}

void TpsRailMeasControllerC::GetPageInfo(short nIndex, long& lPageId, StringC& strTitle)
{
    const bool bCheck = CV::ConfigContainerC::Instance()->IsCheckSetoutActive();
    const PageS* poBegin = !bCheck ? std::begin(STAKE_PAGES) : ActiveMethod() == 603 ? std::begin(RAILS_POSITION_PAGES) : std::begin(CHECK_PAGES);
    const size_t nCount = !bCheck ? std::size(STAKE_PAGES) : ActiveMethod() == 603 ? std::size(RAILS_POSITION_PAGES) : std::size(CHECK_PAGES);
    lPageId = 0;
    strTitle.Empty();
    if (nIndex < 1 || static_cast<size_t>(nIndex) > nCount)
    {
        return;
    }
    const PageS& oPage = poBegin[nIndex - 1];
    lPageId = oPage.lPageId;
    if (!strTitle.LoadTxt(TEXTS, oPage.ulToken))
    {
        UTL_ASSERT_TEXT("strTabTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, TT_CV_OFFSETS_TOK)");
    }
}

GUI::BaseDialogC* TpsRailMeasControllerC::CreatePageDialog(long lPageId)
{
    switch (lPageId)
    {
    case PAGE_General: return new RailGeneralMeasDialogDlgC();
    case PAGE_Offsets: return new RailOffsetsMeasDialogC();
    case PAGE_Stake: return new StakeOutDlgC();
    default: return CV::MeasControllerC::CreatePageDialog(lPageId);
    }
}

GUI::ControllerC* TpsRailMeasControllerC::CreateMapController()
{
    return new RailMapMeasControllerC(CV::JobSelectionInfoC::Instance()->GetAlignJobDatabase());
}

void TpsRailMeasControllerC::SetFunctionKeys()
{
    CV::MeasControllerC::SetFunctionKeys();
    if (ActiveMethod() == 603 && !TestControllerFlags(2))
    {
        GUI::FKeyDef vFKey;
        UTL_VERIFY(vFKey.strLable.LoadTxt(0, K_REC_TOK));
        SetFunctionKey(KEY_F3, vFKey);
        GUI::AppC::UpdateFunctionKeys();
    }
}

long TpsRailMeasControllerC::GetSubApplicationId()
{
    switch (ActiveMethod())
    {
    case 101:
    case 102:
        return 12052;
    case 601:
    case 602:
        return 12051;
    case 603:
        return 12053;
    default:
        UTL_ASSERT_TEXT("false");
        return 0;
    }
}

void TpsRailMeasControllerC::OnExtrasCommandDone(long lCommand)
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    auto* poMethod = dynamic_cast<RailSetoutMethodI*>(poContainer->GetActiveSetoutMethod());
    RailConfigModelC* poConfigModel = RailConfigModel();
    if (poMethod == nullptr || poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    CV::MeasControllerC::OnExtrasCommandDone(lCommand);
    if ((poConfigModel->GetChangeFlags() & RailConfigModelC::CF_CentreLineHeightMethod) != 0)
    {
        if (!poContainer->IsCheckSetoutActive())
        {
            poMethod->OnChainageChanged(true);
        }
        poConfigModel->UpdateChangeFlags(0, RailConfigModelC::CF_CentreLineHeightMethod);
    }
    // Told once per change of the mode.
    if ((poConfigModel->GetChangeFlags() & RailConfigModelC::CF_ReflectorHeightMode) != 0 &&
        IsPerpendicularReflector(*poConfigModel))
    {
        GUI::AppC::ShowMessage(StringC(TEXTS, TOK_PERPENDICULAR_REFLECTOR));
        poConfigModel->UpdateChangeFlags(0, RailConfigModelC::CF_ReflectorHeightMode);
    }
    if ((poConfigModel->GetChangeFlags() & RailConfigModelC::CF_DisableChainageCL) == 0)
    {
        return;
    }
    CV::SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    CV::ObjectWizardModelC* poTask = poContainer->GetActiveObjectWizardModel();
    if (poSetoutModel == nullptr || poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The track is classified anew: its chainages count along another line now.
    poTask->Reset(0);
    if (!poTask->GetLayerFromDb())
    {
        UTL_ASSERT_TEXT("pWizardModel->GetLayerFromDb()");
    }
    for (int nItem : {int(CV::MVI_DefSta), int(CV::MVI_DefEst), int(CV::MVI_DefNor), int(CV::MVI_DefHgt)})
    {
        poSetoutModel->ResetItem(nItem);
    }
    if (GUI::BaseDialogC* poGeneral = GetDialogForPage(PAGE_General))
    {
        poGeneral->UpdateCtrls();
    }
    poMethod->UpdatePosition();
    poSetoutModel->GetNotifier().Notify(GUI::ModelC::ITEM_All, 0);
    poConfigModel->UpdateChangeFlags(0, RailConfigModelC::CF_DisableChainageCL);
}

void TpsRailMeasControllerC::OnControllerActivated()
{
    CV::MeasControllerC::OnControllerActivated();
    const RailConfigModelC* poConfigModel = RailConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (IsPerpendicularReflector(*poConfigModel))
    {
        GUI::AppC::ShowMessage(StringC(TEXTS, TOK_PERPENDICULAR_REFLECTOR));
    }
    if (RailDefineControllerC::IsRuleMethod(ActiveMethod()) && !SetPoleHeight(true))
    {
        UTL_ASSERT_TEXT("SetPoleHeight(true)");
    }
}

void TpsRailMeasControllerC::OnControllerDeactivated(long lExitCode)
{
    if (RailDefineControllerC::IsRuleMethod(ActiveMethod()) && !RestartPoleHeight())
    {
        UTL_ASSERT_TEXT("RestartPoleHeight()");
    }
    CV::MeasControllerC::OnControllerDeactivated(lExitCode);
}

void TpsRailMeasControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CV::MeasControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    const auto* poModel = dynamic_cast<const RailSetoutModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (ActiveMethod() == 601 && lCtrlId == CTL_ID_EXTRAS && lExitCode == CMD_SECOND_CANT_POINT && poModel != nullptr &&
        poModel->GetMeasure2ndPtSuperElev())
    {
        if (GUI::TabbedDialogC* poTabbed = GetTabbedDialog())
        {
            poTabbed->SetTitle(StringC(TEXTS, TOK_SECOND_CANT_POINT_TITLE));
        }
    }
}

bool TpsRailMeasControllerC::OnControllerEvent(bool bCloseRequest)
{
    const bool bMayClose = CV::MeasControllerC::OnControllerEvent(bCloseRequest);
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    auto* poModel = dynamic_cast<RailSetoutModelC*>(poContainer->GetActiveSetoutModel());
    if (ActiveMethod() != 601 || !bMayClose || !bCloseRequest || poModel == nullptr || !poModel->GetMeasure2ndPtSuperElev())
    {
        return bMayClose;
    }
    EndSecondCantPoint();
    if (CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod())
    {
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    return false;
}

void TpsRailMeasControllerC::EndSecondCantPoint()
{
    auto* poModel = dynamic_cast<RailSetoutModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (ActiveMethod() != 601 || poModel == nullptr || !poModel->GetMeasure2ndPtSuperElev())
    {
        return;
    }
    poModel->SetMeasure2ndPtSuperElev(false);
    if (GUI::TabbedDialogC* poTabbed = GetTabbedDialog())
    {
        poTabbed->SetTitle(StringC(TEXTS, TOK_CHECK_TRACK_TITLE));
    }
}

bool TpsRailMeasControllerC::SetPoleHeight(bool bSave)
{
    if (!RailDefineControllerC::IsRuleMethod(ActiveMethod()))
    {
        return false;
    }
    if (RailConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (bSave)
    {
        const TPI::MeasConfigC oConfig;
        if (!oConfig.IsPresent())
        {
            UTL_ASSERT_TEXT("oMeasConfig.Get()");
            return false;
        }
        m_oSavedPoleHeight = KRT::ValueC(oConfig.GetReflectorHeight());
    }
    return SetInstrumentReflectorHeight(0.0F);
}

bool TpsRailMeasControllerC::RestartPoleHeight()
{
    if (!RailDefineControllerC::IsRuleMethod(ActiveMethod()) || !m_oSavedPoleHeight.IsValid())
    {
        return false;
    }
    const bool bRestored = SetInstrumentReflectorHeight(static_cast<float>(m_oSavedPoleHeight.GetDbl()));
    // Given back: the destructor has nothing more to give back.
    m_oSavedPoleHeight = KRT::ValueC();
    return bRestored;
}

bool TpsRailMeasControllerC::IsStoredTheRailWay()
{
    // The device's place on the rails needs no distance.
    const std::optional<TPI::MeasDataC> oRecord = TPI::OrlaCoreFacade::GetCurrentRecord();
    return ActiveMethod() == 603 && !(oRecord && oRecord->HasDistance());
}

void TpsRailMeasControllerC::OnF3Pressed()
{
    if (IsStoredTheRailWay())
    {
        StoreMeasurement();
        return;
    }
    CV::MeasControllerC::OnF3Pressed();
}

bool TpsRailMeasControllerC::StoreRailsPosition()
{
    CV::SetoutModelC* poSetoutModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    if (poSetoutModel == nullptr || poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!GetIdGenerator()->GenerateNextPointIdBeforeStore())
    {
        UTL_ASSERT_TEXT("GetIdGenerator()->GenerateNextPointIdBeforeStore()");
    }
    if (IsStoreRefused() || !StoreStakedPointWithResults(poSurveyModel->GetPointId(), *poSetoutModel))
    {
        return false;
    }
    GetIdGenerator()->AfterStore();
    return true;
}

void TpsRailMeasControllerC::OnF4Pressed()
{
    StepAlongChainageCentreline(false);
}

void TpsRailMeasControllerC::OnF5Pressed()
{
    StepAlongChainageCentreline(true);
}

void TpsRailMeasControllerC::StepAlongChainageCentreline(bool bUp)
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("pLayer");
        return;
    }
    if (!poLayer->HasFlags(RailLayerC::ST_ChainageCentreline))
    {
        bUp ? CV::MeasControllerC::OnF5Pressed() : CV::MeasControllerC::OnF4Pressed();
        return;
    }
    if (poContainer->IsCheckSetoutActive())
    {
        UTL_ASSERT_TEXT("!ConfigContainerC::Instance()->IsCheckSetoutActive()");
    }
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    CV::SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    auto* poMethod = dynamic_cast<RailSetoutMethodI*>(poContainer->GetActiveSetoutMethod());
    if (poTabbed == nullptr || poSetoutModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT(poTabbed == nullptr ? "poTabbedDlg" : poSetoutModel == nullptr ? "poSetoutModel" : "poRailSetoutMethod");
        return;
    }
    const KRT::ChainageC oBefore = poSetoutModel->GetChainage(CV::MVI_DefSta);
    if (!oBefore.IsValid() || !(bUp ? poMethod->StepChainageUp() : poMethod->StepChainageDown()))
    {
        return;
    }
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
    const KRT::ChainageC oAfter = poSetoutModel->GetChainage(CV::MVI_DefSta);
    if (oAfter.GetScopeId() != oBefore.GetScopeId())
    {
        poTabbed->SetMessageLine(StringC(TEXTS, TOK_OTHER_SCOPE));
        return;
    }
    poTabbed->SetMessageLine(StringC(TEXTS, TOK_DEFINED_CHAINAGE) + StringC(L" ") +
                             GUI::FormatChainage(oAfter.GetValue().GetDbl(), 0));
}

bool TpsRailMeasControllerC::StoreMeasurement()
{
    const bool bRule = RailDefineControllerC::IsRuleMethod(ActiveMethod());
    if (bRule)
    {
        const CV::SetoutModelC* poSetoutModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
        if (poSetoutModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (!poSetoutModel->GetDouble(MVI_ActMeasGauge).IsValid() || !poSetoutModel->GetDouble(MVI_ActMeasCant).IsValid())
        {
            CV::ShowMessage(0, TOK_NO_GAUGE_READING, BUTTONS_OK, 0);
            return false;
        }
    }
    const bool bStored = IsStoredTheRailWay() ? StoreRailsPosition() : CV::MeasControllerC::StoreMeasurement();
    if (bStored)
    {
        // The stored point was the cant's second one: the next measurement starts afresh.
        EndSecondCantPoint();
    }
    if (!bStored || !bRule)
    {
        return bStored;
    }
    const auto* poConfig = dynamic_cast<const RailConfigC*>(CV::ConfigContainerC::Instance()->GetActiveConfig());
    RulesConnectorC* poConnector = poConfig == nullptr ? nullptr : poConfig->GetRulesConnector();
    if (poConnector == nullptr)
    {
        // The point is stored: it must not be reported as not stored and stored again.
        UTL_ASSERT_TEXT("false");
        return true;
    }
    poConnector->SendCommandI();
    return true;
}
} // namespace CVL
