/*
 * Leads the surveyor through the pages of the scan settings and keeps model, pages and measurement
 * in step. F1 checks the current page and closes it, and LeaveDialog then stores what the page
 * decided and picks the next one by its consecutive id. Edits arrive in OnCtrlValueChanged and go
 * into the scan model, from where WriteThrough brings the grid settings into effect. The corner
 * count is shared by reference with the corner page, which has to be refreshed whenever it
 * changes. Leaving with continue activates the settings, while another exit code restores the
 * backup taken on activation.
 */
#include "REP_TPS_DefScanParamController.h"
#include "ABL/VideoDialogC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "REP_TPS_AreaDefMethodDlg.h"
#include "REP_TPS_AreaDefPointMeasDlg.h"
#include "REP_TPS_DefScanParamDialog.h"
#include "REP_TPS_DefScanParamModel.h"
#include "REP_TPS_MeasModeDlg.h"
#include "REP_TPS_PointIdDefDlg.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_ScanConfigurator.h"
#include "TPI/MeasDataC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace REP::TPS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_Continue = 5457;
constexpr unsigned long TOK_Finish = 4867;
// The video page's F2: a distance, or its stop while it runs.
constexpr unsigned long TOK_Dist = 5729;
constexpr unsigned long TOK_Stop = 5734;
// The tab titles of the area-point dialog and the camera's image.
constexpr unsigned long TT_GSCAN_SURVEY_TOK = 9849;
constexpr unsigned long TT_GSCAN_VIDEO_TOK = 9850;

// The ids listed here must belong to number lines, because OnCtrlValueChanged casts their input
// control to ComboLineNumberInputC without a check.
bool IsDistanceOrAngle(long lId)
{
    return lId == DefScanParamModelC::MI_ResDefRange || lId == DefScanParamModelC::MI_ResAngleHz ||
           lId == DefScanParamModelC::MI_ResAngleV || lId == DefScanParamModelC::MI_ResDistHz ||
           lId == DefScanParamModelC::MI_ResDistV;
}
} // namespace

// The task's model is used in three roles: the scan model works on it, m_oRepModelHandler keeps it
// for GetTpsModel, and it is the survey model of the measurement. The controller's own model is
// the scan model created here.
DefScanParamControllerC::DefScanParamControllerC(RepTpsRefPlaneModelC* poModel)
    : m_roDefScanModel(*new DefScanParamModelC(poModel))
{
    if (!SetModel(&m_roDefScanModel))
    {
        UTL_ASSERT_TEXT("DefScanParamControllerC::SetModel(&m_roDefScanModel)");
    }
    if (!m_oRepModelHandler.SetModel(poModel))
    {
        UTL_ASSERT_TEXT("m_oRepModelHandler.SetModel(poModel)");
    }
    SetSurveyModel(poModel);
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController(TBL::MSF_Null)))
    {
        UTL_ASSERT_TEXT("AddGuardController(CTL_MeasStart, CreateMeasStartController(TBL::MSF_Null))");
    }
    // The measurement option the platform's controller switches off here is not modelled.
}

DefScanParamControllerC::~DefScanParamControllerC() = default;

DefScanParamModelC* DefScanParamControllerC::GetScanModel() const
{
    return dynamic_cast<DefScanParamModelC*>(GetModel());
}

RepTpsRefPlaneModelC* DefScanParamControllerC::GetTpsModel() const
{
    return dynamic_cast<RepTpsRefPlaneModelC*>(m_oRepModelHandler.GetModel());
}

bool DefScanParamControllerC::HasMeasModeChoice()
{
    return TPI::OrlaCoreFacade::GetInstrumentDescription().bMeasModes;
}

