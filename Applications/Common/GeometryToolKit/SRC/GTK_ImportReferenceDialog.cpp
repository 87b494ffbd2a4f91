/*
 * Lets the user pick what to import and keeps the shared model in step with each choice. A change
 * runs down a chain: the source decides which lines are laid out, the job line opens a database
 * and shows its coordinate system, and the reference line is filled from that database; the PWK
 * source has two file lines instead. The first activation restores the choices of the last import,
 * and later changes start from what the lists show. Handlers are also called directly, by this
 * dialog and by the import controller, so they must work without a real event.
 */
#include "GTK_ImportReferenceDialog.h"

#include "GTK_FileComboBox.h"
#include "GTK_FileComboLine.h"
#include "GTK_Model.h"
#include "GTK_ReferenceComboBox.h"
#include "GTK_ReferenceComboLine.h"
#include "GTK_ReferencesListIterator.h"
#include "GTK_RoadJobComboBox.h"
#include "GTK_RoadJobComboLine.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/SeparatorCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr unsigned short EMPTY_LINE_SPACE = 16;
constexpr unsigned long TOK_SOURCE = 8698;
constexpr unsigned long TOK_JOB_LINE = 8670;
constexpr unsigned long TOK_COORD_SYS = 8671;
constexpr unsigned long TOK_LINE = 8659;
constexpr unsigned long TOK_STRINGLINE = 8714;
// No system or no job: the coordinate-system line says "none"; the job list and the
// reference line show the placeholder.
constexpr unsigned long V_NONE_WITH_BRACKET_TOK = ABL::DatabaseListIteratorC::P_NONE_TOK;
constexpr unsigned long TOK_PLACEHOLDER = ABL::DatabaseListIteratorC::P_PLACEHOLDER_TOK;
constexpr unsigned long V_WGS84_TOK = 9401;

// Ties a source to its entry in the source line and to the kind of job list the model is switched
// to when that source's job line is requested.
struct SourceS
{
    short nSource;
    unsigned long ulEntryToken;
    short nJobListKind;
};
// In the order the source line lists them.
constexpr SourceS SOURCES[] = {{DSC_Job, 8699, ODM::DbJobC::JSK_None},
                               {DSC_RoadJob, 8700, ODM::DbJobC::JSK_Corvane_Road},
                               {DSC_RoadJobAlt, 9400, ODM::DbJobC::JSK_Corvane_Rail},
                               {DSC_RoadPwk, 8704, ODM::DbJobC::JSK_None}};

// The fixed parts of one PWK file line. The mask narrows the files offered: with "ALN*" a file
// named ALN01 is listed and PRF01 is not, while the profile line's "PRF*" does the reverse.
struct FileLineS
{
    long lId;
    const wchar_t* pszMask;
    unsigned long ulTitleToken;
    unsigned long ulInfoToken;
    unsigned long ulLabelToken;
};
constexpr FileLineS ALIGNMENT_LINE = {GtkImportReferenceDialogC::LINE_Alignment, L"ALN*", 8705, 8707, 8709};
constexpr FileLineS PROFILE_LINE = {GtkImportReferenceDialogC::LINE_Profile, L"PRF*", 8706, 8708, 8710};

GtkFileComboLineC* NewFileLine(const FileLineS& oLine, unsigned long ulDevice)
{
    auto* poLine = new GtkFileComboLineC(ulDevice, StringC(L"PWK"), StringC(L"PWK"), StringC(oLine.pszMask));
    poLine->SetId(oLine.lId);
    poLine->SetTitle(StringC(0, oLine.ulTitleToken));
    poLine->SetInfoText(StringC(0, oLine.ulInfoToken));
    poLine->SetLabel(0, oLine.ulLabelToken);
    poLine->GetFileBox()->GetListIterator();
    return poLine;
}
} // namespace

