/*
 * Lets the user choose the measurement job and the optional road, data and DTM jobs, activates
 * them and remembers the choice. The controller fills the model from the stored set before it
 * creates the dialog; UpdateCtrls carries the flags to the check boxes and StoreCtrls carries them
 * back. Continue runs ActivateSelectedJobs, and the choice is stored and the page closed once that
 * succeeds. The road job's name and device are kept in the active configuration's JobConfigI, not
 * in the model. WriteJobSelection also copies the three use flags to JobSelectionInfoC, from which
 * a start with a preselected task takes them.
 */
#include "CV_GeneralRoutines.h"
#include "CV_JobSelection.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_JobComboBox.h"
#include "CV_JobComboLine.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadJobConfig.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long HELP_JOB_SELECTION = 477;
// Also the number under which this page looks up its own texts, whichever application is running:
// tunnel and rail take their labels and errors from here too.
constexpr long APPL_Road = ODM::DbApplicationC::AT_Corvane;
constexpr long APPL_Tunnel = 10130;
constexpr long APPL_Rail = 12050;
constexpr unsigned short CHECKBOX_WIDTH = 320;
// A job line under the check box that switches it.
constexpr unsigned short JOB_LINE_INDENTATION = 28;

// Looked up under APPL_Road. TOK_PATH_NOT_VALID and the two TOK_KEPT_ texts take one argument,
// filled in by InsertTextArguments.
enum TextTokE : unsigned long
{
    TOK_PATH_NOT_VALID = 308,
    TOK_JOB_ERROR = 320,
    TOK_MEASJOB = 309,
    TOK_DATAJOB = 310,
    TOK_ROADJOB = 311,
    TOK_DTMJOB = 312,
    TOK_MEASJOB_LABEL = 271,
    TOK_DTMJOB_LABEL = 272,
    TOK_USE_DTMJOB = 564,
    TOK_USE_CONTROLJOB = 565,
    TOK_DATAJOB_LABEL = 653,
    TOK_USE_ROADJOB = 948,
    TOK_USE_DATAJOB = 949,
    TOK_STAKE_INVALID = 950,
    TOK_CHECK_INVALID = 951,
    TOK_SELECTION_INVALID = 465,
    TOK_USE_RAILJOB = 1110,
    TOK_KEPT_ROADJOB_GONE = 1160,
    TOK_KEPT_ROADJOB_DAMAGED = 1161
};
constexpr long MSG_JOB_SELECTION = 6752;
constexpr long BOX_KIND = 0;

// A job whose file is there but cannot be read: the job lists show it as damaged.
bool IsListedAsDamaged(const StringC& strName)
{
    const ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    // The caller knows a name but no device, so the road jobs of every available device are
    // searched.
    for (const unsigned long ulDevice : poFramework->GetAvailableDevices())
    {
        for (const ODM::JobInfoC& oJob : poFramework->ListJobs(ulDevice, RoadJobConfigC::ROAD_JOB_SUB_KIND))
        {
            // The comparison ignores case, so "Road1" finds "ROAD1". An intact job of the same
            // name does not end the search; a damaged one on a later device still counts.
            if (oJob.IsDamaged() && oJob.GetJobName().CompareNoCase(strName) == 0)
            {
                return true;
            }
        }
    }
    return false;
}

// Can be null. CheckRoadJobRules and OpenRoadJob use the result untested because
// ActivateSelectedJobs has tested it before calling them.
ConfigI* ActiveConfig()
{
    return ConfigContainerC::Instance()->GetActiveConfig();
}

// Selects between the two sets of rules in CheckRoadJobRules, and decides whether the rail
// application gets a check box for its road job.
bool IsCheck()
{
    return ConfigContainerC::Instance()->IsCheckSetoutActive();
}

// Where there is no box the user cannot switch the road job off: MI_bUseAlignJob keeps its default
// of true, the job line is not indented and the stored flag is not read. AddCtrls and
// LoadCfgSetData must therefore both ask this same function.
bool HasRoadJobBox(long lApplType)
{
    return lApplType == APPL_Road || (lApplType == APPL_Rail && IsCheck());
}

void ShowError(const StringC& strText)
{
    GUI::MessageDialogC oBox(BOX_KIND);
    oBox.SetMessageId(BOX_KIND, MSG_JOB_SELECTION);
    oBox.SetText(strText);
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
}

