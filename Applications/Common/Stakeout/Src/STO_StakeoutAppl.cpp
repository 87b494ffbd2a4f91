#include "STO_StakeoutAppl.h"

#include "STO_ConfigController.h"
#include "STO_ConfigModel.h"
#include "STO_ControllerFactoryContainer.h"
#include "STO_ControllerFactoryI.h"
#include "STO_SelectJobController.h"
#include "STO_StakeSelectedPointCommand.h"
#include "STO_StakeVerticesCommand.h"
#include "STO_StakeoutController.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/MeasSysUtilC.h"
#include "ABL/SystemStateC.h"
#include "ABLMap/CadLayerC.h"
#include "GUI/AppC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr long TEXT_MODULE = 10005;
// The job selection's word on a preselected point it does not take.
constexpr unsigned long TOK_NoPreselection = 195;

ControllerFactoryI* TpsFactory() { return ControllerFactoryContainerC::Instance()->GetTpsFactory(); }
ControllerFactoryI* GpsFactory() { return ControllerFactoryContainerC::Instance()->GetGpsFactory(); }
} // namespace

StakeoutApplC::StakeoutApplC() : m_oCtrlSelector(nullptr), m_oMeasSysObserver(this, &StakeoutApplC::OnMeasSysNotify)
{
    m_oCtrlSelector.SetControllerIds(CTL_PeglineGPS, CTL_PeglineTPS);
    ABL::SystemStateC::Instance()->GetMeasSysSubject().Attach(&m_oMeasSysObserver);
}

StakeoutApplC::~StakeoutApplC()
{
    ABL::SystemStateC::Instance()->GetMeasSysSubject().Detach(&m_oMeasSysObserver);
    RemoveSensorControllers();
}

void StakeoutApplC::OnMeasSysNotify(long, long)
{
    const long lActive = GetActiveControllerId();
    GUI::ControllerC* poActive = GetController(lActive);
    if ((lActive == CTL_PeglineGPS || lActive == CTL_PeglineTPS) && poActive != nullptr &&
        m_oCtrlSelector.IsMeasSysChanged())
    {
        poActive->Close(EC_Continue);
    }
}

bool StakeoutApplC::HasFactoryFor(long lCtrlId)
{
    return (lCtrlId == CTL_PeglineGPS ? GpsFactory() : TpsFactory()) != nullptr;
}

ConfigModelC* StakeoutApplC::TakeConfigModel(ConfigControllerC* poController, GUI::ModelHandlerC& oHandler,
                                             const long* plDtmUse, bool bGnss)
{
    ConfigModelC* poModel = poController == nullptr ? nullptr : poController->GetStakeoutConfigModel();
    if (!oHandler.SetModel(poModel))
        UTL_ASSERT_TEXT(bGnss ? "m_oGpsConfigModelHandler.SetModel(m_poGpsConfigModel)"
                              : "m_oTpsConfigModelHandler.SetModel(m_poTpsConfigModel)");
    if (poModel == nullptr || poController == nullptr)
    {
        UTL_ASSERT_TEXT(bGnss ? "0 != m_poGpsConfigModel && 0 != poGpsConfigController"
                              : "0 != m_poTpsConfigModel && 0 != poTpsConfigController");
        return poModel;
    }
    if (plDtmUse != nullptr)
    {
        poModel->SetDtmUse(*plDtmUse);
        // Settings the medium refuses have shown their cause in the error box.
        poController->StoreConfigData();
    }
    return poModel;
}