// Makes the lines but puts none of them into the dialog; that waits for OnDialogCreated. The model
// has to be set first, since the helpers that make the lines fetch it from the dialog. If it is
// refused, the line pointers stay null, which OnDialogCreated checks through the source line.
GtkImportReferenceDialogC::GtkImportReferenceDialogC(GtkModelC* poModel)
    : m_oSourceObserver(this, &GtkImportReferenceDialogC::OnSourceChanged),
      m_oJobObserver(this, &GtkImportReferenceDialogC::OnJobChanged),
      m_oPwkObserver(this, &GtkImportReferenceDialogC::OnPwkFileChanged),
      m_oReferenceObserver(this, &GtkImportReferenceDialogC::OnReferenceChanged)
{
    SetDialogNumber(DIALOG_NUMBER);
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    // Starts from the source that ApplyChoices saved at the last import, not from one that was
    // merely selected in a dialog and then abandoned.
    poModel->m_nImportDataSource = poModel->m_nSavedImportDataSource;
    m_pComboSource = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LINE_Source);
    m_pComboSource->SetLabel(0, TOK_SOURCE);
    for (const SourceS& oSource : SOURCES)
    {
        m_pComboSource->GetComboBoxInputCtrl()->AddItem(StringC(0, oSource.ulEntryToken), oSource.nSource);
    }
    m_pComboSource->GetComboBoxInputCtrl()->SetSelectedId(poModel->m_nImportDataSource);
    if (poModel->m_nImportDataSource == DSC_RoadPwk)
    {
        CreateFileLines();
    }
    else
    {
        // This pointer owns nothing: it refers to whichever of the three job lines belongs to the
        // current source.
        m_pComboFromJob = CreateJobLine(poModel->m_nImportDataSource);
    }
    m_pComboCoordSys = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_CoordSys);
    m_pComboCoordSys->SetLabel(0, TOK_COORD_SYS);
    m_pComboCoordSys->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    // Read-only: the import's chooser neither edits nor imports.
    m_pComboReference = new GtkReferenceComboLineC(poModel, true);
    m_pComboReference->SetId(LINE_Reference);
    m_pComboReference->SetLabel(0, IsRoadJobSource(poModel->m_nImportDataSource) ? TOK_STRINGLINE : TOK_LINE);
    m_poSpacing = new GUI::SeparatorCtrlC(LINE_Spacing, EMPTY_LINE_SPACE);
    m_poSeparator = new GUI::SeparatorCtrlC(LINE_Separator);
}

// Deletes just the lines that are not in the dialog at this moment, such as those of a source the
// user has left; lines still laid out are left to the dialog. The current job line pointer is
// missing from the list on purpose of ownership: it repeats one of the three job lines, which
// would otherwise be deleted twice.
GtkImportReferenceDialogC::~GtkImportReferenceDialogC()
{
    m_oSourceObserver.DetachAll();
    m_oJobObserver.DetachAll();
    m_oPwkObserver.DetachAll();
    m_oReferenceObserver.DetachAll();
    for (GUI::BaseCtrlC* poLine :
         std::initializer_list<GUI::BaseCtrlC*>{m_pComboSource, m_pComboJob, m_pComboRoadJob, m_pComboRoadJobAlt,
                                                m_pComboCoordSys, m_pComboReference, m_pComboAlignment, m_pComboProfile,
                                                m_poSpacing, m_poSeparator})
    {
        if (poLine != nullptr && GetCtrl(poLine->GetId()) != poLine)
        {
            delete poLine;
        }
    }
}

bool GtkImportReferenceDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<GtkModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