void ShowError(unsigned long ulTok)
{
    ShowError(StringC(APPL_Road, ulTok));
}

void ShowNotValid(const StringC& strWhat)
{
    ShowError(InsertTextArguments(StringC(APPL_Road, TOK_PATH_NOT_VALID), {strWhat}));
}

// A job that could not be activated: the framework's error of the kind when it reports
// one, else the line's job is not valid.
void ShowNotActivated(long lKind, const StringC& strWhat)
{
    // The framework's error state goes first; its message is general and does not name the job, so
    // strWhat is used only when the state is 0.
    if (ABL::AppSystemInfoC::Instance()->GetJobErrorState(lKind) != 0)
    {
        ShowError(TOK_JOB_ERROR);
        return;
    }
    ShowNotValid(strWhat);
}

// Takes over poBox: it goes to the line or, when the line refuses it, is deleted here, so the
// caller must not use it afterwards. The line is returned in both cases, which is why code that
// fetches the box from a line has to test for null.
GUI::ComboLineCtrlC* NewFrameworkJobLine(long lId, unsigned long ulLabelTok, ABL::JobComboBoxC* poBox)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, lId);
    if (!poLine->SetInputCtrl(poBox, GUI::ComboLineCtrlC::IC_ComboBoxDyn))
    {
        delete poBox;
    }
    poLine->SetLabel(APPL_Road, ulLabelTok);
    poLine->SetLabel(StringC(APPL_Road, ulLabelTok));
    return poLine;
}

// One archive record: name, device, then the flags data, DTM and road job; each flag is
// mirrored into the job-selection information as it is written.
bool WriteJobSelection(long lApplType, const JobConfigI& oJobConfig, bool bData, bool bDTM, bool bRoad)
{
    // The order of the writes is the file format: LoadCfgSetData reads the same sequence. A change
    // of order or type here needs the same change there and a new CFG_SET_VERSION, since a set of
    // another version is ignored on loading.
    ConfigSetArchiveC oArchive(lApplType, JobSelectionControllerC::CFG_SET_JobSelection, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(JobSelectionControllerC::CFG_SET_VERSION);
    JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    oArchive.WriteString(oJobConfig.GetJobInfo().GetJobName());
    // Stored in 16 bits; LoadCfgSetData undoes the sign, so device numbers up to 65535 survive the
    // round trip.
    oArchive.WriteShort(static_cast<short>(oJobConfig.GetDevice()));
    oArchive.WriteBool(bData);
    poInfo->SetUseDataJob(bData);
    oArchive.WriteBool(bDTM);
    poInfo->SetUseDTMJob(bDTM);
    // The road flag stays last because loading leaves it unread for applications without a
    // road-job box, and nothing after it may depend on its having been read.
    oArchive.WriteBool(bRoad);
    poInfo->SetUseAlignJob(bRoad);
    // The job-selection information already holds the new flags at this point, even if storing
    // fails.
    return oArchive.Store();
}
} // namespace

JobSelectionModelC::JobSelectionModelC()
{
    // Relies on the item ids running without a gap from 1 to 5. An item added after
    // MI_bCheckIsDataJobLocked would stay undeclared unless the end of this loop moves with it.
    for (long lId = MI_bUseAlignJob; lId <= MI_bCheckIsDataJobLocked; ++lId)
    {
        DeclareItem(lId, VT_Boolean);
    }
    SetDefaults();
}

// Without a stored set the page starts with the road job alone in use. The two lock flags are off
// here and are set by the controller from its constructor arguments.
void JobSelectionModelC::SetDefaults()
{
    SetItemVal(MI_bUseAlignJob, true);
    SetItemVal(MI_bUseDataJob, false);
    SetItemVal(MI_bUseDTMJob, false);
    SetItemVal(MI_bCheckIsMeasJobLocked, false);
    SetItemVal(MI_bCheckIsDataJobLocked, false);
}

// An item that cannot be read gives the same answer as one that is false, so callers cannot tell
// the two apart.
bool JobSelectionModelC::GetBool(long lItemId) const
{
    bool bValue = false;
    return GetItemVal(lItemId, bValue) && bValue;
}

