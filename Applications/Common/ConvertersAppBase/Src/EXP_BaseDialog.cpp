/*
 * Builds the lines of an export page on request and keeps them in step with each other and with
 * the model. UpdateCtrls loads the stored folder kind and device into the lines, then runs the job
 * reaction, which derives the file name, the coordinate system and, for the job's own folder, the
 * device. StoreCtrls goes the other way and works out the output path from what it has just
 * stored. Lines are looked up by id each time and may be absent, so a page can show a subset of
 * them.
 */
#include "EXP_BaseDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobHelperC.h"
#include "ABLPorts/SensorC.h"
#include "EXP_BaseConfigModel.h"
#include "EXP_BaseModel.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/EditCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
// Text numbers of the line labels; each is passed to SetLabel together with the model's
// application type.
constexpr unsigned long TOK_Job = 6422;
constexpr unsigned long TOK_CoordSys = 6424;
constexpr unsigned long TOK_FileName = 4055;
constexpr unsigned long TOK_ExportDir = 6986;
constexpr unsigned long TOK_Device = 5054;
constexpr unsigned long TOK_JobType = 10341;

// One item of a choice line. The id goes through a cast to short when the item is added, so it has
// to fit one.
struct EntryS
{
    // The value read back as the selected id, so for folders and devices it is also what the model
    // gets.
    long lId;
    unsigned long ulToken;
};
// The design job line knows a DTM job (job type 7) as well as road, rail and tunnel jobs:
// the choice offers it too, or a DTM job could never be exported with the survey.
constexpr EntryS s_aJobTypes[] = {{BaseModelC::JT_None, 10340},
                                  {BaseModelC::JT_Road, 10347},
                                  {BaseModelC::JT_Rail, 10348},
                                  {BaseModelC::JT_Tunnel, 10349},
                                  {BaseModelC::JT_Dtm, 10350}};
constexpr EntryS s_aDirectories[] = {{BaseConfigModelC::ED_DeviceData, 6987}, {BaseConfigModelC::ED_SameAsJob, 10078}};
// The ids are tested as bits against the mask of available devices, so each must stay a separate
// bit.
constexpr EntryS s_aDevices[] = {{ABL::AppSystemInfoC::eLocalMemory, 4128},
                                 {ABL::AppSystemInfoC::ePCCard, 5864},
                                 {ABL::AppSystemInfoC::eSDCard, 8436},
                                 {ABL::AppSystemInfoC::eUSB, 8437}};
} // namespace

// The commands hold pointers to members; for the virtual reactions the call reaches a derived
// page's override.
BaseDialogC::BaseDialogC(BaseModelC* poModel)
    : m_oJobCommand(this, &BaseDialogC::OnJobChanged), m_oExportDirCommand(this, &BaseDialogC::OnExportDirChanged),
      m_oJobTypeCommand(this, &BaseDialogC::OnJobTypeChanged), m_oFileNameCommand(this, &BaseDialogC::OnFileNameChanged)
{
    // A missing or refused model is reported but the page still exists, which is why the methods
    // below test the model before they use it.
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel");
    }
}

BaseDialogC::~BaseDialogC()
{
    // The commands are members and are destroyed before the base class parts, so they let go of
    // their subjects first; otherwise a subject that lives longer would keep a pointer to a dead
    // command.
    m_oJobCommand.DetachAll();
    m_oExportDirCommand.DetachAll();
    m_oJobTypeCommand.DetachAll();
    m_oFileNameCommand.DetachAll();
}

BaseModelC* BaseDialogC::GetBaseModel() const { return dynamic_cast<BaseModelC*>(GetModel()); }

GUI::ComboLineCtrlC* BaseDialogC::GetLine(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId)); }

// Null when the page has no job line or when its input is not a job box.
ABL::JobComboBoxC* BaseDialogC::GetJobBox() const
{
    const GUI::ComboLineCtrlC* poLine = GetLine(CTRL_Job);
    return poLine == nullptr ? nullptr : dynamic_cast<ABL::JobComboBoxC*>(poLine->GetComboBoxInputCtrl());
}

GUI::ComboLineCtrlC* BaseDialogC::CreateChoiceLine(long lId, unsigned long ulLabel)
{
    const BaseModelC* poModel = GetBaseModel();
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(poModel != nullptr ? poModel->GetApplicationType() : 0, ulLabel);
    return poLine;
}

