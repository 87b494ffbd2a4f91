/*
 * Builds and serves the page on which an ASCII export is set up: target directory and device, job,
 * coordinate system, a sample line and the file name. The constructor fills the controls from the
 * shared export model, UpdateCtrls shows the model again after a change elsewhere, and StoreCtrls
 * carries the input back before the controller acts on it. Changes of directory, device or job
 * arrive through three command objects, whose handlers adjust the dependent controls at once. The
 * file name is checked separately by CheckCtrls, which has to pass before a run stores the page.
 */
#include "SAE_ExportDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/EditCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbStorageC.h"
#include "SAE_ConfigModel.h"
#include "SAE_Model.h"
#include "UTL/Report.h"

namespace SAE
{
namespace
{
constexpr long APPL_TYPE = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_Title = 1;
constexpr long HELP_ID = 617;
constexpr unsigned short EMPTY_LINE = 16;
constexpr unsigned long TOK_Directory = 6986;
constexpr unsigned long TOK_Device = 5054;
constexpr unsigned long TOK_Job = 6422;
constexpr unsigned long TOK_CoordSys = 6424;
constexpr unsigned long TOK_Example = 4909;
constexpr unsigned long TOK_FileName = 9124;

// One choice of a combo box: the id stored in the model, the text token, and the bit that must be
// present in the available device mask. Directories carry a mask of 0, since AddDirectoryLine does
// not test it.
struct EntryS
{
    long lId;
    unsigned long ulToken;
    unsigned long ulMask;
};
constexpr EntryS s_aDirectories[] = {{E2DD_Data, 6987, 0}, {E2DD_Root, 7135, 0}, {E2DD_Job, 10078, 0}};
constexpr EntryS s_aDevices[] = {{E2D_PcCard, 5053, ABL::AppSystemInfoC::ePCCard},
                                 {E2D_LocalMemory, 5052, ABL::AppSystemInfoC::eLocalMemory},
                                 {E2D_SdCard, 8113, ABL::AppSystemInfoC::eSDCard},
                                 {E2D_USB, 8114, ABL::AppSystemInfoC::eUSB}};
} // namespace

// A null or refused model ends construction before any control is created. Otherwise the lines are
// added one after another, and AddJobLine also writes the current job and its device into the
// model.
ExportDialogC::ExportDialogC(ExportModelC* poModel)
    : m_oJobCommand(this, &ExportDialogC::OnJobChanged), m_oDeviceCommand(this, &ExportDialogC::OnDeviceChanged),
      m_oDirectoryCommand(this, &ExportDialogC::OnDirectoryChanged)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ExportDialogC::SetModel(poModel)");
        return;
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    SetHelpId(HELP_ID);
    AddDirectoryLine(*poModel);
    AddDeviceLine(*poModel);
    InsertEmptyLine(EMPTY_LINE);
    AddJobLine(*poModel);
    m_poCoordSysCtrl = AddTextLine(CTRL_CoordSys, TOK_CoordSys);
    // The page begins with the name of the active coordinate system. When another job is picked,
    // ShowJobCoordSys replaces it with that job's own.
    poModel->SetCoordSysName(ABL::AppSystemInfoC::Instance()->GetActiveCoordSystemName());
    m_poCoordSysCtrl->GetStringInputCtrl()->SetString(poModel->GetCoordSysName());
    InsertEmptyLine(EMPTY_LINE);
    m_poExampleCtrl = AddTextLine(CTRL_Example, TOK_Example);
    InsertEmptyLine(EMPTY_LINE);
    AddFileNameLine();
    // The commands are attached last, so that no selection made while the page is being filled can
    // reach a handler whose controls do not exist yet.
    m_poDirectory->GetSubject().Attach(&m_oDirectoryCommand);
    m_poExportToCtrl->GetSubject().Attach(&m_oDeviceCommand);
    m_poJobCtrl->GetSubject().Attach(&m_oJobCommand);
}

// The commands are members that call back into this dialog. Detaching them first leaves no
// control's subject with a pointer to a command that is about to go.
ExportDialogC::~ExportDialogC()
{
    m_oJobCommand.DetachAll();
    m_oDeviceCommand.DetachAll();
    m_oDirectoryCommand.DetachAll();
}

ExportModelC* ExportDialogC::GetExportModel() const { return dynamic_cast<ExportModelC*>(GetModel()); }

void ExportDialogC::AddDirectoryLine(const ExportModelC& oModel)
{
    m_poDirectory = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Directory);
    m_poDirectory->SetLabel(APPL_TYPE, TOK_Directory);
    for (const EntryS& oEntry : s_aDirectories)
    {
        m_poDirectory->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, oEntry.ulToken), static_cast<short>(oEntry.lId));
    }
    AddCtrl(m_poDirectory);
    if (!m_poDirectory->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(oModel.GetDeviceDirectory())))
    {
        UTL_ASSERT_TEXT("m_poDirectory->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetDeviceDirectory())");
    }
}