JobSelectionDialogC::JobSelectionDialogC(JobSelectionModelC* poModel)
{
    ModelHandlerC::SetModel(poModel);
    SetDialogNumber(DLG_JobSelection);
    SetTitle(GetPanelTitle(DLG_JobSelection));
    SetHelpId(HELP_JOB_SELECTION);
    AddCtrls();
}

JobSelectionModelC* JobSelectionDialogC::GetJobSelectionModel() const
{
    return dynamic_cast<JobSelectionModelC*>(GetModel());
}

// Makes the dialog an observer of the control, whose events then arrive in Execute. The separator,
// the road line and the DTM line are added without this, so a new choice in those lines is not
// handled in OnCtrlEvent.
void JobSelectionDialogC::AddObservedCtrl(GUI::BaseCtrlC* poCtrl)
{
    poCtrl->GetSubject().Attach(this);
    AddCtrl(poCtrl);
}

// Which controls exist depends on the application type and mode, and without an active
// configuration only the measurement line and the separator are made. Code that calls GetCtrl must
// therefore expect null.
void JobSelectionDialogC::AddCtrls()
{
    AddObservedCtrl(NewFrameworkJobLine(CTRL_MeasJob, TOK_MEASJOB_LABEL, new ABL::JobComboBoxC(ABL::AppSystemInfoC::JM_MeasJob)));
    auto* poSeparator = new GUI::BaseCtrlC(CTRL_Separator);
    poSeparator->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poSeparator);

    ConfigI* poConfig = ActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("poConfig");
        return;
    }
    const long lApplType = poConfig->GetApplType();
    if (HasRoadJobBox(lApplType))
    {
        const unsigned long ulTok = lApplType == APPL_Rail ? TOK_USE_RAILJOB : TOK_USE_ROADJOB;
        AddObservedCtrl(new GUI::CheckBoxCtrlC(CTRL_UseAlignJob, CHECKBOX_WIDTH, StringC(APPL_Road, ulTok)));
    }
    JobConfigI* poJobConfig = poConfig->GetJobConfig();
    // The new line belongs to the caller and is passed on through AddCtrl. A configuration without
    // a job configuration simply gets no road line.
    GUI::ComboLineCtrlC* poRoadLine = poJobConfig == nullptr ? nullptr : poJobConfig->CreateJobComboLine();
    if (poRoadLine != nullptr)
    {
        // The line comes with whatever id its creator gave it; this id is the one under which
        // StoreCtrls, OnCtrlEvent and GetRoadJobLineText look for it.
        poRoadLine->SetId(CTRL_AlignJob);
        if (HasRoadJobBox(lApplType))
        {
            poRoadLine->SetIndentation(JOB_LINE_INDENTATION);
        }
        AddCtrl(poRoadLine);
        TellKeptRoadJobGone(lApplType);
    }
    const unsigned long ulDataTok = lApplType == APPL_Road ? TOK_USE_DATAJOB : TOK_USE_CONTROLJOB;
    AddObservedCtrl(new GUI::CheckBoxCtrlC(CTRL_UseDataJob, CHECKBOX_WIDTH, StringC(APPL_Road, ulDataTok)));
    GUI::ComboLineCtrlC* poDataLine =
        NewFrameworkJobLine(CTRL_DataJob, TOK_DATAJOB_LABEL, new ABL::JobComboBoxC(ABL::AppSystemInfoC::JM_DataJob));
    poDataLine->SetIndentation(JOB_LINE_INDENTATION);
    AddObservedCtrl(poDataLine);
    // The tunnel application gets neither box nor line for a DTM job, so StoreCtrls leaves its DTM
    // flag as it was.
    if (lApplType == APPL_Road || lApplType == APPL_Rail)
    {
        AddObservedCtrl(new GUI::CheckBoxCtrlC(CTRL_UseDTMJob, CHECKBOX_WIDTH, StringC(APPL_Road, TOK_USE_DTMJOB)));
        // This box can also show "none", which ActivateDTMJob accepts as an answer.
        GUI::ComboLineCtrlC* poDTMLine = NewFrameworkJobLine(CTRL_DTMJob, TOK_DTMJOB_LABEL, new ABL::DTMJobComboBoxC());
        poDTMLine->SetIndentation(JOB_LINE_INDENTATION);
        AddCtrl(poDTMLine);
    }
}

