/*
 * Ties the survey model, the map and the point store together for measuring to the plane. A
 * position change in the model leads through OnModelChanged to UpdateMap, which refreshes the
 * offsets and the target. A store runs through the steps from PlaneStoreSteps, which write the
 * plane results by StorePointResults and then clear the position. The point store, the id
 * generator and the averaging come from pure virtual methods and are used from the first
 * activation on, so a derived class must have them ready by then.
 */
#include "REP_SurveyController.h"

#include "REP_PlaneResults.h"

#include "ABL/DBCommonFunctionsC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/IdGeneratorC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "ABL/QuickCodeHandlerC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "ABL/SystemStateC.h"
#include "ABLMap/TrackLayerC.h"
#include "GMP/Point3DC.h"
#include "GUI/AppC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbErrorC.h"
#include "REP_CalcOffsetTabbedController.h"
#include "REP_ConfigModel.h"
#include "REP_MeasurePntsResultAccessor.h"
#include "REP_RefPlaneModel.h"
#include "REP_SurveyDialog.h"
#include "REP_Util.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr int MEAS_SYS_GNSS = 1;
constexpr long CONFIG_FACTOR = 100;
constexpr unsigned long TOK_AveragingStarts = 5408;
constexpr unsigned long TOK_CannotAverage = 5409;
constexpr unsigned long TOK_NeedsTwo = 5317;
constexpr unsigned long TOK_TwoMeasurements = 5318;
// SHIFT F2's caption by the averaging mode.
constexpr unsigned long TOK_AvgMean = 5738;
constexpr unsigned long TOK_AvgConfirm = 5407;

// The token's text serves as the format string, so it has to take exactly one int; the count is
// cast to match.
StringC CountText(unsigned long ulToken, unsigned long ulCount)
{
    return StringC::Format(StringC(0, ulToken).GetWStr(), static_cast<int>(ulCount));
}
} // namespace

SurveyControllerC::SurveyControllerC(RefPlaneModelC* poModel)
    : RepMapControllerC(-1, poModel),
      m_oPositionObserver(this, &SurveyControllerC::OnModelChanged),
      m_oDialogObserver(this, &SurveyControllerC::ShowLastPoint)
{
    // Two models are in play: the base class gets the reference-plane model, while SetModel gets
    // the survey model taken from it. GetRefPlaneModel and GetAblSurveyModel lead to one each.
    if (poModel == nullptr || !SetModel(poModel->GetSurveyModel()))
    {
        UTL_ASSERT_TEXT("SurveyControllerC::SetModel(poModel)");
    }
}

SurveyControllerC::~SurveyControllerC()
{
    // Detached first, so that no event can call into a controller that is being destroyed.
    m_oPositionObserver.DetachAll();
    m_oDialogObserver.DetachAll();
}

ABL::SurveyModelC* SurveyControllerC::GetAblSurveyModel() const
{
    return dynamic_cast<ABL::SurveyModelC*>(GetModel());
}

ODM::DbDatabaseC* SurveyControllerC::GetDatabase() const
{
    RefPlaneModelC* poModel = GetRefPlaneModel();
    return poModel != nullptr ? poModel->GetDatabase() : nullptr;
}

bool SurveyControllerC::IsLayerWanted(int nKind) const
{
    // Every layer kind except the survey points is wanted.
    return nKind != LK_SurveyPoints;
}

void SurveyControllerC::AddSurveyDialog(ABL::SurveyModelC* poSurveyModel)
{
    // The map dialog is made here but handed to the survey dialog as one of its pages; it is
    // fetched back below by its page id to become this controller's map.
    auto* poMainDlg = new SurveyDialogC(GetRefPlaneModel(), poSurveyModel, new ABL::MapDialogC());
    if (!AddDialog(SurveyDialogC::DLG_MeasurePoints, poMainDlg))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_MeasurePoints, poMainDlg)");
        return;
    }
    if (!SetActiveDialog(SurveyDialogC::DLG_MeasurePoints, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_MeasurePoints, false)");
    }
    short nIndex = 0;
    SetMapDialog(dynamic_cast<ABL::MapDialogC*>(poMainDlg->GetDialogForId(SurveyDialogC::PAGE_Map, nIndex)));
    // This observer stays attached until the destructor, unlike the position observer, which comes
    // and goes with activation.
    poMainDlg->GetDataEvent().Attach(&m_oDialogObserver);
}