GtkModelC* GtkImportReferenceDialogC::GetGtkModel() const
{
    auto* poModel = dynamic_cast<GtkModelC*>(GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

// Returns the member itself by reference, so that CreateJobLine can store a new line through it.
// Whatever is neither of the first two sources gets the alternative road line, so callers must not
// ask for the PWK source.
GUI::ComboLineCtrlC*& GtkImportReferenceDialogC::JobLineOf(short nSource)
{
    return nSource == DSC_Job ? m_pComboJob : nSource == DSC_RoadJob ? m_pComboRoadJob : m_pComboRoadJobAlt;
}

GUI::ComboLineCtrlC* GtkImportReferenceDialogC::CreateJobLine(short nSource)
{
    GtkModelC* poModel = GetGtkModel();
    GUI::ComboLineCtrlC*& poLine = JobLineOf(nSource);
    for (const SourceS& oSource : SOURCES)
    {
        // The list kind is set even when the line already exists, because the model holds a single
        // kind and another source may have changed it since.
        if (oSource.nSource == nSource)
        {
            poModel->m_nJobListKind = oSource.nJobListKind;
        }
    }
    if (poLine != nullptr)
    {
        return poLine;
    }
    if (nSource == DSC_Job)
    {
        poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, LINE_Job);
        poLine->SetInputCtrl(new ABL::JobComboBoxC(ABL::AppSystemInfoC::JM_DataJob), GUI::ComboLineCtrlC::IC_ComboBoxDyn);
    }
    else
    {
        poLine = new RoadJobComboLineC(poModel, nSource == DSC_RoadJob ? LINE_RoadJob : LINE_RoadJobAlt);
    }
    poLine->SetLabel(0, TOK_JOB_LINE);
    return poLine;
}

// The two file lines are made together, so testing the alignment line covers both. The same test
// keeps the observer from being attached again when the user returns to this source.
void GtkImportReferenceDialogC::CreateFileLines()
{
    const GtkModelC* poModel = GetGtkModel();
    if (poModel != nullptr && m_pComboAlignment == nullptr)
    {
        m_pComboAlignment = NewFileLine(ALIGNMENT_LINE, poModel->m_eDevice);
        m_pComboProfile = NewFileLine(PROFILE_LINE, poModel->m_eDevice);
        m_pComboAlignment->GetSubject().Attach(&m_oPwkObserver);
        m_pComboProfile->GetSubject().Attach(&m_oPwkObserver);
    }
}

void GtkImportReferenceDialogC::TakeOut(GUI::BaseCtrlC* poLine)
{
    // Compares the pointer as well as the id, so a line that was never laid out, or is already
    // out, is left alone. Releasing keeps the object alive for the next time its source is chosen.
    if (poLine != nullptr && GetCtrl(poLine->GetId()) == poLine)
    {
        ReleaseCtrl(poLine->GetId());
    }
}

// Takes every line below the source line out before adding the new ones, so their order depends
// only on the calls here. For a job source the current job line must already be set, since it is
// added and observed.
void GtkImportReferenceDialogC::LayOutSourceLines(short nSource)
{
    for (GUI::BaseCtrlC* poLine :
         std::initializer_list<GUI::BaseCtrlC*>{m_pComboJob, m_pComboRoadJob, m_pComboRoadJobAlt, m_pComboCoordSys,
                                                m_poSpacing, m_pComboReference, m_pComboAlignment, m_pComboProfile,
                                                m_poSeparator})
    {
        TakeOut(poLine);
    }
    // Detaching first leaves the observer on one job line at most: the old source's line no longer
    // triggers it, and laying out the same line again does not attach it twice.
    m_oJobObserver.DetachAll();
    if (nSource == DSC_RoadPwk)
    {
        AddCtrl(m_pComboAlignment);
        AddCtrl(m_pComboProfile);
        AddCtrl(m_poSeparator);
        return;
    }
    AddCtrl(m_pComboFromJob);
    AddCtrl(m_pComboCoordSys);
    AddCtrl(m_poSpacing);
    AddCtrl(m_pComboReference);
    m_pComboFromJob->GetSubject().Attach(&m_oJobObserver);
}

void GtkImportReferenceDialogC::OnDialogCreated()
{
    GtkModelC* poModel = GetGtkModel();
    if (poModel == nullptr || m_pComboSource == nullptr)
    {
        return;
    }
    AddCtrl(m_pComboSource);
    InsertEmptyLine(EMPTY_LINE_SPACE);
    if (poModel->m_nImportDataSource == DSC_RoadPwk)
    {
        LayOutSourceLines(DSC_RoadPwk);
        // The file names of the last import are selected now, so that the first activation reads
        // the matching paths from the two boxes.
        if (!poModel->m_strAlignmentFileName.IsEmpty())
        {
            m_pComboAlignment->GetFileBox()->SelectText(poModel->m_strAlignmentFileName);
        }
        if (!poModel->m_strProfileFileName.IsEmpty())
        {
            m_pComboProfile->GetFileBox()->SelectText(poModel->m_strProfileFileName);
        }
    }
    else if (m_pComboFromJob == nullptr)
    {
        UTL_ASSERT_TEXT("GTK::DSC_RoadPwk==poGtkModel->m_nImportDataSource");
    }
    else
    {
        LayOutSourceLines(poModel->m_nImportDataSource);
    }
    // Of the job sources, just this one follows the reference line and builds the geometry at each
    // choice. For the others the geometry is built when F1 is pressed.
    if (poModel->m_nImportDataSource == DSC_RoadJob)
    {
        m_pComboReference->GetSubject().Attach(&m_oReferenceObserver);
    }
    m_pComboSource->GetSubject().Attach(&m_oSourceObserver);
}

void GtkImportReferenceDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    const GtkModelC* poModel = GetGtkModel();
    // The flag stays false while the handler below runs, because OnJobChanged takes that as the
    // sign to restore the last job and reference. Setting it earlier would lose them; later
    // activations skip this block and keep the user's choices.
    if (m_bInitialised || poModel == nullptr)
    {
        return;
    }
    if (poModel->m_nImportDataSource == DSC_RoadPwk)
    {
        OnPwkFileChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    }
    else
    {
        OnJobChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    }
    m_bInitialised = true;
}