void JobSelectionDialogC::TellKeptRoadJobGone(long lApplType)
{
    // The road application goes on with the framework's current road job; when the one kept
    // from last time has gone, the line shows the first road job, which is not that design.
    if (lApplType != APPL_Road)
    {
        return;
    }
    const StringC strGone = ABL::AppSystemInfoC::Instance()->TakeDroppedKeptJob(ABL::AppSystemInfoC::JM_RoadJob);
    if (!strGone.IsEmpty())
    {
        // The message distinguishes a job that is still listed but unreadable from one that is no
        // longer found.
        const unsigned long ulTok = IsListedAsDamaged(strGone) ? TOK_KEPT_ROADJOB_DAMAGED : TOK_KEPT_ROADJOB_GONE;
        GUI::ShowInfoText(InsertTextArguments(StringC(APPL_Road, ulTok), {strGone}));
    }
}

// The argument of an observed event is taken as the id of the control that sent it.
void JobSelectionDialogC::Execute(long lEventId, long lArgument)
{
    OnCtrlEvent(lEventId, lArgument);
}

// Replays a toggle for the three boxes so that each job line starts out shown or hidden to match
// its box. With the data box unticked, for example, the data-job line is hidden. For a box that is
// not on the page the call has no effect.
void JobSelectionDialogC::OnDialogActivated()
{
    StandardDialogC::OnDialogActivated();
    OnCtrlEvent(GUI::BaseCtrlC::EVT_Toggled, CTRL_UseAlignJob);
    OnCtrlEvent(GUI::BaseCtrlC::EVT_Toggled, CTRL_UseDataJob);
    OnCtrlEvent(GUI::BaseCtrlC::EVT_Toggled, CTRL_UseDTMJob);
}

void JobSelectionDialogC::OnCtrlEvent(long lEventId, long lCtrlId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled)
    {
        // Any other control maps to -1, which leaves poLine null and the event without effect.
        const long lLineId = lCtrlId == CTRL_UseAlignJob ? long(CTRL_AlignJob)
                             : lCtrlId == CTRL_UseDataJob ? long(CTRL_DataJob)
                             : lCtrlId == CTRL_UseDTMJob  ? long(CTRL_DTMJob)
                                                          : -1L;
        const auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lCtrlId));
        GUI::BaseCtrlC* poLine = lLineId < 0 ? nullptr : GetCtrl(lLineId);
        if (poBox != nullptr && poLine != nullptr)
        {
            // The line is only hidden, not removed, so GetCtrl still finds it while its box is
            // unticked.
            poLine->SetVisible(poBox->IsChecked());
        }
        return;
    }
    // A new measurement or data job becomes the framework's job at once, not only on continue. The
    // result is not looked at here; ActivateFrameworkJob activates the job again on continue and
    // shows a failure then.
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged && (lCtrlId == CTRL_MeasJob || lCtrlId == CTRL_DataJob))
    {
        const auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lCtrlId));
        const auto* poBox = poLine == nullptr ? nullptr : dynamic_cast<ABL::JobComboBoxC*>(poLine->GetComboBoxInputCtrl());
        if (poBox == nullptr)
        {
            UTL_ASSERT_TEXT(lCtrlId == CTRL_MeasJob ? "pMeasJob" : "pDataJob");
            return;
        }
        const long lKind = lCtrlId == CTRL_MeasJob ? ABL::AppSystemInfoC::JM_MeasJob : ABL::AppSystemInfoC::JM_DataJob;
        ABL::JobComboBoxC::ActivateJob(poBox->GetSelectedJobInfo(), poBox->GetDevice(), lKind);
    }
}

void JobSelectionDialogC::UpdateCtrls()
{
    const JobSelectionModelC* poModel = GetJobSelectionModel();
    const JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    // With a preselected task the boxes follow the job-selection information and the model is
    // passed over. If the information says the data job is used and the model says it is not, the
    // box is ticked, and StoreCtrls later brings the model into line.
    const bool bPreselected = ABL::SystemStateC::Instance()->GetPreselectedTaskCode() != 0;
    const struct
    {
        long lCtrlId;
        long lItemId;
        bool bInfo;
    } aBoxes[] = {{CTRL_UseAlignJob, JobSelectionModelC::MI_bUseAlignJob, poInfo->GetUseAlignJob()},
                  {CTRL_UseDataJob, JobSelectionModelC::MI_bUseDataJob, poInfo->GetUseDataJob()},
                  {CTRL_UseDTMJob, JobSelectionModelC::MI_bUseDTMJob, poInfo->GetUseDTMJob()}};
    for (const auto& oBox : aBoxes)
    {
        auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(oBox.lCtrlId));
        if (poBox != nullptr)
        {
            poBox->SetChecked(bPreselected ? oBox.bInfo : poModel != nullptr && poModel->GetBool(oBox.lItemId));
        }
    }
    UpdateLockedLines();
}

