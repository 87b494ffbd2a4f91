/*
 * Runs the reference line application as a chain of controllers. When one closes,
 * HandleControllerClosed picks the next from the closed id, the exit code and the model's task,
 * whose flags in g_aTasks decide which steps are passed through. Controllers are made when first
 * needed and keep their state until Drop removes them. StartApplication has to build the models
 * and load the stored settings before it enters the chain with CTL_START. A start with a
 * preselected line fills the model first and then enters the chain further on.
 */
#include "REF_RefLineAppl.h"

#include "REF_ConfigModel.h"
#include "REF_DefGridController.h"
#include "REF_DefRefSlopePageController.h"
#include "REF_DefinePointController.h"
#include "REF_DefineLineTabController.h"
#include "REF_DefineQuicklineController.h"
#include "REF_RefLineModel.h"
#include "REF_ReflineLoader.h"
#include "REF_SelectJobController.h"
#include "REF_SelectSegmentController.h"
#include "REF_SelectTaskController.h"
#include "SAO_SaoModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/PolycurveC.h"
#include "GTK_FeatureAccessor.h"
#include "GTK_Model.h"
#include "GTK_ReferenceComboLine.h"
#include "GTK_ReferenceGeometry.h"
#include "GTK_ReferencesListIterator.h"
#include "GUI/ControllerC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
// LoadApplConfig refuses a mode other than these two, and the mode decides which of the two stored
// tasks is taken up.
constexpr long MODE_SURVEY = 0;
constexpr long MODE_STAKE = 1;
// The common texts naming the kind of a started line.
constexpr unsigned long TOK_LINE_ARC = 10615;
constexpr unsigned long TOK_LINE_STRAIGHT = 10616;
constexpr unsigned long TOK_LINE_OTHER = 10617;
constexpr unsigned long TOK_LINE_AREA = 10618;
// The information line of a step of the flow that cannot be shown.
constexpr unsigned long TOK_STEP_NOT_AVAILABLE = 390;

// The flags are independent and each adds or switches steps. Task 9 has all three set and goes
// from the line to its segment, then to the slope, then to the point to stake.
struct TaskRowS
{
    // Set: a point is defined and then staked. Not set: the flow ends in measuring.
    bool bStake;
    bool bSegment;
    bool bSlope;
};
// By task id 1 to 11.
constexpr TaskRowS g_aTasks[] = {{false, false, false}, {true, false, false}, {true, true, false},
                                 {false, false, true},  {false, true, false}, {false, true, true},
                                 {true, false, true},   {true, true, false},  {true, true, true},
                                 {true, false, false},  {false, false, false}};

// Ids start at 1, so task 11 is read from g_aTasks[10]. Ids such as 0 or 12 are reported and give
// null, which the three Is...Task functions turn into false.
const TaskRowS* FindTask(long lTask)
{
    if (lTask < 1 || lTask > static_cast<long>(std::size(g_aTasks)))
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return &g_aTasks[lTask - 1];
}

// The common text of a started line's kind.
unsigned long LineTypeToken(const GMP::PolycurveC& oCurve)
{
    // The count is tested before the geometry type, so an area of one segment is named after that
    // segment. A curve without segments falls through to the text for other lines.
    if (oCurve.GetSegmentCount() == 1)
    {
        return oCurve.GetSegment(0)->GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment ? TOK_LINE_ARC
                                                                                                     : TOK_LINE_STRAIGHT;
    }
    const auto eType = oCurve.GetGeometryType();
    if (oCurve.GetSegmentCount() > 1 &&
        (eType == GMP::GeometryBaseC::GT_Area2D || eType == GMP::GeometryBaseC::GT_Area3D))
    {
        return TOK_LINE_AREA;
    }
    return TOK_LINE_OTHER;
}

struct PreselectedStartS
{
    long lTask;
    long lFirstController;
};