// The line is created on the heap and handed back without being placed on the page. Labels and
// item texts use the model's application type, or 0 without a model.
GUI::ComboLineCtrlC* BaseDialogC::CreateCtrl(long lId)
{
    const BaseModelC* poModel = GetBaseModel();
    const long lApplType = poModel != nullptr ? poModel->GetApplicationType() : 0;
    GUI::ComboLineCtrlC* poLine = nullptr;
    switch (lId)
    {
    case CTRL_Job:
        poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, CTRL_Job);
        // Puts a job box in as the line's input; GetJobBox relies on finding this type there.
        poLine->SetInputCtrl(new ABL::JobComboBoxC(ABL::AppSystemInfoC::JM_MeasJob), GUI::ComboLineCtrlC::IC_ComboBoxDyn);
        poLine->SetLabel(lApplType, TOK_Job);
        poLine->GetSubject().Attach(&m_oJobCommand);
        break;
    case CTRL_CoordSys:
        poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_CoordSys);
        poLine->SetLabel(lApplType, TOK_CoordSys);
        // The user cannot enter this line: ShowJob fills it from the selected job.
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        break;
    case CTRL_FileName:
        poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_FileName);
        poLine->SetLabel(lApplType, TOK_FileName);
        poLine->GetStringInputCtrl()->SetCharsCountMax(MAX_FILE_NAME_SIZE);
        poLine->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
        poLine->GetSubject().Attach(&m_oFileNameCommand);
        break;
    case CTRL_ExportDir:
        poLine = CreateChoiceLine(CTRL_ExportDir, TOK_ExportDir);
        for (const EntryS& oEntry : s_aDirectories)
        {
            poLine->GetComboBoxInputCtrl()->AddItem(StringC(lApplType, oEntry.ulToken), static_cast<short>(oEntry.lId));
        }
        poLine->GetSubject().Attach(&m_oExportDirCommand);
        break;
    case CTRL_Device:
    {
        poLine = CreateChoiceLine(CTRL_Device, TOK_Device);
        const unsigned long ulMask = ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask();
        for (const EntryS& oEntry : s_aDevices)
        {
            // Offers a device only when its bit is set: a mask of 1 leaves the local memory as the
            // single item.
            if ((ulMask & static_cast<unsigned long>(oEntry.lId)) != 0)
            {
                poLine->GetComboBoxInputCtrl()->AddItem(StringC(lApplType, oEntry.ulToken), static_cast<short>(oEntry.lId));
            }
        }
        break;
    }
    case CTRL_JobType:
        poLine = CreateChoiceLine(CTRL_JobType, TOK_JobType);
        for (const EntryS& oEntry : s_aJobTypes)
        {
            poLine->GetComboBoxInputCtrl()->AddItem(StringC(lApplType, oEntry.ulToken), static_cast<short>(oEntry.lId));
        }
        poLine->GetSubject().Attach(&m_oJobTypeCommand);
        break;
    default: UTL_ASSERT_TEXT("false");
    }
    return poLine;
}

// Cuts at the last dot only: "a.b.txt" gives "a.b", and a name without a dot comes back unchanged.
StringC BaseDialogC::WithoutExtension(const StringC& strName)
{
    const std::string strText = strName.ToUtf8();
    const size_t nDot = strText.rfind('.');
    return nDot == std::string::npos ? strName : StringC::FromUtf8(strText.substr(0, nDot));
}

StringC BaseDialogC::WithExtension(const StringC& strName, const StringC& strExtension)
{
    if (strExtension.IsEmpty())
    {
        return strName;
    }
    const std::string strText = strName.ToUtf8();
    const size_t nDot = strText.rfind('.');
    // Compares what follows the last dot, case included: with "txt", "job.txt" is kept while
    // "job.TXT" becomes "job.TXT.txt".
    if (nDot != std::string::npos && strText.substr(nDot + 1) == strExtension.ToUtf8())
    {
        return strName;
    }
    // A closing dot is dropped so that it is not doubled: "job." gives "job.txt". Another ending
    // counts as part of the name, so "site.1" gives "site.1.txt".
    const std::string strBase = nDot != std::string::npos && nDot + 1 == strText.size() ? strText.substr(0, nDot) : strText;
    return StringC::FromUtf8(strBase + "." + strExtension.ToUtf8());
}

void BaseDialogC::UpdateCtrls()
{
    GUI::StandardDialogC::UpdateCtrls();
    const BaseModelC* poModel = GetBaseModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    if (GUI::ComboLineCtrlC* poDir = GetLine(CTRL_ExportDir))
    {
        poDir->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetExportDir()));
    }
    if (GUI::ComboLineCtrlC* poDevice = GetLine(CTRL_Device))
    {
        poDevice->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetOutputDevice()));
    }
    // Comes last because it reads the folder kind selected above, and with the job's own folder it
    // replaces the stored device by the job's.
    OnJobChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CTRL_Job);
}