// The measurement and data-job lines cannot be changed while the framework works in
// their jobs, unless the controller was told not to look (back from the flow).
void JobSelectionDialogC::UpdateLockedLines()
{
    const JobSelectionModelC* poModel = GetJobSelectionModel();
    const ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    const struct
    {
        long lCtrlId;
        long lItemId;
        bool bLocked;
    } aLines[] = {{CTRL_MeasJob, JobSelectionModelC::MI_bCheckIsMeasJobLocked, poState->IsMeasJobLocked()},
                  {CTRL_DataJob, JobSelectionModelC::MI_bCheckIsDataJobLocked, poState->IsDataJobLocked()}};
    for (const auto& oLine : aLines)
    {
        GUI::BaseCtrlC* poLine = GetCtrl(oLine.lCtrlId);
        if (poLine != nullptr)
        {
            // Both conditions are needed: a locked measurement job whose check flag is false stays
            // editable.
            const bool bReadOnly = oLine.bLocked && poModel != nullptr && poModel->GetBool(oLine.lItemId);
            // The state is set in both directions, so a line becomes editable again on the next
            // update after its lock has gone.
            poLine->SetCtrlState(bReadOnly ? GUI::BaseCtrlC::CS_FocusUnable : GUI::BaseCtrlC::CS_ReadWrite);
        }
    }
}

void JobSelectionDialogC::StoreCtrls()
{
    JobSelectionModelC* poModel = GetJobSelectionModel();
    const std::pair<long, long> aBoxes[] = {{CTRL_UseAlignJob, JobSelectionModelC::MI_bUseAlignJob},
                                            {CTRL_UseDataJob, JobSelectionModelC::MI_bUseDataJob},
                                            {CTRL_UseDTMJob, JobSelectionModelC::MI_bUseDTMJob}};
    for (const auto& [lCtrlId, lItemId] : aBoxes)
    {
        const auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lCtrlId));
        // A box that is missing leaves its item untouched. In the tunnel application
        // MI_bUseAlignJob therefore stays true and the road job remains required.
        if (poBox != nullptr && poModel != nullptr)
        {
            poModel->SetItemVal(lItemId, poBox->IsChecked());
        }
    }
    // The road job is not a model item: its combo box stores the choice in the job configuration
    // itself. This must happen before CheckRoadJobRules and OpenRoadJob, which read the job from
    // there.
    const auto* poRoadLine = dynamic_cast<JobComboLineC*>(GetCtrl(CTRL_AlignJob));
    JobComboBoxC* poRoadBox = poRoadLine == nullptr ? nullptr : poRoadLine->GetJobComboBox();
    if (poRoadBox != nullptr)
    {
        poRoadBox->StoreJobConfig();
    }
}

// The job of a framework line becomes the framework's job of the kind; false (shown)
// when it cannot.
bool JobSelectionDialogC::ActivateFrameworkJob(long lCtrlId, long lKind, unsigned long ulNameTok)
{
    const auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lCtrlId));
    const auto* poBox = poLine == nullptr ? nullptr : dynamic_cast<ABL::JobComboBoxC*>(poLine->GetComboBoxInputCtrl());
    // A missing line or box is treated like a failed activation, so it is also shown and refused.
    if (poBox != nullptr && ABL::JobComboBoxC::ActivateJob(poBox->GetSelectedJobInfo(), poBox->GetDevice(), lKind))
    {
        return true;
    }
    ShowNotActivated(lKind, StringC(APPL_Road, ulNameTok));
    return false;
}