// The task and first controller a preselected task code names; the model's task for 58
// and 59 (lTask 0).
bool FindPreselectedStart(char cCode, PreselectedStartS& oStart)
{
    // The codes are consecutive characters, from ':' (58) to '?' (63). For another code the caller
    // reports it and starts no controller.
    switch (cCode)
    {
    case ':':
    case ';':
        oStart = {0, RefLineApplC::CTL_SELECT_TASK};
        return true;
    // From here on the code fixes the task as well. The line is already known, so these starts
    // enter the flow behind the line selection.
    case '<':
        oStart = {ConfigModelC::TSK_STAKE_TO_LINE, RefLineApplC::CTL_DEFINE_POINT};
        return true;
    case '=':
        oStart = {ConfigModelC::TSK_STAKE_LINE_SLOPE, RefLineApplC::CTL_DEFINE_SLOPE};
        return true;
    case '>':
        oStart = {ConfigModelC::TSK_MEAS_TO_LINE, RefLineApplC::CTL_MEASURE_LINE};
        return true;
    case '?':
        oStart = {ConfigModelC::TSK_MEAS_LINE_SLOPE, RefLineApplC::CTL_DEFINE_SLOPE};
        return true;
    default:
        return false;
    }
}
} // namespace

RefLineApplC::RefLineApplC()
{
    AddActivateListener(new ABL::LockActiveMeasSysC());
    GetNotifier().Attach(&m_oFrameworkCommand);
}

// The framework's notifications are cut off first, so that none arrives while the controllers it
// would look up are being deleted.
RefLineApplC::~RefLineApplC()
{
    // The controllers go before the models they were given.
    m_oFrameworkCommand.DetachAll();
    DeleteControllers();
    // Gives back the reference taken in StartApplication; the pointer is null when no survey model
    // was made.
    if (m_poSurveyModel != nullptr)
    {
        m_poSurveyModel->Release();
        m_poSurveyModel = nullptr;
    }
}

bool RefLineApplC::IsStakeTask(long lTask)
{
    const TaskRowS* poRow = FindTask(lTask);
    return poRow != nullptr && poRow->bStake;
}

bool RefLineApplC::IsSegmentTask(long lTask)
{
    const TaskRowS* poRow = FindTask(lTask);
    return poRow != nullptr && poRow->bSegment;
}

bool RefLineApplC::IsSlopeTask(long lTask)
{
    const TaskRowS* poRow = FindTask(lTask);
    return poRow != nullptr && poRow->bSlope;
}