GUI::BaseDialogC* DefScanParamControllerC::CreateDefScanResDlg()
{
    short nMethod = DefScanParamModelC::RES_AngleBased;
    // The angle-based default set above is what counts if the item cannot be read.
    m_roDefScanModel.GetItemVal(DefScanParamModelC::MI_ResDefMethod, nMethod);
    return new DefScanParamDialogC(m_roDefScanModel.IsScanOnPlane(), nMethod == DefScanParamModelC::RES_DistBased, this);
}

void DefScanParamControllerC::AddDialogs()
{
    const bool bOnPlane = m_roDefScanModel.IsScanOnPlane();
    // The loop relies on the five dialog ids being consecutive. Pages of an earlier activation go
    // first, since the scan may have changed between plane and surface, which the pages fix when
    // they are built.
    for (long lId = DLG_ScanAreaDefMethod; lId <= DLG_DefScanMeasMode; ++lId)
    {
        RemoveDialog(lId);
    }
    if (!AddDialog(DLG_ScanAreaDefMethod, new AreaDefMethodDlgC(bOnPlane), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_ScanAreaDefMethod, new AreaDefMethodDlgC(IsScanOnPlane()), true)");
    }
    // The camera's page went with its tabbed dialog in the loop above, so the old pointer must not
    // be used again. CreateAreaPointDialog sets it anew if there is a camera.
    m_poVideoDlg = nullptr;
    if (!AddDialog(DLG_MeasScanAreaPnts, CreateAreaPointDialog(bOnPlane)))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_MeasScanAreaPnts, poDlg, false)");
    }
    // This has to follow CreateAreaPointDialog, because without m_poVideoDlg the call does
    // nothing.
    SetMeasFunctionKeys(GetState());
    if (!AddDialog(DLG_DefScanResolution, CreateDefScanResDlg()))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_DefScanResolution, CreateDefScanResDlg(), false)");
    }
    if (!AddDialog(DLG_DefScanPointIdInc, new PointIdDefDlgC(bOnPlane)))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_DefScanPointIdInc, new PointIdDefDlgC(IsScanOnPlane()), false)");
    }
    if (!AddDialog(DLG_DefScanMeasMode, new MeasModeDlgC(bOnPlane)))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_DefScanMeasMode, new MeasModeDlgC(IsScanOnPlane()), false)");
    }
    GUI::FKeyDef oFinish = GUI::TextKey(0, TOK_Finish);
    oFinish.poReceiver = this;
    // The finish key belongs on the last page, which is the measuring mode if the instrument
    // offers a choice and the point ids if not. LeaveDialog uses the same condition to end the
    // sequence, so the two must agree.
    GetDialog(HasMeasModeChoice() ? DLG_DefScanMeasMode : DLG_DefScanPointIdInc)->SetFunctionKey(GUI::FKEY_F1, oFinish);
}

GUI::BaseDialogC* DefScanParamControllerC::CreateAreaPointDialog(bool bOnPlane)
{
    auto* poSurveyModel = dynamic_cast<GUI::ModelC*>(m_oRepModelHandler.GetModel());
    if (!ABL::VideoDialogC::IsVideoAvailable(VIDEO_FACILITY))
    {
        // With null for the tabbed dialog the page puts title and F5 on itself.
        return new AreaDefPointMeasDlgC(poSurveyModel, m_unAreaDefPointIndex, nullptr, this, bOnPlane);
    }
    auto* poTabbed = new GUI::TabbedDialogC();
    // The corner page must be added first, as GetAreaPointDialog takes page 0.
    if (!poTabbed->AddPage(new AreaDefPointMeasDlgC(poSurveyModel, m_unAreaDefPointIndex, poTabbed, this, bOnPlane),
                           StringC(MODULE, TT_GSCAN_SURVEY_TOK)))
    {
        UTL_ASSERT_TEXT("poTabbedDlg->AddPage(poAreaDefPointMeasDlg, StringC(AT_ReferencePlane, TT_GSCAN_SURVEY_TOK))");
    }
    m_poVideoDlg = new ABL::VideoDialogC(MODULE, 3, 1, 0);
    m_poVideoDlg->SetFacility(VIDEO_FACILITY);
    if (!poTabbed->AddPage(m_poVideoDlg, StringC(MODULE, TT_GSCAN_VIDEO_TOK)))
    {
        UTL_ASSERT_TEXT("poTabbedDlg->AddPage(m_poVideoDlg, StringC(AT_ReferencePlane, TT_GSCAN_VIDEO_TOK))");
    }
    return poTabbed;
}