// Only devices present in the system's mask are offered. A device kept in the settings but not
// available now has no entry, so selecting it fails and is asserted.
void ExportDialogC::AddDeviceLine(const ExportModelC& oModel)
{
    m_poExportToCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Device);
    m_poExportToCtrl->SetLabel(APPL_TYPE, TOK_Device);
    const unsigned long ulMask = ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask();
    for (const EntryS& oEntry : s_aDevices)
    {
        if ((ulMask & oEntry.ulMask) != 0)
        {
            m_poExportToCtrl->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, oEntry.ulToken),
                                                              static_cast<short>(oEntry.lId));
        }
    }
    AddCtrl(m_poExportToCtrl);
    if (!m_poExportToCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(oModel.GetExport2Device())))
    {
        UTL_ASSERT_TEXT("m_poExportToCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetExport2Device())");
    }
}

void ExportDialogC::AddJobLine(ExportModelC& oModel)
{
    const long lKind = ABL::AppSystemInfoC::JM_MeasJob;
    m_poJobCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, CTRL_Job);
    // The line's input is replaced by the job box, which knows each job's device and info.
    // GetJobBox depends on this, as its cast gives null for any other kind of box.
    m_poJobCtrl->SetInputCtrl(new ABL::JobComboBoxC(lKind), GUI::ComboLineCtrlC::IC_ComboBoxDyn);
    m_poJobCtrl->SetLabel(APPL_TYPE, TOK_Job);
    AddCtrl(m_poJobCtrl);
    const ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    oModel.SetJobDevice(poFramework->GetJobDevice(lKind));
    // A missing current job is no error here. It is logged, and the job to export is whichever one
    // is chosen on the page.
    if (poFramework->GetJobDatabase(lKind) == nullptr)
    {
        UTL_LOG(UTL::LOG_Info, "no current job: the export takes the job chosen on its page\n");
    }
    oModel.SetDbFileName(poFramework->GetJobInfo(lKind).GetJobName());
}

// Makes a line that shows text and cannot take the focus. The coordinate system and the sample
// line use it, since both are derived and not typed.
GUI::ComboLineCtrlC* ExportDialogC::AddTextLine(long lId, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(APPL_TYPE, ulLabelTok);
    AddCtrl(poLine);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

// Length and characters are limited while typing. Whether the finished name is acceptable as a
// whole is decided later, in CheckCtrls.
void ExportDialogC::AddFileNameLine()
{
    m_poFileNameCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_FileName);
    m_poFileNameCtrl->SetLabel(APPL_TYPE, TOK_FileName);
    m_poFileNameCtrl->GetStringInputCtrl()->SetCharsCountMax(FILE_NAME_MAX);
    m_poFileNameCtrl->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
    AddCtrl(m_poFileNameCtrl);
    m_poFileNameCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
}

// Null until the job line exists, or if its input is not a job box, so callers test the result.
ABL::JobComboBoxC* ExportDialogC::GetJobBox() const
{
    return m_poJobCtrl == nullptr ? nullptr : dynamic_cast<ABL::JobComboBoxC*>(m_poJobCtrl->GetComboBoxInputCtrl());
}

void ExportDialogC::OnDialogActivated()
{
    // The file is named after the job when the page first shows; later the surveyor's
    // name stays.
    if (m_bFirstShow)
    {
        // Cleared even if no job is selected and no name can be formed. In that case the name is
        // filled in when a job is chosen, through OnJobChanged.
        m_bFirstShow = false;
        SetDefaultFileName();
    }
    UpdateCtrls();
}

// Works from the model, so input not yet stored is not taken into account here, apart from the job
// box, which is asked directly for its device.
void ExportDialogC::UpdateCtrls()
{
    ExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        return;
    }
    m_poCoordSysCtrl->GetStringInputCtrl()->SetString(poModel->GetCoordSysName());
    m_poExampleCtrl->GetStringInputCtrl()->SetString(poModel->BuildExampleLine());
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    // A file that goes to the job's folder has to be on the job's device. The export device is
    // therefore derived from the job, shown and locked, while the other directories make the line
    // editable again.
    if (poModel->GetDeviceDirectory() == E2DD_Job && poJobs != nullptr)
    {
        poModel->SetJobDevice(poJobs->GetDevice());
        poModel->SetExport2Device(ExportModelC::DeviceOfMemoryDevice(poJobs->GetDevice()));
        m_poExportToCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetExport2Device()));
        m_poExportToCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    else
    {
        m_poExportToCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

// Has to run before the controller opens a job or works out the target, since both read the model.
// With no job selected an empty job name is stored.
void ExportDialogC::StoreCtrls()
{
    ExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        return;
    }
    poModel->SetExport2Device(m_poExportToCtrl->GetComboBoxInputCtrl()->GetSelectedId());
    poModel->SetDeviceDirectory(m_poDirectory->GetComboBoxInputCtrl()->GetSelectedId());
    poModel->SetFileName(m_poFileNameCtrl->GetStringInputCtrl()->GetString());
    if (const ABL::JobComboBoxC* poJobs = GetJobBox(); poJobs != nullptr)
    {
        poModel->SetJobDevice(poJobs->GetDevice());
        const ODM::JobInfoC* poInfo = poJobs->GetSelectedJobInfo();
        poModel->SetDbFileName(poInfo == nullptr ? StringC() : poInfo->GetJobName());
    }
}