// The order matters: job device, folder kind and output device go into the model first, as the
// path below is derived from them.
void BaseDialogC::StoreCtrls()
{
    BaseModelC* poModel = GetBaseModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    if (poJobs == nullptr)
    {
        UTL_ASSERT_TEXT("pComboMeasJob");
    }
    else
    {
        // Null without a selected job; the model's job is then cleared.
        const ODM::JobInfoC* poInfo = poJobs->GetSelectedJobInfo();
        // The job of a plain survey becomes the framework's current one, proposed next time.
        if (poInfo != nullptr && poInfo->GetSubKind() == 0)
        {
            ABL::JobComboBoxC::ActivateJob(poInfo, poJobs->GetDevice(), poJobs->GetKind());
        }
        poModel->SetJobDataBaseInfo(poInfo);
        poModel->SetJobDevice(poJobs->GetDevice());
    }
    if (const GUI::ComboLineCtrlC* poDir = GetLine(CTRL_ExportDir))
    {
        poModel->SetExportDir(poDir->GetComboBoxInputCtrl()->GetSelectedId());
    }
    if (const GUI::ComboLineCtrlC* poDevice = GetLine(CTRL_Device))
    {
        poModel->SetOutputDevice(static_cast<unsigned long>(poDevice->GetComboBoxInputCtrl()->GetSelectedId()));
    }
    // A job has no folder of its own: its file lies in its device's job folder.
    StringC strPath;
    // Asks the model and not the line, so a page without a folder line follows the stored kind.
    // With the job's folder, a job on device 1 gives device 1's job folder whatever the output
    // device is.
    if (poModel->GetExportDir() == BaseConfigModelC::ED_SameAsJob)
    {
        if (!CPI::SensorC::GetInstance()->GetPath(poModel->GetJobDevice(), CPI::ftAddJobs, strPath))
        {
            UTL_ASSERT_TEXT("CPI::SensorC::GetInstance()->GetPath(uiDevice, CPI::ftAddJobs, szOutputPath)");
        }
    }
    else if (!CPI::SensorC::GetInstance()->GetPath(poModel->GetOutputDevice(), CPI::ftUserAscii, strPath))
    {
        UTL_ASSERT_TEXT("CPI::SensorC::GetInstance()->GetPath(uiDevice, CPI::ftUserAscii, szOutputPath)");
    }
    poModel->SetOutputPath(strPath);
    if (const GUI::ComboLineCtrlC* poFile = GetLine(CTRL_FileName))
    {
        poModel->SetOutputFileName(poFile->GetStringInputCtrl()->GetString());
    }
}

// Replaces the file name on every call, including one typed by the user, since the name follows
// the job.
void BaseDialogC::ShowJob()
{
    const BaseModelC* poModel = GetBaseModel();
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    const ODM::JobInfoC* poInfo = poJobs == nullptr ? nullptr : poJobs->GetSelectedJobInfo();
    GUI::ComboLineCtrlC* poFile = GetLine(CTRL_FileName);
    if (poModel == nullptr || poInfo == nullptr)
    {
        if (poFile != nullptr)
        {
            poFile->GetStringInputCtrl()->SetString(StringC());
        }
        return;
    }
    if (poFile != nullptr)
    {
        poFile->GetStringInputCtrl()->SetString(WithExtension(poInfo->GetJobName(), poModel->GetOutputFileExtension()));
    }
    if (GUI::ComboLineCtrlC* poCoordSys = GetLine(CTRL_CoordSys))
    {
        // The job box needs no test here: a job was found, so the box exists.
        poCoordSys->GetStringInputCtrl()->SetString(
            ABL::JobHelperC::CoordSystemNameOf(poInfo->GetJobName(), poJobs->GetDevice()));
    }
}

void BaseDialogC::ShowDeviceOfDirectory()
{
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    const GUI::ComboLineCtrlC* poDir = GetLine(CTRL_ExportDir);
    GUI::ComboLineCtrlC* poDevice = GetLine(CTRL_Device);
    if (poDir == nullptr || poDevice == nullptr)
    {
        return;
    }
    // With the job's own folder the device is not a free choice, so the line shows the job's
    // device and cannot be entered. Without a job box the line stays open to the user.
    if (poDir->GetComboBoxInputCtrl()->GetSelectedId() == BaseConfigModelC::ED_SameAsJob && poJobs != nullptr)
    {
        poDevice->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poJobs->GetDevice()));
        poDevice->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    else
    {
        // Changes only the state; the selected device stays as it was.
        poDevice->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    }
}

void BaseDialogC::AttachJobLine(GUI::ComboLineCtrlC& oLine) { oLine.GetSubject().Attach(&m_oJobCommand); }

// Other events of the line are ignored, so the file name is rebuilt only on a new choice.
void BaseDialogC::OnJobChanged(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        ShowJob();
        ShowDeviceOfDirectory();
    }
}

void BaseDialogC::OnExportDirChanged(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        ShowDeviceOfDirectory();
    }
}

void BaseDialogC::OnFileNameChanged(long lEvent, long)
{
    const BaseModelC* poModel = GetBaseModel();
    GUI::ComboLineCtrlC* poFile = GetLine(CTRL_FileName);
    if (lEvent != GUI::BaseCtrlC::EVT_ValueEntered || poModel == nullptr || poFile == nullptr)
    {
        return;
    }
    GUI::ComboLineStringInputC* poInput = poFile->GetStringInputCtrl();
    // Completes the name once entry is finished. Repeating it does no harm: "job" becomes
    // "job.txt", which WithExtension then returns unchanged.
    poInput->SetString(WithExtension(poInput->GetString(), poModel->GetOutputFileExtension()));
}
} // namespace EXP