void GtkImportReferenceDialogC::OnSourceChanged(long lEventId, long)
{
    GtkModelC* poModel = GetGtkModel();
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr || m_pComboSource == nullptr)
    {
        return;
    }
    const short nSource = m_pComboSource->GetComboBoxInputCtrl()->GetSelectedId();
    // Choosing the current source again changes nothing, so the open job and the chosen reference
    // survive.
    if (nSource == poModel->m_nImportDataSource)
    {
        return;
    }
    SuspendRedraw();
    // The reference line is shared by the three job sources, so its observer is removed here and
    // put back only for the source that needs it.
    m_oReferenceObserver.DetachAll();
    switch (nSource)
    {
    case DSC_Job:
    case DSC_RoadJob:
    case DSC_RoadJobAlt:
        m_pComboFromJob = CreateJobLine(nSource);
        m_pComboReference->SetLabel(0, nSource == DSC_Job ? TOK_LINE : TOK_STRINGLINE);
        if (nSource == DSC_RoadJob)
        {
            m_pComboReference->GetSubject().Attach(&m_oReferenceObserver);
        }
        break;
    case DSC_RoadPwk:
        CreateFileLines();
        // With no job line current, GetJobList returns null and OnJobChanged does nothing while
        // the files are the source.
        m_pComboFromJob = nullptr;
        break;
    default:
        UTL_ASSERT_TEXT("false");
        ResumeRedraw();
        return;
    }
    LayOutSourceLines(nSource);
    // Must be set before the handlers run: OnJobChanged reads the source from the model to decide
    // how to position the job list.
    poModel->m_nImportDataSource = nSource;
    if (nSource == DSC_RoadPwk)
    {
        OnPwkFileChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    }
    else
    {
        OnJobChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    }
    ResumeRedraw();
}

GtkReferenceComboBoxC* GtkImportReferenceDialogC::ReferenceBox() const
{
    return dynamic_cast<GtkReferenceComboLineC*>(m_pComboReference)->GetReferenceBox();
}

ABL::DatabaseListIteratorC* GtkImportReferenceDialogC::GetJobList() const
{
    GUI::ComboBoxDynCtrlC* poBox = m_pComboFromJob == nullptr ? nullptr : m_pComboFromJob->GetComboBoxInputCtrl();
    return poBox == nullptr ? nullptr : dynamic_cast<ABL::DatabaseListIteratorC*>(poBox->GetListIterator());
}

// The text goes to the model as well as to the line, because the import controller later compares
// it with the name of the active coordinate system.
void GtkImportReferenceDialogC::SetCoordSysText(const StringC& strText)
{
    GtkModelC* poModel = GetGtkModel();
    poModel->m_strControlJobCoordSys = strText;
    m_pComboCoordSys->GetStringInputCtrl()->SetString(strText);
}

// Brings model and lines to the state without a usable job. The reference line holds a placeholder
// and cannot take the focus, and the cleared flag makes F1 answer with a message instead of
// importing.
void GtkImportReferenceDialogC::ShowNoJob()
{
    GtkModelC* poModel = GetGtkModel();
    poModel->m_nControlJobCoordSys = ODM::DbJobC::CS_None;
    SetCoordSysText(StringC(0, V_NONE_WITH_BRACKET_TOK));
    m_pComboReference->GetComboBoxInputCtrl()->RemoveAll();
    m_pComboReference->GetComboBoxInputCtrl()->AddItem(StringC(0, TOK_PLACEHOLDER), 0);
    m_pComboReference->GetInputCtrl()->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_bReferenceSelected = false;
}