SurveyDialogC* SurveyControllerC::GetSurveyDialog() const
{
    return dynamic_cast<SurveyDialogC*>(GetDialog(SurveyDialogC::DLG_MeasurePoints));
}

long SurveyControllerC::DerivedRecordNumber(const ConfigModelC& oConfig)
{
    // Set 3 in version 2 gives 3 * 100 + 2 = 302. Numbers of different sets stay apart as long as
    // the version is below 100.
    return static_cast<long>(oConfig.GetConfigNumber()) * CONFIG_FACTOR + static_cast<long>(oConfig.GetVersionNumber());
}

void SurveyControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Averaging that found nothing to average is switched off.
    if (lCtrlId == CTL_PointAverage && GetAveragedCount() < 2)
    {
        ClearFunctionKey(GUI::FKEY_SHIFT_F2);
        GUI::AppC::UpdateFunctionKeys();
        // With the mode off, SHIFT F2 does nothing and CheckPointAveraging returns without a
        // notice.
        GetResults()->SetAveragingMode(ABL::PointStoreC::AVG_Off);
    }
    RepMapControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

void SurveyControllerC::OnShiftF2Pressed()
{
    if (GetResults()->GetAveragingMode() != ABL::PointStoreC::AVG_Off)
    {
        OpenPointAveraging();
    }
}

void SurveyControllerC::OpenPointAveraging()
{
    // Made at the first use and reused afterwards.
    if (GetController(CTL_PointAverage) == nullptr && !AddController(CTL_PointAverage, CreatePointAveraging()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_PointAverage, poController)");
        return;
    }
    if (!SetActiveController(CTL_PointAverage, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_PointAverage, true)");
    }
}

// Called with the number of measurements of one point id. In automatic mode three measurements
// open the averaging if the store can start it; in confirm mode the same three end in a notice,
// because that mode works on two.
void SurveyControllerC::CheckPointAveraging(unsigned long ulCount, bool bMore)
{
    const short nMode = GetResults()->GetAveragingMode();
    // Confirming compares exactly two measurements. With three and bMore set, the count is shown
    // and nothing opens; with a single one and bMore false, it ends silently.
    if (nMode == ABL::PointStoreC::AVG_Confirm && ulCount != 2)
    {
        if (bMore)
        {
            GUI::ShowInfoText(CountText(TOK_NeedsTwo, ulCount));
        }
        return;
    }
    if (nMode != ABL::PointStoreC::AVG_Automatic && nMode != ABL::PointStoreC::AVG_Confirm)
    {
        return;
    }
    // The right count alone is not enough: the store has the last word on whether its measurements
    // can be averaged.
    if (!GetResults()->CanStartAveraging())
    {
        if (bMore)
        {
            GUI::ShowInfoText(CountText(TOK_CannotAverage, ulCount));
        }
        return;
    }
    // Both modes go on to open the averaging; they differ in the notice given before it.
    if (nMode == ABL::PointStoreC::AVG_Automatic)
    {
        GUI::ShowInfoText(StringC(0, TOK_AveragingStarts));
    }
    else
    {
        GUI::AppC::ShowMessage(StringC(0, TOK_TwoMeasurements));
    }
    OpenPointAveraging();
}

void SurveyControllerC::Setup()
{
    RepMapControllerC::Setup();
    CreateInfoCtrl();
}