GUI::BaseDialogC* DefScanParamControllerC::GetAreaPointDialog() const
{
    GUI::BaseDialogC* poDialog = GetDialog(DLG_MeasScanAreaPnts);
    if (const auto* poTabbed = dynamic_cast<const GUI::TabbedDialogC*>(poDialog))
    {
        return poTabbed->GetPage(0);
    }
    return poDialog;
}

void DefScanParamControllerC::SetMeasFunctionKeys(int nState)
{
    // Without a camera there is no page to carry this key.
    if (m_poVideoDlg == nullptr)
    {
        return;
    }
    GUI::FKeyDef oKey = GUI::TextKey(0, nState == MS_Running ? TOK_Stop : TOK_Dist);
    oKey.poReceiver = this;
    m_poVideoDlg->SetFunctionKey(GUI::FKEY_F2, oKey);
    // With no dialog active, the key is only set on the page and the display is not updated.
    if (GetActiveDialogId() != NO_DIALOG)
    {
        GUI::AppC::UpdateFunctionKeys();
    }
}

void DefScanParamControllerC::OnControllerActivated()
{
    // Without the task's model no page is built and the base class is not activated.
    if (GetTpsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_unAreaDefPointIndex = 0;
    // The parameters are loaded before AddDialogs, because the resolution page is built for the
    // method stored in the model.
    m_roDefScanModel.LoadParams();
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Continue));
    AddDialogs();
    TBL::MeasurementC::PrepareActivation();
    // Taken after loading and before the surveyor can edit, so that cancelling returns to the
    // settings as they were on entry.
    if (!m_roDefScanModel.BackupParams())
    {
        UTL_ASSERT_TEXT("m_roDefScanModel.BackupParams()");
    }
    GUI::GControllerC::OnControllerActivated();
}

void DefScanParamControllerC::OnControllerDeactivated(long lExitCode)
{
    // A distance still running is stopped before the settings are kept or dropped.
    StopMeasurement();
    TBL::MeasurementC::Deactivate(lExitCode);
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        if (!m_roDefScanModel.ActivateParams())
        {
            UTL_ASSERT_TEXT("m_roDefScanModel.ActivateParams()");
        }
    }
    else
    {
        m_roDefScanModel.RestoreParams();
    }
    GUI::GControllerC::OnControllerDeactivated(lExitCode);
}

// The exit code of the closed controller is passed on as this one's. It thus also decides in
// OnControllerDeactivated whether the settings are kept.
void DefScanParamControllerC::OnActiveControllerClosed(long, long lExitCode)
{
    if (!Close(lExitCode))
    {
        UTL_ASSERT_TEXT("Close(lExitCode)");
    }
}

void DefScanParamControllerC::CloseActiveDialog()
{
    if (GUI::BaseDialogC* poDialog = GetActiveDialog(); poDialog == nullptr || !poDialog->Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("GetActiveDialog()->Close(EC_KEY_CONT)");
    }
}

void DefScanParamControllerC::RefreshActiveDialog()
{
    // Having no active dialog is no error here, unlike in CloseActiveDialog.
    if (GUI::BaseDialogC* poDialog = GetActiveDialog())
    {
        poDialog->Refresh();
    }
}

void DefScanParamControllerC::RefreshAreaPointDialog()
{
    if (GUI::BaseDialogC* poDialog = GetAreaPointDialog())
    {
        poDialog->Refresh();
    }
}