// The order matters: the model must be set before GetRefLineModel can be used by later steps, and
// the mode must be set before LoadApplConfig picks the task by it.
void RefLineApplC::StartApplication(bool bStake)
{
    m_poConfigModel = CreateConfigModel();
    auto* poRefLineModel = new RefLineModelC(m_poConfigModel);
    if (!SetModel(poRefLineModel))
    {
        UTL_ASSERT_TEXT("SetModel(poRefLineModel)");
    }
    SAO::SaoModelC* poSaoModel = poRefLineModel->GetSaoModel();
    // Without this model the start ends here and no controller is shown.
    if (poSaoModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poSurveyModel = CreateSurveyModel(poRefLineModel);
    if (m_poSurveyModel != nullptr)
    {
        // The application's own reference, which keeps the survey model alive until the destructor
        // releases it.
        m_poSurveyModel->AddRef();
        poSaoModel->SetSurveyModel(dynamic_cast<ABL::SurveyModelC*>(m_poSurveyModel));
    }
    poRefLineModel->SetApplMode(bStake ? MODE_STAKE : MODE_SURVEY);
    // Settings that cannot be loaded are reported, but the application starts all the same.
    if (!LoadApplConfig())
    {
        UTL_ASSERT_TEXT("LoadApplConfig()");
    }
    // CTL_START is an id for which CreateController makes nothing; it lets the start go through
    // the same switch as the later steps.
    HandleControllerClosed(CTL_START, GUI::EC_KEY_CONT);
}

// Saves the settings first, whether or not a line is in use, and then writes the last chainage and
// offset into the line's own record, so that they stay with that line in the job.
void RefLineApplC::StoreLastStation()
{
    RefLineModelC* poModel = GetRefLineModel();
    SAO::SaoModelC* poSaoModel = poModel == nullptr ? nullptr : poModel->GetSaoModel();
    if (poSaoModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poSaoModel->SaveSettings();
    if (ODM::DbTransactionC::Current() != nullptr)
    {
        UTL_ASSERT_TEXT("!ODM::DbTransactionC::Current()");
    }
    const ODM::DbObjectC oFeature = poSaoModel->GetLineFeature();
    // Without a line there is no record to write to, which is not an error.
    if (oFeature.IsNull())
    {
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        GTK::GtkFeatureAccessorC oRecord(oFeature.GetDatabase());
        oRecord.Attach(oFeature);
        oRecord.SetLastChainage(poSaoModel->GetLastChainage());
        oRecord.SetLastOffset(poSaoModel->GetLastOffset());
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
}

void RefLineApplC::OnFrameworkCommand(long lCommand, long)
{
    // Changed data is handled like a return to the application, since a line may have been keyed
    // in meanwhile.
    if (lCommand == CMD_DataChanged)
    {
        OnApplicationActivated();
    }
}

void RefLineApplC::OnApplicationActivated()
{
    // The cast gives null when the line selection has not been made or was dropped, and then there
    // is nothing to update.
    if (auto* poLineController = dynamic_cast<DefineLineTabControllerC*>(GetController(CTL_SELECT_LINE)))
    {
        poLineController->SelectNewKeyedInLine();
    }
}

void RefLineApplC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    HandleControllerClosed(lCtrlId, lExitCode);
}

GUI::ControllerC* RefLineApplC::CreateSelectTaskController()
{
    return new SelectTaskControllerC(this, GetRefLineModel(), TEXT_MODULE);
}

GUI::ControllerC* RefLineApplC::CreateSelectJobController()
{
    return new SelectJobControllerC(this, GetRefLineModel(), TEXT_MODULE);
}

bool RefLineApplC::CreateController(long lControllerId)
{
    // An existing controller is used again as it stands; whoever needs a fresh one must call Drop
    // first.
    if (GetController(lControllerId) != nullptr)
    {
        return true;
    }
    GUI::ControllerC* poController = nullptr;
    switch (lControllerId)
    {
    case CTL_SELECT_TASK:
        poController = CreateSelectTaskController();
        break;
    case CTL_SELECT_JOB:
        poController = CreateSelectJobController();
        break;
    // Both ids get a stakeout controller, but each is registered under its own id, so the two are
    // separate objects and are dropped separately.
    case CTL_STAKE_LINE:
    case CTL_STAKE_GRID:
        poController = CreateStakeoutController();
        break;
    case CTL_MEASURE_LINE:
        poController = CreateSurveyController();
        break;
    case CTL_SELECT_LINE:
        poController = new DefineLineTabControllerC(this, GetRefLineModel());
        break;
    case CTL_DEFINE_SLOPE:
        poController = new DefRefSlopePageControllerC(this, GetRefLineModel());
        break;
    case CTL_SELECT_SEGMENT:
        poController = new SelectSegmentControllerC(this, GetRefLineModel());
        break;
    case CTL_DEFINE_QUICKLINE:
        poController = new DefineQuicklineControllerC(this, GetRefLineModel());
        break;
    case CTL_DEFINE_POINT:
        poController = new DefinePointControllerC(this, GetRefLineModel());
        break;
    case CTL_DEFINE_GRID:
        poController = new DefGridControllerC(this, GetRefLineModel());
        break;
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The creating functions may give null; Next then tells the user that the step is not
    // available.
    if (poController == nullptr)
    {
        return false;
    }
    const bool bSuccess = AddController(lControllerId, poController, false);
    if (!bSuccess)
    {
        UTL_ASSERT_TEXT("bSuccess");
    }
    return bSuccess;
}

// The result says whether the controller exists. An activation that fails is reported here and
// still gives true, so Next falls back only when the controller could not be made or added.
bool RefLineApplC::RunController(long lControllerId, bool bStart)
{
    if (!CreateController(lControllerId))
    {
        return false;
    }
    if (!SetActiveController(lControllerId, bStart))
    {
        UTL_ASSERT_TEXT("SetActiveController(lControllerId, bStart)");
    }
    return true;
}

// Takes the flow to the next step. The assertion text comes from the caller so that the report
// names the step that failed.
void RefLineApplC::Next(long lControllerId, const char* pszAssertion, long lClosedId)
{
    if (RunController(lControllerId, true))
    {
        return;
    }
    UTL_ASSERT_TEXT(pszAssertion);
    // The flow stays where it was, and the surveyor is told why.
    if (GetController(lClosedId) != nullptr)
    {
        SetActiveController(lClosedId, true);
    }
    GUI::ShowInfoMessage(TEXT_MODULE, TOK_STEP_NOT_AVAILABLE);
}

void RefLineApplC::Drop(long lControllerId)
{
    // An id without a controller is accepted, so callers can drop both stakeout controllers
    // without knowing which of them the task used.
    if (GetController(lControllerId) != nullptr)
    {
        RemoveController(lControllerId);
    }
}

// The common end of the preparing steps: a stake task still needs its point, the others can
// measure at once.
void RefLineApplC::NextStakePointOrMeasure(long lTask, long lClosedId)
{
    if (IsStakeTask(lTask))
    {
        Next(CTL_DEFINE_POINT, "RunController(CTL_DEFINE_POINT)", lClosedId);
    }
    else
    {
        Next(CTL_MEASURE_LINE, "RunController(CTL_MEASURE_LINE)", lClosedId);
    }
}

// Finds the step before the point or the measurement by testing the latest possible step first.
// For task 6, with segment and slope, this gives the slope page, and going back from there leads
// to the segment. The caller names its own quickline task because staking and measuring have
// different ones.
void RefLineApplC::NextBackByTask(long lTask, long lQuicklineTask, long lClosedId)
{
    if (IsSlopeTask(lTask))
    {
        Next(CTL_DEFINE_SLOPE, "RunController(CTL_DEFINE_SLOPE)", lClosedId);
    }
    else if (IsSegmentTask(lTask))
    {
        Next(CTL_SELECT_SEGMENT, "RunController(CTL_SELECT_SEGMENT)", lClosedId);
    }
    else if (lTask == lQuicklineTask)
    {
        Next(CTL_DEFINE_QUICKLINE, "RunController(CTL_DEFINE_QUICKLINE)", lClosedId);
    }
    else
    {
        Next(CTL_SELECT_LINE, "RunController(CTL_SELECT_LINE)", lClosedId);
    }
}

void RefLineApplC::HandleControllerClosed(long lCtrlId, long lExitCode)
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Quitting is handled before the switch, so the cases below never see this exit code.
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        if (!Close(lExitCode))
        {
            UTL_ASSERT_TEXT("Close(lExitCode)");
        }
        return;
    }
    // Set before the next controller is run, so that it can tell whether it was reached forwards
    // or backwards.
    poModel->SetMovingForward(lExitCode == GUI::EC_KEY_CONT);
    const char cTaskCode = ABL::SystemStateC::Instance()->GetPreselectedTaskCode();
    const long lTask = poModel->GetTask();
    // Another exit code leaves both flags false. Cases that test bCont and bBack then do nothing,
    // cases that test only bBack go forward, and the grid definition, which tests only bCont, goes
    // back.
    const bool bCont = lExitCode == GUI::EC_KEY_CONT;
    const bool bBack = lExitCode == GUI::EC_KEY_ESC;
    switch (lCtrlId)
    {
    case CTL_START:
        // A code of 0 means that nothing was preselected, and the flow begins with the job.
        if (cTaskCode == 0)
        {
            if (!RunController(CTL_SELECT_JOB, false))
            {
                UTL_ASSERT_TEXT("RunController(CTL_SELECT_JOB, false)");
            }
        }
        else
        {
            StartPreselected(cTaskCode);
        }
        break;
    case CTL_SELECT_TASK:
        if (bCont)
        {
            // The two quickline tasks make their line from points and therefore skip the choice of
            // a stored line.
            const bool bQuickline = lTask == ConfigModelC::TSK_STAKE_QUICKLINE || lTask == ConfigModelC::TSK_MEAS_QUICKLINE;
            Next(bQuickline ? CTL_DEFINE_QUICKLINE : CTL_SELECT_LINE,
                 bQuickline ? "RunController(CTL_DEFINE_QUICKLINE)" : "RunController(CTL_SELECT_LINE)", lCtrlId);
        }
        else if (bBack)
        {
            // Made afresh for the next job.
            Drop(CTL_MEASURE_LINE);
            Drop(CTL_STAKE_LINE);
            Drop(CTL_STAKE_GRID);
            Next(CTL_SELECT_JOB, "RunController(CTL_SELECT_JOB)", lCtrlId);
        }
        break;
    // This is the first step, so going back from it closes the application.
    case CTL_SELECT_JOB:
        if (bCont)
        {
            Next(CTL_SELECT_TASK, "RunController(CTL_SELECT_TASK)", lCtrlId);
        }
        else if (bBack && !Close(GUI::EC_KEY_ESC))
        {
            UTL_ASSERT_TEXT("Close(EC_KEY_ESC)");
        }
        break;
    case CTL_SELECT_LINE:
        if (bCont)
        {
            // The segment is tested before the slope: a task with both needs its segment first,
            // and the segment's case then leads on to the slope.
            if (IsSegmentTask(lTask))
            {
                Next(CTL_SELECT_SEGMENT, "RunController(CTL_SELECT_SEGMENT)", lCtrlId);
            }
            else if (IsSlopeTask(lTask))
            {
                Next(CTL_DEFINE_SLOPE, "RunController(CTL_DEFINE_SLOPE)", lCtrlId);
            }
            else
            {
                NextStakePointOrMeasure(lTask, lCtrlId);
            }
        }
        else if (bBack)
        {
            // Dropped only on the way back to the tasks. Going forward keeps it, so a return from
            // a later step finds the same selection.
            Drop(CTL_SELECT_LINE);
            Next(CTL_SELECT_TASK, "RunController(CTL_SELECT_TASK)", lCtrlId);
        }
        break;
    case CTL_DEFINE_QUICKLINE:
        if (bCont)
        {
            NextStakePointOrMeasure(lTask, lCtrlId);
        }
        else if (bBack)
        {
            Drop(CTL_DEFINE_QUICKLINE);
            Next(CTL_SELECT_TASK, "RunController(CTL_SELECT_TASK)", lCtrlId);
        }
        break;
    case CTL_SELECT_SEGMENT:
        if (bBack)
        {
            Next(CTL_SELECT_LINE, "RunController(CTL_SELECT_LINE)", lCtrlId);
        }
        else if (IsSlopeTask(lTask))
        {
            Next(CTL_DEFINE_SLOPE, "RunController(CTL_DEFINE_SLOPE)", lCtrlId);
        }
        else if (lTask == ConfigModelC::TSK_GRIDSTAKE_LINE)
        {
            Next(CTL_DEFINE_GRID, "RunController(CTL_DEFINE_GRID)", lCtrlId);
        }
        else
        {
            NextStakePointOrMeasure(lTask, lCtrlId);
        }
        break;
    case CTL_DEFINE_SLOPE:
        // Goes back to the step the slope was reached from, which is the segment for a segment
        // task and the line for the others.
        if (bBack)
        {
            Next(IsSegmentTask(lTask) ? CTL_SELECT_SEGMENT : CTL_SELECT_LINE,
                 IsSegmentTask(lTask) ? "RunController(CTL_SELECT_SEGMENT)" : "RunController(CTL_SELECT_LINE)", lCtrlId);
        }
        else
        {
            NextStakePointOrMeasure(lTask, lCtrlId);
        }
        break;
    case CTL_DEFINE_POINT:
        if (bBack)
        {
            NextBackByTask(lTask, ConfigModelC::TSK_STAKE_QUICKLINE, lCtrlId);
        }
        else
        {
            Next(CTL_STAKE_LINE, "RunController(CTL_STAKE_LINE)", lCtrlId);
        }
        break;
    case CTL_STAKE_LINE:
        // Staking returns to the point definition however it was closed, and dropping it gives the
        // next point a newly made controller.
        Drop(CTL_STAKE_LINE);
        Next(CTL_DEFINE_POINT, "RunController(CTL_DEFINE_POINT)", lCtrlId);
        break;
    case CTL_MEASURE_LINE:
        if (bBack)
        {
            Drop(CTL_MEASURE_LINE);
            NextBackByTask(lTask, ConfigModelC::TSK_MEAS_QUICKLINE, lCtrlId);
        }
        else
        {
            // Measuring has no step after it, so an exit other than back is reported and the same
            // controller is run again.
            UTL_ASSERT_TEXT("false");
            Next(CTL_MEASURE_LINE, "RunController(CTL_MEASURE_LINE)", lCtrlId);
        }
        break;
    case CTL_DEFINE_GRID:
        if (bCont)
        {
            Next(CTL_STAKE_GRID, "RunController(CTL_STAKE_GRID)", lCtrlId);
        }
        else
        {
            Next(CTL_SELECT_SEGMENT, "RunController(CTL_SELECT_SEGMENT)", lCtrlId);
        }
        break;
    case CTL_STAKE_GRID:
        // As with the line, each grid to stake starts with a new controller.
        Drop(CTL_STAKE_GRID);
        Next(CTL_DEFINE_GRID, "RunController(CTL_DEFINE_GRID)", lCtrlId);
        break;
    default:
        // An unknown id offers no next step, so the application is closed.
        UTL_ASSERT_TEXT("false");
        Close(lExitCode);
        break;
    }
}

void RefLineApplC::StartPreselected(char cTaskCode)
{
    PreselectedStartS oStart{};
    if (!FindPreselectedStart(cTaskCode, oStart))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RefLineModelC* poModel = GetRefLineModel();
    // A 0 in the table stands for the task already in the model, which LoadApplConfig took from
    // the stored settings or the defaults.
    const long lTask = oStart.lTask == 0 ? poModel->GetTask() : oStart.lTask;
    try
    {
        // On false no controller is run.
        if (!FillPreselectedLine(lTask))
        {
            return;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The application is closed before the error is reported, and no controller has been
        // started by then.
        Close(GUI::EC_KEY_ESC);
        ABL::ReportDbError(oError, true);
        return;
    }
    if (!RunController(oStart.lFirstController, false))
    {
        UTL_ASSERT_TEXT("RunController(eNextController, false)");
    }
}

// The started line into the model: false when the start cannot go on (the application
// closed where the line was unusable).
bool RefLineApplC::FillPreselectedLine(long lTask)
{
    const std::vector<ABL::PreselectedObjectS> vObjects = ABL::SystemStateC::Instance()->GetPreselectedObjects();
    const ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    // Exactly one preselected object is accepted; with none or several the job stays null and the
    // start ends at the test of the curve below.
    ODM::DbDatabaseC* poJob = vObjects.size() == 1 ? vObjects[0].poJob : nullptr;
    const bool bAccepted = poJob != nullptr && (poInfo->IsJobOfKind(poJob, ABL::AppSystemInfoC::JM_DataJob) ||
                                                poInfo->IsJobOfKind(poJob, ABL::AppSystemInfoC::JM_MeasJob));
    ODM::DbFeatureC oFeature;
    const unsigned long ulFeatureId = bAccepted ? vObjects[0].ulUniqueId : 0;
    bool bFound = false;
    // The block ends the transaction as soon as the feature is loaded. It only reads, so there is
    // no commit, and oFeature is declared outside to outlive it.
    if (bAccepted)
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        bFound = poJob->LoadFeature(ODM::DbObjectC(poJob, ODM::OK_Feature, ulFeatureId), oFeature);
    }
    // Holds the shape for as long as poCurve points into it. A refused job, a feature not found
    // and a shape that is no polycurve all end in a null poCurve and close the application.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = bFound ? oFeature.GetShape() : nullptr;
    const auto* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
    if (poCurve == nullptr)
    {
        Close(GUI::EC_KEY_ESC);
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const StringC strFeatureId = oFeature.GetName();
    const StringC strLineType(0, LineTypeToken(*poCurve));
    const double dLength = ReflineLoaderC::GetLineLength(*poJob, oFeature, *poCurve);
    RefLineModelC* poModel = GetRefLineModel();
    ConfigModelC* poConfigModel = poModel->GetConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The configuration controller loads the stored settings into the model.
    GUI::ControllerC oParent;
    // The controller is needed only for this loading, so it is deleted at once and gets a
    // temporary parent.
    delete CreateConfigController(&oParent, poConfigModel->GetModelBase(), 0);
    ABL::JobHelperC* poJobHelper = poModel->GetJobHelper();
    if (poJobHelper == nullptr || !poJobHelper->Open(ABL::JobHelperC::JUT_DataJob) ||
        poJobHelper->GetDatabase() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GTK::GtkModelC* poGtkModel = poModel->GetGtkModel();
    // The database and the line name are set before the combo line below is built on this model.
    poGtkModel->SetDatabase(poJobHelper->GetDatabase());
    poGtkModel->m_strLineName = strFeatureId;
    {
        GTK::GtkReferenceComboLineC oComboLine(poGtkModel, true);
        // The combo line's list names the reference: the started line is its row.
        if (poGtkModel->m_poReferencesListIter != nullptr)
        {
            poGtkModel->m_poReferencesListIter->SearchName(strFeatureId, false);
        }
        // Made while the combo line still exists, because its list has just been placed on the
        // line. A failure is reported and the start goes on.
        if (!poGtkModel->CreateReferenceGeometry())
        {
            UTL_ASSERT_TEXT("pGtkModel->CreateReferenceGeometry()");
        }
    }
    // Without a reference the chainage of the line starts at 0.
    const double dStartChainage =
        poGtkModel->m_poReference == nullptr ? 0.0 : poGtkModel->m_poReference->GetStartChainage();
    // The task is kept in both models and has to be set in both, as LoadApplConfig does too.
    poModel->SetTask(lTask);
    poConfigModel->SetTask(lTask);
    // Filling this table does the work: each SetItemVal runs as its row is built, and the loop
    // afterwards only reports the rows that failed. The values put the user at the start of the
    // unreversed line, in segment 1. With a start chainage of 250.0 the distance along the line is
    // 0.0 and the defined chainage 250.0.
    struct
    {
        bool bSet;
        const char* pszAssertion;
    } aItems[] = {
        {poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulFeatureId)),
         "pRefLineModel->SetItemVal(pRefLineModel->MI_LINE_INDEX, ulFeatureId)"},
        {poModel->SetItemVal(RefLineModelC::MI_LINE_NAME, strFeatureId),
         "pRefLineModel->SetItemVal(pRefLineModel->MI_LINE_NAME, strFeatureId)"},
        {poModel->SetItemVal(RefLineModelC::MI_LINE_TYPE, strLineType),
         "pRefLineModel->SetItemVal(pRefLineModel->MI_LINE_TYPE, strLineType)"},
        {poModel->SetItemVal(RefLineModelC::MI_LINE_LENGTH, dLength),
         "pRefLineModel->SetItemVal(pRefLineModel->MI_LINE_LENGTH, dLength)"},
        {poModel->SetItemVal(RefLineModelC::MI_REVERSE_LINE, false),
         "pRefLineModel->SetItemVal(pRefLineModel->MI_REVERSE_LINE, false)"},
        {poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 1L),
         "pRefLineModel->SetItemVal(pRefLineModel->MI_SEGMENT_INDEX, 1)"},
        {poModel->SetItemVal(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE, 0.0),
         "pRefLineModel->SetItemVal(pRefLineModel->MI_DEFINED_DIST_ALONG_LINE, 0.0)"},
        {poModel->SetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, dStartChainage),
         "pRefLineModel->SetItemVal(pRefLineModel->MI_LINE_START_CHAINAGE, dStartChainage)"},
        {poModel->SetItemVal(RefLineModelC::MI_DEFINED_CHAINAGE, dStartChainage),
         "pRefLineModel->SetItemVal(pRefLineModel->MI_DEFINED_CHAINAGE, dStartChainage)"},
    };
    for (const auto& oItem : aItems)
    {
        if (!oItem.bSet)
        {
            UTL_ASSERT_TEXT(oItem.pszAssertion);
        }
    }
    return true;
}