void SurveyControllerC::OnControllerActivated()
{
    // The first activation starts the point ids afresh; later ones go on with them.
    if (ABL::PointStoreC* poStore = GetResults(); !poStore->IsActive())
    {
        // The store's active state marks the first activation; this class does not switch it off
        // again, so returning from a child controller keeps the running ids.
        GetPointIds()->Reset();
        poStore->Activate(true);
    }
    RefPlaneModelC* poModel = GetRefPlaneModel();
    // Checked before the base class is activated: without the model or its positions, the
    // settings, the observer and the map are all left out.
    if (poModel == nullptr || dynamic_cast<ABL::SurveyModelPositionI*>(GetAblSurveyModel()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RepMapControllerC::OnControllerActivated();
    PrepareApplSettings();
    // Deactivation detaches the observer, so each activation attaches it anew. The map update
    // after it catches up on position changes that went unheard in between.
    poModel->GetChangeEvent().Attach(&m_oPositionObserver);
    UpdateMap();
}

void SurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    RepMapControllerC::OnControllerDeactivated(lExitCode);
    m_oPositionObserver.DetachAll();
}

void SurveyControllerC::OnModelChanged(long lEventId, long)
{
    // The comparison of a job point shows its own map meanwhile.
    if (lEventId == RefPlaneModelC::CHG_Position && GetActiveController() == nullptr)
    {
        UpdateMap();
    }
}

// Works in two stages: the offsets are written whenever there is a model, while the target also
// needs the map, the positions and the tracking layer. The first stage therefore still works when
// the map is missing.
void SurveyControllerC::UpdateMap()
{
    RefPlaneModelC* poModel = GetRefPlaneModel();
    auto* poPositions = dynamic_cast<ABL::SurveyModelPositionI*>(GetAblSurveyModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Both values are taken for the measured position (S_Position).
    SetInfoValues(poModel->GetOffsetResult(RefPlaneModelC::Q_Distance, RefPlaneModelC::S_Position),
                  poModel->GetOffsetResult(RefPlaneModelC::Q_HeightDifference, RefPlaneModelC::S_Position));
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr || poPositions == nullptr || m_poTrackLayer == nullptr)
    {
        return;
    }
    // A sight without distance is drawn where it meets the plane; one that meets it nowhere
    // has no target.
    GMP::RefCountPtrC<GMP::Point3DC> spTargetPt(new GMP::Point3DC());
    // A failed conversion removes the old target, which would otherwise stay on the map at a place
    // that no longer holds.
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(poPositions->GetPositionRecord(), *spTargetPt))
    {
        m_poTrackLayer->RemoveTrackingObject(TRACK_Target);
        poMap->Redraw(0);
        return;
    }
    const GMP::RefCountPtrC<GMP::SpatialReferenceC> spMapRef = poMap->GetSpatialReference();
    // Projects only when both sides have a spatial reference and these are different objects. If
    // either has none, the point is drawn with the coordinates it has.
    if (spMapRef && spTargetPt->GetSpatialReference() && spTargetPt->GetSpatialReference().Get() != spMapRef.Get())
    {
        spTargetPt->Project(spMapRef);
    }
    const ABL::TrackLayerC::GeometryPtrT spGeometry(spTargetPt.Get());
    // The update fails while the target is not on the layer yet, and it is added then. The picture
    // is chosen at that moment only: a target that is merely moved keeps its reflector or antenna.
    if (!m_poTrackLayer->UpdateTrackingObject(TRACK_Target, spGeometry))
    {
        const unsigned int unBitmap =
            ABL::SystemStateC::Instance()->IsMeasSysActive(MEAS_SYS_GNSS) ? BMP_Antenna : BMP_Reflector;
        if (!m_poTrackLayer->AddTrackingObject(spGeometry, ABL::MapGraphicsDataC(), TRACK_Target, unBitmap,
                                               GUI::BAP_Centre))
        {
            UTL_ASSERT_TEXT("m_poTrackLayer->AddTrackingObject((GMP::GeometryPtrC)spTargetPt, oMapGraphicsData, "
                            "TRACK_Target, eBmpIndex)");
        }
    }
    poMap->Redraw(0);
}

