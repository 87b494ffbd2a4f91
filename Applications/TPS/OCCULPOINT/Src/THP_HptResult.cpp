/*
 * Takes a measured rod from computed result to stored records. Activation computes the hidden
 * point into the last element of the model's point vector and marks it valid, and the pages show
 * it. F1 and F5 share StoreAndClear, which stores the point, lets WriteResultRecords add its
 * records during the store, and then empties the vector for the next rod. Two flags carry the
 * user's choice past the averaged point's view: which exit to take, and whether closing that view
 * ends the controller.
 */
#include "THP_HptResult.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/AveragedPointReportC.h"
#include "ABL/DMPointEditControllerC.h"
#include "ABL/IdGeneratorC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "GUI/AppC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "SensorData/PositionC.h"
#include "THP_CodePage.h"
#include "THP_ConfigModel.h"
#include "THP_HiddenPointCalc.h"
#include "THP_HptResultPage.h"
#include "THP_MeasResultAccessor.h"
#include "THP_Model.h"
#include "TPI/MeasDataC.h"
#include "UTL/Report.h"

namespace THP
{
namespace
{
constexpr long MODULE = ConfigModelC::APP_ID;
constexpr unsigned long TOK_Next = 50;
constexpr unsigned long TOK_MapTab = 58;
constexpr unsigned long TOK_Title = 59;
constexpr unsigned long TOK_ResultTab = 60;
constexpr unsigned long TOK_CodeTab = 6450;
constexpr unsigned long K_STORE_TOK = 5645;
constexpr unsigned long K_QUIT_TOK = 5460;
constexpr unsigned long TOK_AvgMean = 5738;
constexpr unsigned long TOK_AvgConfirm = 5407;
} // namespace

HptResultControllerC::HptResultControllerC(THPModelC* poThpModel)
    : m_oStoreCommand(this, &HptResultControllerC::OnStoreChanged)
{
    InitMeasurement(poThpModel);
    GetPointStore()->GetChangeSubject().Attach(&m_oStoreCommand);
    if (!SetModel(poThpModel) || !m_oMapView.SetModel(poThpModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poThpModel)");
    }
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    poTabs->SetTitle(StringC(MODULE, TOK_Title));
    // The pages must be added in the order of PageE, because GetResultPage and the tests of the
    // active page use those values as indexes.
    poTabs->AddPage(new HptResultPageDialogC(poThpModel), StringC(MODULE, TOK_ResultTab));
    poTabs->AddPage(new CodePageDialogC(poThpModel), StringC(0, TOK_CodeTab));
    auto* poMapDialog = new ABL::MapDialogC(0L);
    poMapDialog->SetDialogNumber(-1);
    poTabs->AddPage(poMapDialog, StringC(MODULE, TOK_MapTab));
    m_oMapView.SetMapDialog(poMapDialog);
    m_oMapView.Setup();
    SetKey(GUI::FKEY_F1, 0, K_STORE_TOK);
    // The application's F2 opens the configuration, which the result does not offer.
    SetFunctionKey(GUI::FKEY_F2, {StringC(), 0xFFFF, false, this});
    SetKey(GUI::FKEY_F5, MODULE, TOK_Next);
    SetKey(GUI::FKEY_SHIFT_F6, 0, K_QUIT_TOK);
}

// Detached so that a later change in the point store cannot call a controller that is gone.
HptResultControllerC::~HptResultControllerC() { m_oStoreCommand.DetachAll(); }

void HptResultControllerC::OnStoreChanged(long lEventId, long)
{
    // On the other pages nothing needs refreshing, since OnActivePageChanged sets the keys anew on
    // the return to the result page.
    if (lEventId == ABL::PointStoreC::EVT_AveragingMode && GetTabbedDialog()->GetActivePageIndex() == PAGE_Result)
    {
        SetResultPageKeys();
    }
}

void HptResultControllerC::SetKey(unsigned short unKey, long lModule, unsigned long ulToken)
{
    SetFunctionKey(unKey, {StringC(lModule, ulToken), 0xFFFF, true, this});
}

HptResultPageDialogC* HptResultControllerC::GetResultPage() const
{
    // Gives null when the page at that index is of another type, which the callers test for.
    return dynamic_cast<HptResultPageDialogC*>(GetTabbedDialog()->GetPage(PAGE_Result));
}

void HptResultControllerC::OnControllerActivated()
{
    THPModelC* poModel = GetThpModel();
    HptResultPageDialogC* poPage = GetResultPage();
    if (poModel == nullptr || poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GetIdGenerator()->Reset();
    HiddenPointCalcC oCalc(*poModel, HiddenPointCalcC::StationS::FromInstrument());
    const bool bComputed = oCalc.CalcHiddenPoint(poModel->GetPointId());
    // CalcHiddenPoint may return without placing the index, and the flag below must go to the last
    // element, so the vector is moved there in either case.
    poModel->MovePointsVecTo(true);
    if (!bComputed)
    {
        poModel->SetComputedPoint(false);
    }
    // StoreHiddenPoint refuses to store while this is false, so a failed computation still shows
    // the pages but cannot be stored.
    poModel->SetHiddenPointValid(bComputed);
    poPage->RefreshPointId();
    poPage->RefreshValues();
    // Makes the first visit to the map page after this activation zoom to the new point.
    m_bMapPageFresh = true;
    poModel->SetDistOnly(false);
    GUI::TabbedControllerC::OnControllerActivated();
    SelectPage(PAGE_Result);
    SetResultPageKeys();
    // Shown last, when the page is already up and its keys are set.
    if (!bComputed)
    {
        GUI::AppC::ShowMessage(StringC(MODULE, TXT_NoHiddenPoint));
    }
}

void HptResultControllerC::OnControllerDeactivated(long lExitCode)
{
    if (THPModelC* poModel = GetThpModel())
    {
        // The result counts only while the controller is active; the next activation computes it
        // again.
        poModel->SetHiddenPointValid(false);
    }
    // Both base classes have their own deactivation, so each is called by name.
    TBL::MeasurementC::Deactivate(lExitCode);
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

void HptResultControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
    if (nNewPage == PAGE_Map)
    {
        m_oMapView.UpdateGraphics();
        // Zooms once per activation; later visits redraw the graphics without a new zoom.
        if (m_bMapPageFresh)
        {
            m_oMapView.ZoomToGraphics();
            m_bMapPageFresh = false;
        }
        ClearFunctionKey(GUI::FKEY_F5);
        ClearFunctionKey(GUI::FKEY_SHIFT_F5);
        return;
    }
    // The map page removes F5, so it has to be set again for the other two pages.
    SetKey(GUI::FKEY_F5, MODULE, TOK_Next);
    if (nNewPage == PAGE_Result)
    {
        SetResultPageKeys();
        return;
    }
    // Averaging and the id mode belong to the result page, so the code page loses both keys.
    ClearFunctionKey(GUI::FKEY_SHIFT_F2);
    ClearFunctionKey(GUI::FKEY_SHIFT_F5);
}

void HptResultControllerC::SetResultPageKeys()
{
    const short nAveraging = GetPointStore()->GetAveragingMode();
    if (nAveraging == ABL::PointStoreC::AVG_Off)
    {
        ClearFunctionKey(GUI::FKEY_SHIFT_F2);
    }
    else
    {
        SetKey(GUI::FKEY_SHIFT_F2, 0, nAveraging == ABL::PointStoreC::AVG_Automatic ? TOK_AvgMean : TOK_AvgConfirm);
    }
    // The id mode's own captions: the common 5733 and 5732 are the laser pointer's words here.
    SetFunctionKey(GUI::FKEY_SHIFT_F5, {ABL::IdGeneratorC::IdModeKeyCaption(GetIdGenerator()->GetIdMode()), 0xFFFF, true, this});
}

// Runs as the callback of StorePoint, on the point being stored. It walks the point vector from
// the first element and leaves the index on a reflector, so the values of the hidden point have to
// be read before the walk.
bool HptResultControllerC::WriteResultRecords(const ODM::DbObjectC& oPoint)
{
    THPModelC* poModel = GetThpModel();
    const ConfigModelC& oConfig = *poModel->GetConfigModel();
    ODM::DbDatabaseC* poJob = oPoint.GetDatabase();
    // The measurement record of the hidden point keeps its plan distance and height
    // difference beside the slope distance, as the readers of these records place it.
    ODM::DbGenericResultC oMeas = poJob->FindRecord(oPoint, ABL::PointStoreC::MEAS_TABLE);
    poModel->MovePointsVecTo(true);
    const StringC strHiddenId = poModel->GetPointId();
    // Without a measurement record these two fields are skipped, and the survey's own result
    // record is still written.
    if (!oMeas.IsNull())
    {
        oMeas.SetField("HorizDist", ODM::DbVariantC(ODM::VT_Double, poModel->GetHorizDist(), ODM::UK_Length));
        oMeas.SetField("HtDiff", ODM::DbVariantC(ODM::VT_Double, poModel->GetHtDiff(), ODM::UK_Length));
    }
    ACS::DbTHPMeasurementResultAccessorC oResult(poJob);
    oResult.Attach(oPoint);
    oResult.SetHidePointFlag(true);
    oResult.SetDistR1R2(oConfig.m_dDistR1R2);
    oResult.SetDistR1R3(oConfig.m_dDistR1R3);
    oResult.SetNoOfRefl(static_cast<unsigned short>(oConfig.m_nNoOfRefl));
    oResult.SetRodLength(oConfig.m_dRodLength);
    oResult.SetMeasToler(oConfig.m_dMeasToler);
    poModel->MovePointsVecTo(false);
    // Kept in locals because the getters follow the index: after NextPointsVec they give reflector
    // 2, and the azimuth needs both.
    const double dN1 = poModel->GetCoordNorth();
    const double dE1 = poModel->GetCoordEast();
    oResult.SetPtIdAux1(poModel->GetPointVecID().GetWStr());
    poModel->NextPointsVec();
    oResult.SetPtIdAux2(poModel->GetPointVecID().GetWStr());
    oResult.SetAzimuthR1R2(THPModelC::CalcAzimuth(dN1, dE1, poModel->GetCoordNorth(), poModel->GetCoordEast()));
    oResult.SetPtIdAux3(L"");
    // With two reflectors the third element holds the hidden point itself, so it is read as a
    // reflector only when the rod has three.
    if (oConfig.m_nNoOfRefl == 3 && poModel->NextPointsVec())
    {
        oResult.SetPtIdAux3(poModel->GetPointVecID().GetWStr());
    }
    oResult.SetPtIdHdPt(strHiddenId.GetWStr());
    return true;
}

bool HptResultControllerC::StoreHiddenPoint()
{
    THPModelC* poModel = GetThpModel();
    HptResultPageDialogC* poPage = GetResultPage();
    if (poModel == nullptr || poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The checks and the getters below work on the current element, which must be the hidden
    // point.
    poModel->MovePointsVecTo(true);
    if (!poModel->IsHiddenPointValid() || !poModel->IsComputedPoint())
    {
        GUI::AppC::ShowMessage(StringC(MODULE, TXT_NoHiddenPoint));
        return false;
    }
    UTL_LOG(UTL::LOG_Debug, "storing point %s\n", poPage->GetPointId().ToUtf8().c_str());
    // The page's id replaces the model's before the store, since WriteResultRecords reads it back
    // from the model.
    poModel->SetPointId(poPage->GetPointId());
    // The computed polar values are put into a record like that of a single measurement, so the
    // point is stored with a direction and a slope distance.
    TPI::MeasDataC oRecord;
    oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
    oRecord.m_unFlags = TPI::MeasDataC::FLAG_Position | TPI::MeasDataC::FLAG_Distance;
    oRecord.m_dHz = poModel->GetHz();
    oRecord.m_dV = poModel->GetV();
    oRecord.m_dSlopeDistance = poModel->GetSlopeDist();
    poModel->SetCurrentRecord(oRecord);
    // PositionC takes east before north, the reverse of the order used in the calculator.
    poModel->SetPositionRecord(SensorData::PositionC(poModel->GetCoordEast(), poModel->GetCoordNorth(),
                                                     poModel->GetCoordElev(), 3, SensorData::PositionC::CK_Grid));
    ABL::PointStoreC* poStore = GetPointStore();
    poStore->SetJobRecord(poModel->GetApplication());
    poStore->SetStoreFlag(ABL::PointStoreC::STORE_Coding);
    poStore->SetTimeStamp(ODM::DbStorageC::Now());
    const bool bStored = poStore->StorePoint([this](const ODM::DbObjectC& oPoint) { return WriteResultRecords(oPoint); });
    // The coding flag is meant for this one store; it is put back before the result is looked at,
    // so a refused store resets it too.
    poStore->SetStoreFlag(ABL::PointStoreC::STORE_Plain);
    if (!bStored)
    {
        UTL_LOG(UTL::LOG_Warning, "poThpModel->StoreHiddenPoint() failed\n");
        return false;
    }
    poStore->FinishStore();
    poModel->SetLastHiddenPoint(poStore->GetStoredPoint());
    // Announced once the point and all its records are in the job.
    poModel->NotifyPointStored(poStore->GetStoredPoint(), poModel->GetThematicCode());
    // Reached only after a successful store; a refused one returns earlier and leaves the id
    // generator as it was.
    GetIdGenerator()->AfterStore();
    return true;
}

bool HptResultControllerC::StoreAndClear()
{
    THPModelC* poModel = GetThpModel();
    // A failed store returns before anything is cleared, so the reflectors remain and the user can
    // try again.
    if (poModel == nullptr || !StoreHiddenPoint())
    {
        return false;
    }
    ShowStored();
    // Read while the survey model still holds the id just stored.
    const ABL::PointStoreC& oStore = *GetPointStore();
    const bool bAveraged = oStore.IsAveragingInUse();
    const ABL::AveragedPointReportC oReport(oStore);
    // True only when the view has really opened. If it is not needed or cannot be shown, the flag
    // stays false and EndAfterStore closes at once.
    m_bEditAfterStore = bAveraged && oReport.IsViewNeeded() && ShowPointEdit();
    if (bAveraged && !oReport.GetMessage().IsEmpty())
    {
        GUI::AppC::ShowMessage(oReport.GetMessage());
    }
    // The hidden point is already in the job here, so a failed deletion is only logged and the
    // sequence goes on.
    if (poModel->GetConfigModel()->m_bDelAuxPoints && !poModel->DelAuxPoint())
    {
        UTL_LOG(UTL::LOG_Warning, "poThpModel->DelAuxPoint() failed\n");
    }
    poModel->ClearPointsVec();
    // Leaves three fresh elements, the layout that ReadReflectors and CalcHiddenPoint count on for
    // the next rod.
    for (int n = 0; n < 3; ++n)
    {
        poModel->AppendPointsVec();
    }
    poModel->SetNewApplNeeded(true);
    return true;
}

// While the view is open nothing is closed here; OnActiveControllerClosed then makes the same
// choice of exit code.
void HptResultControllerC::EndAfterStore()
{
    if (!m_bEditAfterStore)
    {
        Close(m_bLeaveAfterStore ? static_cast<long>(GUI::EC_KEY_CONT) : EXIT_Next);
    }
}

void HptResultControllerC::OnF1Pressed()
{
    // Set before the store, because the view may open during it and the flag is read only when
    // that view closes.
    m_bLeaveAfterStore = true;
    if (StoreAndClear())
    {
        EndAfterStore();
    }
}

void HptResultControllerC::OnF5Pressed()
{
    THPModelC* poModel = GetThpModel();
    m_bLeaveAfterStore = false;
    // Also covers a null model, for which StoreAndClear returns false, so poModel can be used
    // inside.
    if (StoreAndClear())
    {
        // The survey restarts at reflector 1, and the info message is kept in the model as the
        // stored note; both are done before the controller can close.
        poModel->SetActRefl(1);
        poModel->SetStoredNote(GUI::GetInfoMessage());
        EndAfterStore();
    }
}

// Creates the view only when none is registered. A false result tells StoreAndClear that no view
// is open to wait for.
bool HptResultControllerC::ShowPointEdit()
{
    if (GetController(CTL_PointEdit) == nullptr)
    {
        ABL::DMPointEditControllerC* poEdit = ABL::AveragedPointReportC::CreateView(
            *GetPointStore(), ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob));
        if (poEdit == nullptr || !AddController(CTL_PointEdit, poEdit))
        {
            return false;
        }
    }
    return SetActiveController(CTL_PointEdit, true);
}

void HptResultControllerC::OnShiftF2Pressed()
{
    HptResultPageDialogC* poPage = GetResultPage();
    // Tested here as well as in SetResultPageKeys, so the handler does nothing while averaging is
    // off.
    if (GetPointStore()->GetAveragingMode() == ABL::PointStoreC::AVG_Off || poPage == nullptr)
    {
        return;
    }
    // The view shows the averaged point of the id the page names.
    if (THPModelC* poModel = GetThpModel())
    {
        poModel->SetPointId(poPage->GetPointId());
    }
    // Marks the view as opened by hand, so closing it returns to the result instead of ending the
    // controller.
    m_bEditAfterStore = false;
    ShowPointEdit();
}

void HptResultControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId != CTL_PointEdit)
    {
        GUI::TabbedControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    // Removed on each close, so the next ShowPointEdit builds a new view from the store's state at
    // that time.
    RemoveController(CTL_PointEdit);
    if (m_bEditAfterStore)
    {
        m_bEditAfterStore = false;
        Close(m_bLeaveAfterStore ? static_cast<long>(GUI::EC_KEY_CONT) : EXIT_Next);
        return;
    }
    // A view opened before the store (SHIFT F2) comes back to the result as it was, the hidden
    // point not computed again: ending the result here would end the survey with the hidden
    // point not stored.
    GUI::TabbedControllerC::OnControllerActivated();
    SetResultPageKeys();
}

void HptResultControllerC::OnShiftF5Pressed()
{
    HptResultPageDialogC* poPage = GetResultPage();
    // The order of the tests matters: SwitchIdMode changes the mode, so it runs only when the
    // result page is active and present.
    if (GetTabbedDialog()->GetActivePageIndex() != PAGE_Result || poPage == nullptr || !GetIdGenerator()->SwitchIdMode())
    {
        return;
    }
    // The switch can change the id shown and the key's caption, so both are refreshed.
    poPage->RefreshPointId();
    SetResultPageKeys();
}

void HptResultControllerC::OnShiftF6Pressed()
{
    // Leaves without storing; the reflector points are not deleted on this way out.
    Close(GUI::EC_KEY_QUIT);
}
} // namespace THP