void StakeoutApplC::CreateConfigModels(const long* plDtmUse)
{
    ControllerFactoryI* poTpsFactory = TpsFactory();
    ControllerFactoryI* poGpsFactory = GpsFactory();
    if (poTpsFactory == nullptr && poGpsFactory == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ConfigControllerC* poTpsConfig = poTpsFactory == nullptr ? nullptr : poTpsFactory->CreateConfigController(nullptr, nullptr);
    if (poTpsFactory != nullptr)
        m_poTpsConfigModel = TakeConfigModel(poTpsConfig, m_oTpsConfigModelHandler, plDtmUse, false);
    ConfigControllerC* poGpsConfig = poGpsFactory == nullptr ? nullptr : poGpsFactory->CreateConfigController(nullptr, nullptr);
    if (poGpsFactory != nullptr)
        m_poGpsConfigModel = TakeConfigModel(poGpsConfig, m_oGpsConfigModelHandler, plDtmUse, true);
    if (poTpsConfig != nullptr && poGpsConfig != nullptr)
    {
        m_oTpsToGpsMerger.SetSourceModel(m_poTpsConfigModel);
        m_oTpsToGpsMerger.SetTargetModel(m_poGpsConfigModel);
        m_oTpsToGpsMerger.SetTargetModelController(poGpsConfig);
        m_oGpsToTpsMerger.SetSourceModel(m_poGpsConfigModel);
        m_oGpsToTpsMerger.SetTargetModel(m_poTpsConfigModel);
        m_oGpsToTpsMerger.SetTargetModelController(poTpsConfig);
        return;
    }
    m_poConfigController.reset(poTpsConfig != nullptr ? poTpsConfig : poGpsConfig);
}

bool StakeoutApplC::CreateController(long lCtrlId)
{
    ControllerFactoryI* poTpsFactory = TpsFactory();
    ControllerFactoryI* poGpsFactory = GpsFactory();
    if (poTpsFactory == nullptr && poGpsFactory == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (lCtrlId == CTL_SelectJob)
    {
        if (!AddController(CTL_SelectJob, new SelectJobControllerC(m_poTpsConfigModel, m_poGpsConfigModel)))
            UTL_ASSERT_TEXT("AddController(CTL_SelectJob, poSelectJob)");
        return true;
    }
    if (lCtrlId != CTL_PeglineGPS && lCtrlId != CTL_PeglineTPS)
        return true;
    const struct
    {
        ControllerFactoryI* poFactory;
        ConfigModelC* poModel;
        long lId;
        const char* pszFailure;
    } aSensors[] = {{poTpsFactory, m_poTpsConfigModel, CTL_PeglineTPS, "AddController(CTL_PeglineTPS, poController)"},
                    {poGpsFactory, m_poGpsConfigModel, CTL_PeglineGPS, "AddController(CTL_PeglineGPS, poController)"}};
    for (const auto& oSensor : aSensors)
    {
        if (oSensor.poFactory == nullptr)
            continue;
        GUI::ControllerC* poController = oSensor.poFactory->CreateStakeoutController(this, oSensor.poModel);
        AddCadContextMenu(dynamic_cast<StakeoutControllerC*>(poController));
        if (!AddController(oSensor.lId, poController))
            UTL_ASSERT_TEXT(oSensor.pszFailure);
    }
    if (poTpsFactory != nullptr && poGpsFactory != nullptr &&
        !ABL::MeasSysUtilC::SetupMeasSysChange(GetController(CTL_PeglineGPS), GetController(CTL_PeglineTPS)))
    {
        UTL_ASSERT_TEXT("ABL::MeasSysUtilC::SetupMeasSysChange(GetController(CTL_PeglineGPS), "
                        "GetController(CTL_PeglineTPS))");
    }
    return true;
}

bool StakeoutApplC::RunController(long lCtrlId)
{
    if (GetController(lCtrlId) == nullptr && !CreateController(lCtrlId))
        return false;
    if (!SetActiveController(lCtrlId, true))
        UTL_ASSERT_TEXT("SetActiveController(lCtrlID, true )");
    return true;
}

void StakeoutApplC::AddCadContextMenu(StakeoutControllerC* poStoController)
{
    if (poStoController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poTabs = dynamic_cast<GUI::TabbedDialogC*>(poStoController->GetDialog(StakeoutControllerC::DLG_STAKEOUT));
    auto* poMap = poTabs == nullptr ? nullptr : dynamic_cast<ABL::MapDialogC*>(poTabs->FindPage(StakeoutControllerC::PAGE_Map));
    if (poMap == nullptr)
        return;
    for (size_t n = 0; n < poMap->GetLayerCount(); ++n)
    {
        if (auto* poCad = dynamic_cast<ABL::CadLayerC*>(poMap->GetLayerAt(n)))
            poCad->EnableSelection(true);
    }
    if (!poMap->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new StakeSelectedPointCommandC(poMap, poStoController)),
                                   StringC(TEXT_MODULE, CM_STAKE_THIS_POINT_TOK), CM_StakeSelectedPoint))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new "
                        "StakeSelectedPointCommandC(poMapDialog, poStoController)), "
                        "StringC(ODM::DbApplicationC::AT_Stakeout, CM_STAKE_THIS_POINT_TOK), CM_StakeSelectedPoint)");
    }
    if (!poMap->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new StakeVerticesCommandC(poMap, poStoController)),
                                   StringC(TEXT_MODULE, CM_STAKE_VERTICES_TOK), CM_StakeVertices))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new "
                        "StakeVerticesCommandC(poMapDialog, poStoController)), "
                        "StringC(ODM::DbApplicationC::AT_Stakeout, CM_STAKE_VERTICES_TOK), CM_StakeVertices)");
    }
    if (!poMap->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(), StringC(), -1))
        UTL_ASSERT_TEXT("poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(), StringC(), -1)");
}