// A ticked DTM box whose line shows "none" is accepted, but then no DTM job is chosen.
bool JobSelectionDialogC::ActivateDTMJob(bool& bDTMChosen)
{
    // The return value says whether the user may go on, bDTMChosen whether there is a DTM job. For
    // "none" the result is true with bDTMChosen false.
    bDTMChosen = false;
    const auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_DTMJob));
    const auto* poBox = poLine == nullptr ? nullptr : dynamic_cast<ABL::DTMJobComboBoxC*>(poLine->GetComboBoxInputCtrl());
    if (poBox == nullptr)
    {
        UTL_ASSERT_TEXT("pDTMJob");
        return true;
    }
    if (ABL::JobComboBoxC::ActivateJob(poBox->GetSelectedJobInfo(), poBox->GetDevice(), ABL::AppSystemInfoC::JM_DtmJob))
    {
        bDTMChosen = true;
        return true;
    }
    // "None" is accepted only if the framework reports no DTM error; with an error pending, the
    // same shown text leads to a refusal.
    if (ABL::AppSystemInfoC::Instance()->GetJobErrorState(ABL::AppSystemInfoC::JM_DtmJob) == 0 &&
        poBox->GetSelectedText() == StringC(0, ABL::DTMJobComboBoxC::P_NONE_TOK))
    {
        return true;
    }
    ShowNotActivated(ABL::AppSystemInfoC::JM_DtmJob, StringC(APPL_Road, TOK_DTMJOB));
    return false;
}

// Used to name the rejected job in messages, in the words the user sees on the page; empty when
// there is no road line.
StringC JobSelectionDialogC::GetRoadJobLineText() const
{
    const GUI::BaseCtrlC* poLine = GetCtrl(CTRL_AlignJob);
    return poLine == nullptr ? StringC() : poLine->GetShownText();
}

// What the running application and mode need when no road job is used.
bool JobSelectionDialogC::CheckRoadJobRules(bool bDTMChosen)
{
    const JobSelectionModelC* poModel = GetJobSelectionModel();
    const JobConfigI* poJobConfig = ActiveConfig()->GetJobConfig();
    // A ticked box is not enough: the user must not have chosen "no job", and a job must be named.
    // Otherwise the rules below decide whether the remaining jobs suffice.
    const bool bRoadJob = poModel->GetBool(JobSelectionModelC::MI_bUseAlignJob) && poJobConfig != nullptr &&
                          !poJobConfig->IsNoJob() && !poJobConfig->GetJobInfo().GetJobName().IsEmpty();
    if (bRoadJob)
    {
        return true;
    }
    const long lApplType = ActiveConfig()->GetApplType();
    const bool bDataJob = poModel->GetBool(JobSelectionModelC::MI_bUseDataJob);
    // Outside check mode only the road application can do without a road job, and then it needs a
    // data job; a DTM job does not replace it.
    if (!IsCheck())
    {
        if (lApplType != APPL_Road)
        {
            ShowNotValid(GetRoadJobLineText());
            return false;
        }
        if (!bDataJob)
        {
            ShowError(TOK_STAKE_INVALID);
        }
        return bDataJob;
    }
    // In check mode the need differs by application. Road wants a data or a DTM job, rail wants
    // nothing more, tunnel cannot go on, and others want a DTM job. In the road application
    // without a data job, a ticked DTM box showing "none" gives bDTMChosen false and is refused
    // with TOK_CHECK_INVALID.
    switch (lApplType)
    {
    case APPL_Road:
        if (!bDataJob && !bDTMChosen)
        {
            ShowError(TOK_CHECK_INVALID);
            return false;
        }
        return true;
    case APPL_Rail: return true;
    case APPL_Tunnel: ShowNotValid(GetRoadJobLineText()); return false;
    default:
        if (!bDTMChosen)
        {
            ShowError(TOK_SELECTION_INVALID);
        }
        return bDTMChosen;
    }
}

bool JobSelectionDialogC::OpenRoadJob()
{
    JobConfigI* poJobConfig = ActiveConfig()->GetJobConfig();
    // Open returns true without opening anything when no job is named, so an empty name has to be
    // refused before it is called.
    if (poJobConfig == nullptr || poJobConfig->GetJobInfo().GetJobName().IsEmpty())
    {
        ShowNotValid(StringC(APPL_Road, TOK_ROADJOB));
        return false;
    }
    ObjectWizardModelC* poObjectWizardModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    // A changed job resets the wizard model before the new job is opened. Neither this method nor
    // Open clears the modified flag, so another attempt after a failed Open resets it again.
    if (poJobConfig->IsModified() && poObjectWizardModel != nullptr)
    {
        poObjectWizardModel->Reset(2);
    }
    // Open gives no message when the job is not on its device, so the refusal is shown here for
    // every failure.
    if (!poJobConfig->Open())
    {
        ShowNotValid(GetRoadJobLineText());
        return false;
    }
    return true;
}