// Gives 0 for a usable name, 1 after a fault was shown and the name line focused, and 2 without a
// model. RunExport stops at anything other than 0.
int ExportDialogC::CheckCtrls()
{
    if (GetExportModel() == nullptr)
    {
        return 2;
    }
    const std::string strFault = ODM::DbStorageC::GetFileNameFault(m_poFileNameCtrl->GetStringInputCtrl()->GetString());
    if (strFault.empty())
    {
        return 0;
    }
    ABL::MessageC::ShowNameFault(strFault);
    FocusFileName();
    return 1;
}

StringC ExportDialogC::GetDeviceName() const { return m_poExportToCtrl->GetComboBoxInputCtrl()->GetSelectedText(); }

void ExportDialogC::FocusFileName() { SetFocus(CTRL_FileName); }

// Replaces whatever the name line holds with the job name and the model's extension, so a job
// named Site with the extension txt gives Site.txt. Without a selected job the line is left as it
// is.
void ExportDialogC::SetDefaultFileName()
{
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    const ODM::JobInfoC* poInfo = poJobs == nullptr ? nullptr : poJobs->GetSelectedJobInfo();
    if (poInfo == nullptr)
    {
        return;
    }
    const ExportModelC* poModel = GetExportModel();
    const StringC strExtension = StringC(L".") + (poModel == nullptr ? StringC(L"txt") : poModel->GetFileExtension());
    StringC strName = poInfo->GetJobName();
    // The job name is shortened and the extension kept whole, so that the result fits the input's
    // limit. With .txt, four characters of FILE_NAME_MAX are set aside.
    if (strName.Length() + strExtension.Length() > FILE_NAME_MAX)
    {
        strName = strName.Mid(0, FILE_NAME_MAX - strExtension.Length());
    }
    m_poFileNameCtrl->GetStringInputCtrl()->SetString(strName + strExtension);
}

void ExportDialogC::ShowJobCoordSys()
{
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    const ODM::JobInfoC* poInfo = poJobs == nullptr ? nullptr : poJobs->GetSelectedJobInfo();
    if (poInfo == nullptr)
    {
        return;
    }
    const StringC strName = ABL::JobHelperC::CoordSystemNameOf(poInfo->GetJobName(), poJobs->GetDevice());
    m_poCoordSysCtrl->GetStringInputCtrl()->SetString(strName);
    // Another job is exported in the system the page now shows, its own, which the page
    // shows again when it is filled anew.
    if (ExportModelC* poModel = GetExportModel(); poModel != nullptr)
    {
        // This undoes an earlier choice to export without a system. WritePoints reads the setting
        // to decide whether the converter gets the job's definition.
        poModel->SetJobCoordSysUsed(true);
        poModel->SetCoordSysName(strName);
    }
}

void ExportDialogC::ShowDeviceOfDirectory()
{
    ExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Stored at once and not left to StoreCtrls, because UpdateCtrls decides from the model
    // whether the device line is locked.
    poModel->SetDeviceDirectory(m_poDirectory->GetComboBoxInputCtrl()->GetSelectedId());
    if (poModel->GetDeviceDirectory() == E2DD_Job)
    {
        m_poExportToCtrl->GetComboBoxInputCtrl()->SetSelectedId(
            static_cast<short>(ExportModelC::DeviceOfMemoryDevice(poModel->GetJobDevice())));
        m_poExportToCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    else
    {
        m_poExportToCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    }
}

// A different job brings its own file name and coordinate system, and the device line is then
// matched to the directory again. Other events of the control are ignored.
void ExportDialogC::OnJobChanged(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        SetDefaultFileName();
        ShowJobCoordSys();
        ShowDeviceOfDirectory();
    }
}

// The file name is formed anew from the selected job, which replaces a name typed before.
void ExportDialogC::OnDeviceChanged(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        SetDefaultFileName();
    }
}

// The directory decides whether the device can be chosen freely, so the device line is adjusted
// straight away. The file name does not depend on the directory and stays.
void ExportDialogC::OnDirectoryChanged(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        ShowDeviceOfDirectory();
    }
}
} // namespace SAE