bool GtkImportReferenceDialogC::OpenJob(const ODM::JobInfoC& oInfo)
{
    try
    {
        GetGtkModel()->m_oJobHelper.OpenOrThrow(oInfo.GetJobName(), oInfo.GetDevice());
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // A job the medium cannot open offers no reference: the surveyor reads why.
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

// Needs the database to be set in the model already. A read error is only logged, and whatever was
// not read by then keeps its starting value, so a failure on getting the job shows "none".
void GtkImportReferenceDialogC::ShowCoordSystem()
{
    GtkModelC* poModel = GetGtkModel();
    int nType = ODM::DbJobC::CS_None;
    StringC strName;
    try
    {
        const ODM::DbJobC oJob = poModel->m_poDatabase->GetJob();
        nType = oJob.GetCoordSystemType();
        strName = oJob.GetCoordSystemName();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Info, "Exception catched (%ld)\n", oError.GetCode());
        UTL_LOG(UTL::LOG_Info, "Error string: (%s)\n", oError.GetText());
    }
    poModel->m_nControlJobCoordSys = nType;
    SetCoordSysText(nType == ODM::DbJobC::CS_None    ? StringC(0, V_NONE_WITH_BRACKET_TOK)
                    : nType == ODM::DbJobC::CS_WGS84 ? StringC(0, V_WGS84_TOK)
                                                     : strName);
}

// An empty name leaves the list where it stands; the box is refreshed in either case. Without a
// list there is nothing to search.
void GtkImportReferenceDialogC::FillReferenceLine(const StringC& strName)
{
    GtkModelC* poModel = GetGtkModel();
    GtkReferencesListIteratorC* poList = poModel->m_poReferencesListIter;
    if (poList != nullptr && !strName.IsEmpty())
    {
        poList->SearchName(strName, false);
    }
    ReferenceBox()->Refresh();
}

// Opens the job the list stands on and fills the lines that depend on it. The order matters: the
// old job is closed first, the list is positioned, the new job opened and its database set in the
// model, and only then are the coordinate system and the references read.
void GtkImportReferenceDialogC::OnJobChanged(long lEventId, long)
{
    GtkModelC* poModel = GetGtkModel();
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr || m_pComboFromJob == nullptr)
    {
        return;
    }
    poModel->m_oJobHelper.Close();
    poModel->SetDatabase(nullptr);
    ABL::DatabaseListIteratorC* poList = GetJobList();
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const short nSource = poModel->m_nImportDataSource;
    // Only the first run for this source goes back to the device and job of the last import; later
    // runs follow what the box shows.
    if (!m_bInitialised && nSource == DSC_Job)
    {
        poList->SetDevice(poModel->m_eDevice);
        if (!poModel->m_strJobName.IsEmpty())
        {
            poList->SearchName(poModel->m_strJobName, true);
        }
    }
    // A box shows the job the line's choice moved its list to.
    if (nSource == DSC_Job && m_bInitialised)
    {
        poList->FindText(m_pComboFromJob->GetComboBoxInputCtrl()->GetSelectedText(), false);
    }
    const bool bPlaceholder =
        !poList->IsEmpty() && poList->GetElementStr().CompareNoCase(StringC(0, TOK_PLACEHOLDER)) == 0;
    if (poList->IsEmpty() || bPlaceholder)
    {
        // For this source a placeholder may stand before real jobs. With an item count of 1 there
        // is nothing behind it and no job is shown; with 2 or more the list moves on one entry and
        // that job is opened. The other sources show no job at once.
        if (nSource != DSC_RoadJob || poList->GetItemCount() < 2)
        {
            ShowNoJob();
            return;
        }
        if (!poList->Next())
        {
            UTL_ASSERT_TEXT("itrFixPointJob->Advance()");
        }
    }
    const ODM::JobInfoC* poInfo = poList->GetSelectedJobInfo();
    if (poInfo == nullptr || !m_pComboFromJob->GetComboBoxInputCtrl()->SelectText(poInfo->GetJobName()))
    {
        UTL_ASSERT_TEXT("m_pComboFromJob->GetComboBoxDynInputCtrl()->SetSelectedStr(itrFixPointJob->GetDbDatabaseInfo()"
                        "->GetJobName())");
    }
    m_pComboReference->GetComboBoxInputCtrl()->RemoveAll();
    // A job that cannot be opened ends like an empty list, so no reference of the previous job
    // remains selectable.
    if (poInfo == nullptr || !OpenJob(*poInfo))
    {
        ShowNoJob();
        return;
    }
    poModel->SetDatabase(poModel->m_oJobHelper.GetDatabase());
    ShowCoordSystem();
    ReferenceBox()->GetListIterator();
    poModel->m_poReferencesListIter->Refresh(true);
    // The first run looks for the line of the last import, if one is known; afterwards the entry
    // the refreshed list stands on is taken.
    const StringC strName = !m_bInitialised && !poModel->m_strLineName.IsEmpty()
                                ? poModel->m_strLineName
                                : StringC(poModel->m_poReferencesListIter->GetElementStr());
    FillReferenceLine(strName);
    const StringC strShown = m_pComboReference->GetComboBoxInputCtrl()->GetSelectedText();
    // What the box really shows decides, not the name searched for: an empty text means the job
    // offers no reference, so the line is locked and F1 refuses.
    m_bReferenceSelected = !strShown.IsEmpty();
    m_pComboReference->GetInputCtrl()->SetCtrlState(m_bReferenceSelected ? GUI::BaseCtrlC::CS_ReadWrite
                                                                         : GUI::BaseCtrlC::CS_FocusUnable);
    if (nSource == DSC_RoadJob)
    {
        OnReferenceChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    }
}