bool RefLineApplC::LoadApplConfig()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || poModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const long lMode = poModel->GetApplMode();
    if (lMode != MODE_SURVEY && lMode != MODE_STAKE)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The values are read one after another without names, so the order here must match the order
    // in which StoreApplConfig writes them.
    ConfigSetArchiveC oArchive(TEXT_MODULE, APPL_ARCHIVE);
    // These two tasks stand when there is no archive to read, as at a first start.
    short sSurveyTask = ConfigModelC::TSK_MEAS_TO_LINE;
    short sStakeTask = ConfigModelC::TSK_STAKE_TO_LINE;
    if (oArchive.IsOpen() && oArchive.ReadShort(sSurveyTask) && oArchive.ReadShort(sStakeTask))
    {
        bool bUse = false;
        double dIncrement = 0.0;
        short sAction = 0;
        bool bDifferent = false;
        double dCurveIncrement = 0.0;
        double dRadiusLimit = 0.0;
        // The settings are taken over only when all six can be read, so a shortened archive does
        // not leave a mixture in the model. The two tasks read before them are used in either
        // case.
        if (oArchive.ReadBool(bUse) && oArchive.ReadDouble(dIncrement) && oArchive.ReadShort(sAction) &&
            oArchive.ReadBool(bDifferent) && oArchive.ReadDouble(dCurveIncrement) && oArchive.ReadDouble(dRadiusLimit))
        {
            poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, bUse);
            poModel->SetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, sAction);
            poModel->SetItemVal(RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, bDifferent);
            // A stored 0 is no increment: the model keeps its own.
            for (const auto& [lId, dValue] : {std::pair{long(RefLineModelC::MI_INCREMENT_VALUE), dIncrement},
                                              std::pair{long(RefLineModelC::MI_CURVE_INCREMENT_VALUE), dCurveIncrement},
                                              std::pair{long(RefLineModelC::MI_RADIUS_LIMIT), dRadiusLimit}})
            {
                // A negative value is passed over in the same way.
                if (dValue > 0.0)
                {
                    poModel->SetItemVal(lId, dValue);
                }
            }
        }
    }
    const short sTask = lMode == MODE_SURVEY ? sSurveyTask : sStakeTask;
    // The task of the mode not running is kept only to be written back. If 1 is stored for survey
    // and 2 for stake, a survey run that changes its task to 4 stores 4 and 2.
    m_eOtherModeTask = lMode == MODE_SURVEY ? sStakeTask : sSurveyTask;
    poModel->SetTask(sTask);
    poModel->GetConfigModel()->SetTask(sTask);
    return true;
}