void DefScanParamControllerC::OnActiveDialogClosed(long lExitCode)
{
    LeaveDialog(GetActiveDialogId(), lExitCode);
}

// Both ways of leaving a page end here: OnActiveDialogClosed passes the exit code of the dialog,
// OnControllerEvent passes EC_KEY_ESC for a step back. The page's own work comes first, then the
// choice of the next page.
void DefScanParamControllerC::LeaveDialog(long lDialogId, long lExitCode)
{
    switch (lDialogId)
    {
    case DLG_ScanAreaDefMethod:
        if (const auto* poDialog = dynamic_cast<const AreaDefMethodDlgC*>(GetDialog(lDialogId)))
        {
            // The method is stored whatever the exit code, so the corner page and F1 find the
            // current choice in the model.
            m_roDefScanModel.SetItemVal(DefScanParamModelC::MI_Method, poDialog->GetSelectedMethod());
        }
        break;
    case DLG_MeasScanAreaPnts:
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            // Only continuing brings the corners into effect and updates the items that depend on
            // them; the distance is stopped in either case.
            m_roDefScanModel.ActivateParams();
            m_roDefScanModel.UpdateDependentItems(true);
        }
        StopMeasurement();
        break;
    case DLG_DefScanPointIdInc:
        if (!HasMeasModeChoice())
        {
            // The page with the measuring modes is skipped on such an instrument, so the mode is
            // set here in its place.
            m_roDefScanModel.SetItemVal(DefScanParamModelC::MI_MeasMode,
                                        static_cast<short>(DefScanParamModelC::SMM_Standard));
        }
        break;
    default:
        break;
    }
    // Only EC_KEY_ESC leads back; another exit code counts as going on.
    const bool bBack = lExitCode == GUI::EC_KEY_ESC;
    long lNext = NO_DIALOG;
    if (bBack)
    {
        // Back from 12 gives 11, but from the first page, 10, it leaves the settings.
        lNext = lDialogId == DLG_ScanAreaDefMethod ? NO_DIALOG : lDialogId - 1;
    }
    else if (lDialogId < DLG_DefScanPointIdInc || (lDialogId == DLG_DefScanPointIdInc && HasMeasModeChoice()))
    {
        // Going on from 12 gives 13. From 13 it gives 14 only with a choice of modes; otherwise
        // lNext stays NO_DIALOG and the controller closes with the exit code received.
        lNext = lDialogId + 1;
    }
    if (lNext == NO_DIALOG)
    {
        if (!Close(lExitCode))
        {
            UTL_ASSERT_TEXT("Close(lExitCode)");
        }
        return;
    }
    if (!SetActiveDialog(lNext, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(lDlgIDNew, true)");
    }
    // Back on the camera's page the corners' title and F5 still follow the method chosen.
    if (lNext == DLG_MeasScanAreaPnts && m_poVideoDlg != nullptr)
    {
        RefreshAreaPointDialog();
    }
    FollowActiveDialog();
}

// A close request is answered with false because the step back is done here. With two polygon
// corners recorded, the first two requests each remove a corner and stay on the page, and the
// third leads to the choice of method.
bool DefScanParamControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest)
    {
        return true;
    }
    const long lDialogId = GetActiveDialogId();
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (lDialogId == DLG_MeasScanAreaPnts && m_unAreaDefPointIndex > 0 && poModel != nullptr)
    {
        if (ScanConfiguratorC* poConfigurator = poModel->GetScanConfigurator())
        {
            poConfigurator->RemoveLastAreaPoint();
        }
        // Count and configurator must go down together, and the refresh then corrects the texts
        // and F5.
        --m_unAreaDefPointIndex;
        RefreshAreaPointDialog();
        return false;
    }
    // The dialog before, or out of the settings from the first.
    LeaveDialog(lDialogId, GUI::EC_KEY_ESC);
    return false;
}