// Ignores its arguments, as it serves the observer, OnJobChanged and the import controller, which
// calls it to build the geometry anew just before the import.
void GtkImportReferenceDialogC::OnReferenceChanged(long, long)
{
    GtkModelC* poModel = GetGtkModel();
    if (m_pComboReference == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const StringC strName = m_pComboReference->GetComboBoxInputCtrl()->GetSelectedText();
    m_bReferenceSelected = !strName.IsEmpty();
    // A choice by the line's entry leaves the list where it was: the list follows the line.
    FillReferenceLine(strName);
    // Without an open database, a name or a matching line in it, the handler stops here: the model
    // keeps its line name and no geometry is created.
    if (poModel->m_poDatabase == nullptr || strName.IsEmpty() ||
        GtkModelC::FindLineByName(strName, poModel->m_poDatabase, 0xFFFF).IsNull())
    {
        return;
    }
    poModel->m_strLineName = strName;
    poModel->CreateReferenceGeometry();
}

void GtkImportReferenceDialogC::OnPwkFileChanged(long, long)
{
    GtkModelC* poModel = GetGtkModel();
    if (poModel == nullptr || m_pComboAlignment == nullptr || m_pComboProfile == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->m_strAlignmentPath = m_pComboAlignment->GetSelectedFilePath();
    poModel->m_strProfilePath = m_pComboProfile->GetSelectedFilePath();
    // The alignment alone decides whether there is something to import; an empty profile path does
    // not prevent it.
    m_bReferenceSelected = !poModel->m_strAlignmentPath.IsEmpty();
}

// Called after a successful build. What is stored here is read back when the next dialog is made
// and first shown: the source by the constructor, the file names by OnDialogCreated, and device,
// job and line by the first OnJobChanged.
void GtkImportReferenceDialogC::ApplyChoices()
{
    GtkModelC* poModel = GetGtkModel();
    if (poModel == nullptr)
    {
        return;
    }
    poModel->m_nSavedImportDataSource = poModel->m_nImportDataSource;
    switch (poModel->m_nImportDataSource)
    {
    case DSC_Job:
    case DSC_RoadJob:
    case DSC_RoadJobAlt:
    {
        const ABL::DatabaseListIteratorC* poList = GetJobList();
        const ODM::JobInfoC* poInfo = poList == nullptr ? nullptr : poList->GetSelectedJobInfo();
        if (poInfo == nullptr || m_pComboReference == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        poModel->m_eDevice = poInfo->GetDevice();
        poModel->m_strJobName = poInfo->GetJobName();
        poModel->m_strLineName = m_pComboReference->GetComboBoxInputCtrl()->GetSelectedText();
        break;
    }
    case DSC_RoadPwk:
        if (m_pComboAlignment == nullptr || m_pComboProfile == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // One device is kept for both files, taken from the alignment's box; the next dialog gives
        // it to both file lines.
        poModel->m_eDevice = m_pComboAlignment->GetFileBox()->GetMemoryDevice();
        poModel->m_strAlignmentFileName = m_pComboAlignment->GetSelectedFileName();
        poModel->m_strProfileFileName = m_pComboProfile->GetSelectedFileName();
        break;
    default:
        UTL_ASSERT_TEXT("false");
    }
}
} // namespace GTK