void StakeoutApplC::StartWithJobSelection(const long* plDtmUse)
{
    CreateConfigModels(plDtmUse);
    if (!CreateController(CTL_SelectJob))
        UTL_ASSERT_TEXT("CreateController(CTL_SelectJob)");
    if (!SetActiveController(CTL_SelectJob, false))
        UTL_ASSERT_TEXT("SetActiveController(CTL_SelectJob, false )");
    // Only the stake-out of points starts on a preselected point; here the jobs come first.
    if (!ABL::SystemStateC::Instance()->GetPreselectedObjects().empty())
        GUI::AppC::ShowMessage(StringC(TEXT_MODULE, TOK_NoPreselection));
}

void StakeoutApplC::Start(long lApplicationId)
{
    StartControllers();
    GUI::ApplicationC::Start(lApplicationId);
    OnRun();
}

void StakeoutApplC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == EC_Quit)
    {
        Close(EC_Quit);
        return;
    }
    if (lExitCode == EC_Continue && m_oCtrlSelector.IsMeasSysChanged())
    {
        const long lNew = m_oCtrlSelector.GetCtrlMeasSysNew();
        // Without the other sensor's plug-in the application is left without a stake-out:
        // the framework ends it.
        if (!HasFactoryFor(lNew))
            return;
        if (!RunController(lNew))
            UTL_ASSERT_TEXT("RunController(m_oCtrlSelector.GetCtrlMeasSysNew())");
        OnMeasSysChanged();
        return;
    }
    if (lCtrlId == CTL_SelectJob)
    {
        if (lExitCode == EC_Continue && !RunController(m_oCtrlSelector.GetGnssTpsCtrl()))
            UTL_ASSERT_TEXT("RunController(m_oCtrlSelector.GetGnssTpsCtrl(CTL_PeglineGPS))");
        if (lExitCode == GUI::EC_KEY_ESC && !Close(GUI::EC_KEY_ESC))
            UTL_ASSERT_TEXT("Close(EC_KEY_ESC)");
        return;
    }
    if ((lCtrlId == CTL_PeglineGPS || lCtrlId == CTL_PeglineTPS) && lExitCode == GUI::EC_KEY_ESC)
    {
        RemoveController(CTL_PeglineGPS);
        RemoveController(CTL_PeglineTPS);
        if (!RunController(CTL_SelectJob))
            UTL_ASSERT_TEXT("RunController(CTL_SelectJob)");
    }
}

void StakeoutApplC::RemoveSensorControllers()
{
    for (const long lId : {CTL_PeglineGPS, CTL_PeglineTPS, CTL_SelectJob})
        RemoveController(lId);
}

void StakeoutApplC::OnMeasSysChanged()
{
    for (const long lId : {CTL_PeglineGPS, CTL_PeglineTPS})
    {
        if (auto* poController = dynamic_cast<StakeoutControllerC*>(GetController(lId)))
        {
            poController->UpdateOrientation();
            poController->LoadLastStoredPoint(false);
        }
    }
    // The differences the other sensor left are its own: the sensor now measuring shows
    // those of its own position.
    if (auto* poActive = dynamic_cast<StakeoutControllerC*>(GetActiveController()))
    {
        poActive->UpdateBullsEye();
        poActive->UpdateDisplay();
    }
}
} // namespace STO