// The order matters: the new values are activated first, the dependent items such as the point
// count are then worked out from them, and the page is refreshed last to show the result.
void DefScanParamControllerC::WriteThrough(DefScanParamModelC& oModel)
{
    oModel.ActivateParams();
    oModel.UpdateDependentItems(true);
    RefreshActiveDialog();
}

// The lines of the resolution page are chosen in its constructor, so a change between angles and
// distances needs a new page rather than a refresh.
void DefScanParamControllerC::RebuildResolutionDialog()
{
    RemoveDialog(DLG_DefScanResolution);
    if (!AddDialog(DLG_DefScanResolution, CreateDefScanResDlg(), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_DefScanResolution, CreateDefScanResDlg(), true)");
        return;
    }
    FollowActiveDialog();
}

// The line id doubles as the id of the model item, which is why most branches pass it straight to
// SetItemVal. Radio buttons are the exception and always write the measuring mode.
void DefScanParamControllerC::OnCtrlValueChanged(long lEventId, long lLineId)
{
    DefScanParamModelC* poModel = GetScanModel();
    auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(GetActiveDialog());
    GUI::BaseCtrlC* poCtrl = poDialog == nullptr ? nullptr : poDialog->GetCtrl(lLineId);
    if (poModel == nullptr || poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl);
    if (auto* poRadio = dynamic_cast<GUI::RadioButtonCtrlC*>(poCtrl))
    {
        poModel->SetItemVal(DefScanParamModelC::MI_MeasMode, static_cast<short>(poRadio->GetGroupValue()));
    }
    else if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(poCtrl); poBox != nullptr && lEventId == GUI::BaseCtrlC::EVT_Toggled)
    {
        poModel->SetItemVal(lLineId, poBox->IsChecked());
        WriteThrough(*poModel);
    }
    else if (poLine != nullptr && lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged && poLine->GetComboBoxInputCtrl() != nullptr)
    {
        // The choice is stored before the rebuild is posted, because CreateDefScanResDlg reads the
        // method from the model.
        poModel->SetItemVal(lLineId, poLine->GetComboBoxInputCtrl()->GetSelectedId());
        if (lLineId == DefScanParamModelC::MI_ResDefMethod)
        {
            // Not while the line that announced it is still at work.
            GUI::AppManagerC::Instance().Post(static_cast<TBL::MeasurementC*>(this), [this]() { RebuildResolutionDialog(); });
        }
    }
    else if (poLine != nullptr && lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        // Grid values are written through at once because the displayed count depends on them.
        // Start id and increment below are only stored in the model.
        if (IsDistanceOrAngle(lLineId))
        {
            poModel->SetItemVal(lLineId, static_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl())->GetValue());
            WriteThrough(*poModel);
        }
        else if (lLineId == DefScanParamModelC::MI_StartPntId)
        {
            poModel->SetItemVal(lLineId, poLine->GetStringInputCtrl()->GetString());
        }
        else if (lLineId == DefScanParamModelC::MI_PntIdInc)
        {
            poModel->SetItemVal(lLineId, static_cast<long>(poLine->GetIntegerInputCtrl()->GetValue()));
        }
    }
}