bool RefLineApplC::StoreApplConfig()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive(TEXT_MODULE, APPL_ARCHIVE, ConfigSetArchiveC::MODE_Write);
    if (!oArchive.IsOpen())
    {
        // An archive that cannot be opened gives false without an assertion.
        return false;
    }
    oArchive.SetVersionNumber(APPL_ARCHIVE_VERSION);
    const auto sTask = static_cast<short>(poModel->GetTask());
    // The mode decides in which of the two task places the current task is written.
    const bool bSurvey = poModel->GetApplMode() == MODE_SURVEY;
    bool bUse = false;
    double dIncrement = 0.0;
    short sAction = 0;
    bool bDifferent = false;
    double dCurveIncrement = 0.0;
    double dRadiusLimit = 0.0;
    poModel->GetItemVal(RefLineModelC::MI_USE_INCREMENTS, bUse);
    poModel->GetItemVal(RefLineModelC::MI_INCREMENT_VALUE, dIncrement);
    poModel->GetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, sAction);
    poModel->GetItemVal(RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, bDifferent);
    poModel->GetItemVal(RefLineModelC::MI_CURVE_INCREMENT_VALUE, dCurveIncrement);
    poModel->GetItemVal(RefLineModelC::MI_RADIUS_LIMIT, dRadiusLimit);
    // The survey task is written first and the stake task second, whatever the mode. The chain
    // stops at the first write that fails, so Store is called only for a complete set of values.
    return oArchive.WriteShort(bSurvey ? sTask : m_eOtherModeTask) &&
           oArchive.WriteShort(bSurvey ? m_eOtherModeTask : sTask) && oArchive.WriteBool(bUse) &&
           oArchive.WriteDouble(dIncrement) && oArchive.WriteShort(sAction) && oArchive.WriteBool(bDifferent) &&
           oArchive.WriteDouble(dCurveIncrement) && oArchive.WriteDouble(dRadiusLimit) && oArchive.Store();
}
} // namespace REF