bool SurveyControllerC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    RefPlaneModelC* poModel = GetRefPlaneModel();
    auto* poPositions = dynamic_cast<ABL::SurveyModelPositionI*>(GetAblSurveyModel());
    if (poModel == nullptr || poPositions == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A null point is refused without a report, since there is no record to attach results to.
    if (oPoint.IsNull())
    {
        return false;
    }
    try
    {
        // Nested in the point's own store: the point and its results are kept together or not at all.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        MeasurePntsResultAccessorC oResults(poModel->GetDatabase());
        oResults.Attach(oPoint);
        WritePlaneResults(oResults, *poModel, *poPositions);
        // Commit comes last, so a database error thrown while attaching or writing skips it and
        // ends in the handler below.
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The point goes with its results: the surveyor is told, the measurement stays for
        // the next store.
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// The event's arguments are ignored; the code is taken from the dialog's handler. Measuring is
// passed in as a call of OnF1Pressed, so a keyed code takes the same path as the key, including a
// derived class's override.
void SurveyControllerC::ShowLastPoint(long, long)
{
    SurveyDialogC* poDialog = GetSurveyDialog();
    ABL::QuickCodeHandlerC* poCodes = poDialog != nullptr ? &poDialog->GetQuickCodeHandler() : nullptr;
    if (poCodes != nullptr)
    {
        poCodes->Dispatch([this]() { OnF1Pressed(); });
    }
}

void SurveyControllerC::OnF4Pressed()
{
    RefPlaneModelC* poModel = GetRefPlaneModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Unlike the averaging, the comparison is made anew at each press: the old controller goes
    // first, and the new one gets the model and the application record as they are now.
    if (GetController(CTL_CalcOffset) != nullptr)
    {
        RemoveController(CTL_CalcOffset);
    }
    if (!AddController(CTL_CalcOffset, new CalcOffsetTabbedControllerC(poModel, GetApplRef())))
    {
        UTL_ASSERT_TEXT("AddController(CTL_CalcOffset, new CalcOffsetTabbedControllerC(GetModel(), GetApplRef()))");
        return;
    }
    if (!SetActiveController(CTL_CalcOffset, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_CalcOffset, true)");
    }
}

// Both ask the sensor build first whether it can be left now.
void SurveyControllerC::OnF5Pressed()
{
    if (!RequestClose(EC_KEY_PLANE))
    {
        UTL_ASSERT_TEXT("Close(REP::EC_KEY_PLANE)");
    }
}

void SurveyControllerC::OnShiftF5Pressed()
{
    ABL::IdGeneratorC* poIds = GetPointIds();
    // When the mode cannot be switched, the caption stays as it is, still matching the sequence in
    // use.
    if (poIds == nullptr || !poIds->SwitchIdMode())
    {
        return;
    }
    SetIdModeKey();
    GUI::AppC::UpdateFunctionKeys();
}

void SurveyControllerC::SetIdModeKey()
{
    if (const ABL::IdGeneratorC* poIds = GetPointIds())
    {
        SetFunctionKey(GUI::FKEY_SHIFT_F5, {ABL::IdGeneratorC::IdModeKeyCaption(poIds->GetIdMode()), 0xFFFF, true, this});
    }
}

void SurveyControllerC::OnShiftF6Pressed()
{
    if (!RequestClose(GUI::EC_KEY_QUIT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_QUIT)");
    }
}

ODM::DbObjectC SurveyControllerC::GetApplRef()
{
    // The record belongs to the point store, so it follows whichever store the derived class
    // returns.
    return GetResults()->GetJobRecord();
}

void SurveyControllerC::SetAveragingKey(bool bEnabled)
{
    const short nMode = GetResults()->GetAveragingMode();
    // Off takes the key away altogether, whereas bEnabled only sets the state of a key that is
    // shown with its caption.
    if (nMode == ABL::PointStoreC::AVG_Off)
    {
        ClearFunctionKey(GUI::FKEY_SHIFT_F2);
        return;
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, nMode == ABL::PointStoreC::AVG_Automatic ? TOK_AvgMean : TOK_AvgConfirm),
                                        0xFFFF, bEnabled, this});
}

// Stores nothing itself: it returns callbacks for the store to run later. Both capture this
// controller, which therefore has to outlive the steps.
ABL::MeasuredStoreC::StepsS SurveyControllerC::PlaneStoreSteps(
    bool bLacking, std::function<void(const ABL::AveragedPointReportC*)> fnStored)
{
    // Something lacking only brings the reference page forward; the steps are returned all the
    // same.
    if (bLacking)
    {
        if (SurveyDialogC* poDialog = GetSurveyDialog())
        {
            poDialog->ShowReferencePage();
        }
    }
    ABL::MeasuredStoreC::StepsS oSteps;
    oSteps.fnRecords = [this](const ODM::DbObjectC& oPoint) { return StorePointResults(oPoint); };
    // The id has moved on: the stored point's distance and coordinates would read as the new
    // point's.
    oSteps.fnStored = [this, fnStored](const ABL::AveragedPointReportC* poAveraging) {
        if (RefPlaneModelC* poModel = GetRefPlaneModel())
        {
            poModel->ClearPosition();
        }
        // The sensor's step is optional, and calling an empty std::function would throw.
        if (fnStored)
        {
            fnStored(poAveraging);
        }
    };
    return oSteps;
}
} // namespace REP