void DefScanParamControllerC::OnF1Pressed()
{
    short nMethod = DefScanParamModelC::ADM_Rectangular;
    switch (GetActiveDialogId())
    {
    case DLG_MeasScanAreaPnts:
        // The corner is where the telescope points now.
        DeliverAngles();
        // A corner that is not accepted leaves the count and the page as they are.
        if (!m_roDefScanModel.AddAreaPoint(m_unAreaDefPointIndex))
        {
            return;
        }
        m_roDefScanModel.GetItemVal(DefScanParamModelC::MI_Method, nMethod);
        // A polygon takes corners until F5 ends it. For a rectangle only the first corner is
        // counted: F1 at index 0 raises it to 1, and F1 at index 1 goes on to the area check.
        if (nMethod == DefScanParamModelC::ADM_Polygon || m_unAreaDefPointIndex == 0)
        {
            ++m_unAreaDefPointIndex;
            RefreshAreaPointDialog();
            return;
        }
        // The opposite corner of a rectangle.
        if (m_roDefScanModel.CheckScanArea())
        {
            CloseActiveDialog();
        }
        return;
    case DLG_DefScanResolution:
        // The confirmation of the point count is asked for only if the spacings pass their check.
        if (m_roDefScanModel.CheckSpacings() && m_roDefScanModel.ConfirmPointCount())
        {
            CloseActiveDialog();
        }
        return;
    case DLG_DefScanPointIdInc:
        if (m_roDefScanModel.CheckPointIds())
        {
            CloseActiveDialog();
        }
        return;
    default:
        CloseActiveDialog();
        return;
    }
}

void DefScanParamControllerC::OnF5Pressed()
{
    // The number of corners is not tested here; the corner page sets F5 only for a polygon with at
    // least three.
    if (GetActiveDialogId() == DLG_MeasScanAreaPnts)
    {
        CloseActiveDialog();
    }
}

// One distance without a prism in standard mode, the configuration as it was afterwards.
void DefScanParamControllerC::OnF2Pressed()
{
    // The same key starts and stops, matching the text chosen in SetMeasFunctionKeys.
    if (GetState() == MS_Running)
    {
        StopMeasurement();
        return;
    }
    if (!m_oConfigBackupSingleDist.Get())
    {
        UTL_ASSERT_TEXT("m_oConfigBackupSingleDist.Get()");
    }
    // The changes are made on a copy, so the backup still holds the configuration to return to.
    TPI::MeasConfigC oSingleDist = m_oConfigBackupSingleDist;
    oSingleDist.SetEDMKind(TPI::MeasDataC::EK_RL);
    // Aiming at the corners a distance that tracks keeps tracking.
    const bool bTracking = GetActiveDialogId() == DLG_MeasScanAreaPnts &&
                           m_oConfigBackupSingleDist.GetEDMMode() == TPI::MeasDataC::EM_Tracking;
    oSingleDist.SetEDMMode(bTracking ? TPI::MeasDataC::EM_Tracking : TPI::MeasDataC::EM_Standard);
    // Remembers whether the switch took place, so that RestoreConfig activates the backup only
    // after a real change.
    m_bConfigSwitched = oSingleDist.Activate();
    if (!StartDist())
    {
        // If the distance does not start, the configuration goes back at once instead of waiting
        // for a measurement event.
        RestoreConfig();
    }
}

void DefScanParamControllerC::RestoreConfig()
{
    if (m_bConfigSwitched && !m_oConfigBackupSingleDist.Activate())
    {
        UTL_ASSERT_TEXT("m_oConfigBackupSingleDist.Activate()");
    }
    // Cleared in every case, so a second call before the next F2 does nothing.
    m_bConfigSwitched = false;
}

void DefScanParamControllerC::OnMeasurementEvent(long lEvent, long lParameter)
{
    TBL::MeasurementC::OnMeasurementEvent(lEvent, lParameter);
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only a distance completed on the resolution page becomes the reference range; one measured
    // while aiming at corners leaves the grid alone. The record is asked for its distance first,
    // as it may hold none.
    if (lEvent == MEV_Completed && GetActiveDialogId() == DLG_DefScanResolution && poModel->HasCurrentRecord() &&
        poModel->GetCurrentRecord().HasDistance())
    {
        m_roDefScanModel.SetItemVal(DefScanParamModelC::MI_ResDefRange, poModel->GetCurrentRecord().m_dSlopeDistance);
        WriteThrough(m_roDefScanModel);
    }
    // A measurement that failed must also give back the configuration that F2 replaced.
    if (lEvent == MEV_Completed || lEvent == MEV_Failed)
    {
        RestoreConfig();
    }
}
} // namespace REP::TPS