bool JobSelectionDialogC::ActivateSelectedJobs()
{
    JobSelectionModelC* poModel = GetJobSelectionModel();
    if (poModel == nullptr || ActiveConfig() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Must come first: the steps below read the model and the job configuration, not the controls.
    StoreCtrls();
    // The measurement job is the one job without a check box, so it has to be activated every
    // time. A later refusal does not undo activations already made.
    if (!ActivateFrameworkJob(CTRL_MeasJob, ABL::AppSystemInfoC::JM_MeasJob, TOK_MEASJOB))
    {
        return false;
    }
    if (poModel->GetBool(JobSelectionModelC::MI_bUseDataJob) &&
        !ActivateFrameworkJob(CTRL_DataJob, ABL::AppSystemInfoC::JM_DataJob, TOK_DATAJOB))
    {
        return false;
    }
    bool bDTMChosen = false;
    if (poModel->GetBool(JobSelectionModelC::MI_bUseDTMJob))
    {
        if (!ActivateDTMJob(bDTMChosen))
        {
            return false;
        }
        // Only a DTM job that was really chosen counts as used, so that a DTM job left
        // in the framework from an earlier run is never taken.
        poModel->SetItemVal(JobSelectionModelC::MI_bUseDTMJob, bDTMChosen);
    }
    // Runs after the DTM step because the rules need to know whether a DTM job was really chosen.
    if (!CheckRoadJobRules(bDTMChosen))
    {
        return false;
    }
    // The rules can pass without a road job while its box is still ticked; OpenRoadJob then still
    // insists on a named job. With the box unticked nothing is opened.
    return !poModel->GetBool(JobSelectionModelC::MI_bUseAlignJob) || OpenRoadJob();
}

JobSelectionControllerC::JobSelectionControllerC(bool bCheckIsMeasJobLocked, bool bCheckIsDataJobLocked)
{
    auto* poModel = new JobSelectionModelC();
    poModel->SetItemVal(JobSelectionModelC::MI_bCheckIsMeasJobLocked, bCheckIsMeasJobLocked);
    poModel->SetItemVal(JobSelectionModelC::MI_bCheckIsDataJobLocked, bCheckIsDataJobLocked);
    UTL_VERIFY(JobSelectionControllerC::SetModel(poModel));
    // Needs the model to be set already, and comes before the dialog is created. When nothing
    // usable is stored, the model's defaults stand, so the result is not tested.
    LoadCfgSetData();
    UTL_VERIFY(AddDialog(DLG_JobSelection, new JobSelectionDialogC(poModel), true));
    GUI::FKeyDef vFKDef;
    UTL_VERIFY(vFKDef.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vFKDef);
}

JobSelectionModelC* JobSelectionControllerC::GetJobSelectionModel() const
{
    return dynamic_cast<JobSelectionModelC*>(GetModel());
}

// Gives back what was passed to the constructor: the lock flags are not part of the stored set, so
// loading does not change them.
bool JobSelectionControllerC::IsMeasJobLockChecked() const
{
    const JobSelectionModelC* poModel = GetJobSelectionModel();
    return poModel != nullptr && poModel->GetBool(JobSelectionModelC::MI_bCheckIsMeasJobLocked);
}

bool JobSelectionControllerC::IsDataJobLockChecked() const
{
    const JobSelectionModelC* poModel = GetJobSelectionModel();
    return poModel != nullptr && poModel->GetBool(JobSelectionModelC::MI_bCheckIsDataJobLocked);
}

void JobSelectionControllerC::OnF1Pressed()
{
    OnContinue();
}

void JobSelectionControllerC::OnContinue()
{
    auto* poDialog = dynamic_cast<JobSelectionDialogC*>(GetDialog(DLG_JobSelection));
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // After a refusal, which the dialog has already shown, the page stays open and nothing is
    // stored.
    if (!poDialog->ActivateSelectedJobs())
    {
        return;
    }
    // The jobs are active; a choice the medium refuses to keep has shown its cause in the
    // error box.
    StoreCfgSetData();
    UTL_VERIFY(Close(EC_KEY_CONT));
}

bool JobSelectionControllerC::LoadCfgSetData()
{
    ConfigI* poConfig = ActiveConfig();
    JobSelectionModelC* poModel = GetJobSelectionModel();
    if (poConfig == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const long lApplType = poConfig->GetApplType();
    ConfigSetArchiveC oArchive(lApplType, CFG_SET_JobSelection, ConfigSetArchiveC::MODE_Read);
    unsigned long ulVersion = 0;
    // The version must match exactly: with CFG_SET_VERSION 2, a set of version 1 or 3 is ignored
    // and the defaults stay.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_SET_VERSION)
    {
        return false;
    }
    JobConfigI* poJobConfig = poConfig->GetJobConfig();
    if (poJobConfig == nullptr)
    {
        UTL_ASSERT_TEXT("poJobConfig");
        return false;
    }
    StringC strName;
    short nDevice = 0;
    // Name and device are read for the road application too, although it does not use them,
    // because the flags come after them in the archive.
    oArchive.ReadString(strName);
    oArchive.ReadShort(nDevice);
    if (lApplType == APPL_Road)
    {
        // The road application always goes on with the framework's current road job.
        const ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
        // The setters raise the modified flag if the framework's road job differs from the
        // configured one, and OpenRoadJob then resets the wizard model.
        poJobConfig->SetJobName(poFramework->GetJobInfo(ABL::AppSystemInfoC::JM_RoadJob).GetJobName());
        poJobConfig->SetDevice(poFramework->GetJobDevice(ABL::AppSystemInfoC::JM_RoadJob));
    }
    else
    {
        poJobConfig->SetJobName(strName);
        // Going through unsigned short restores numbers above 32767: device 40000 is stored as
        // -25536 and comes back as 40000. Converting the short directly would extend its sign.
        poJobConfig->SetDevice(static_cast<unsigned short>(nDevice));
    }
    bool bValue = false;
    // A flag that cannot be read keeps the value the model already has.
    if (oArchive.ReadBool(bValue))
    {
        poModel->SetItemVal(JobSelectionModelC::MI_bUseDataJob, bValue);
    }
    if (oArchive.ReadBool(bValue))
    {
        poModel->SetItemVal(JobSelectionModelC::MI_bUseDTMJob, bValue);
    }
    // Without a box the stored flag is left unread. If the rail application stored false in check
    // mode and now runs outside it, the flag stays true, because the user would have no box to
    // switch the road job on again.
    if (HasRoadJobBox(lApplType) && oArchive.ReadBool(bValue))
    {
        poModel->SetItemVal(JobSelectionModelC::MI_bUseAlignJob, bValue);
    }
    return true;
}

bool JobSelectionControllerC::StoreCfgSetData()
{
    ConfigI* poConfig = ActiveConfig();
    const JobSelectionModelC* poModel = GetJobSelectionModel();
    JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    if (poModel == nullptr || poJobConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // LoadCfgSetData takes the road application's job from the framework and not from the archive,
    // so the chosen job has to be handed to the framework here to be offered again.
    if (poConfig->GetApplType() == APPL_Road)
    {
        ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
        // Skipped when the framework already has this database as its road job.
        if (!poFramework->IsJobOfKind(poJobConfig->GetDatabase(), ABL::AppSystemInfoC::JM_RoadJob))
        {
            poFramework->SetJob(ABL::AppSystemInfoC::JM_RoadJob, poJobConfig->GetDatabase(), poJobConfig->GetJobInfo(),
                                poJobConfig->GetDevice());
        }
    }
    return WriteJobSelection(poConfig->GetApplType(), *poJobConfig, poModel->GetBool(JobSelectionModelC::MI_bUseDataJob),
                             poModel->GetBool(JobSelectionModelC::MI_bUseDTMJob),
                             poModel->GetBool(JobSelectionModelC::MI_bUseAlignJob));
}

// Works without the page's model or dialog. Unlike StoreCfgSetData it does not hand the road job
// to the framework, and as the flags come from the information itself, writing them back there
// changes nothing.
bool StoreCfgSetDataFromInfo()
{
    ConfigI* poConfig = ActiveConfig();
    const JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    if (poJobConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    return WriteJobSelection(poConfig->GetApplType(), *poJobConfig, poInfo->GetUseDataJob(), poInfo->GetUseDTMJob(),
                             poInfo->GetUseAlignJob());
}
} // namespace CV
