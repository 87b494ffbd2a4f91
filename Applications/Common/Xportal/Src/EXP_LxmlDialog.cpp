#include "EXP_LxmlDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobHelperC.h"
#include "CPI/SensorC.h"
#include "EXP_LxmlModel.h"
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
constexpr long APPL_TYPE = LxmlModelC::APPL_TYPE;
constexpr unsigned long TOK_Title = 1;
constexpr unsigned long TOK_Job = 6422;
constexpr unsigned long TOK_CoordSys = 6424;
constexpr unsigned long TOK_FileName = 4055;
constexpr unsigned long TOK_ExportDir = 6986;
constexpr unsigned long TOK_Device = 5054;

struct EntryS
{
    long lId;
    unsigned long ulToken;
};
constexpr EntryS s_aDirectories[] = {{LxmlModelC::ED_DeviceData, 6987}, {LxmlModelC::ED_SameAsJob, 10078}};
constexpr EntryS s_aDevices[] = {{ABL::AppSystemInfoC::eLocalMemory, 4128},
                                 {ABL::AppSystemInfoC::ePCCard, 5864},
                                 {ABL::AppSystemInfoC::eSDCard, 8436},
                                 {ABL::AppSystemInfoC::eUSB, 8437}};
} // namespace

LxmlDialogC::LxmlDialogC(LxmlModelC* poModel)
    : m_oJobCommand(this, &LxmlDialogC::OnJobChanged), m_oExportDirCommand(this, &LxmlDialogC::OnExportDirChanged),
      m_oFileNameCommand(this, &LxmlDialogC::OnFileNameChanged)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    AddJobLine();
    m_poCoordSysCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_CoordSys);
    m_poCoordSysCtrl->SetLabel(APPL_TYPE, TOK_CoordSys);
    AddCtrl(m_poCoordSysCtrl);
    m_poCoordSysCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_poFileNameCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_FileName);
    m_poFileNameCtrl->SetLabel(APPL_TYPE, TOK_FileName);
    m_poFileNameCtrl->GetStringInputCtrl()->SetCharsCountMax(MAX_FILE_NAME_SIZE);
    m_poFileNameCtrl->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
    AddCtrl(m_poFileNameCtrl);
    m_poFileNameCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    m_poExportDirCtrl = AddChoiceLine(CTRL_ExportDir, TOK_ExportDir);
    for (const EntryS& oEntry : s_aDirectories)
    {
        m_poExportDirCtrl->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, oEntry.ulToken),
                                                           static_cast<short>(oEntry.lId));
    }
    m_poDeviceCtrl = AddChoiceLine(CTRL_Device, TOK_Device);
    const unsigned long ulMask = ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask();
    for (const EntryS& oEntry : s_aDevices)
    {
        if ((ulMask & static_cast<unsigned long>(oEntry.lId)) != 0)
        {
            m_poDeviceCtrl->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, oEntry.ulToken),
                                                            static_cast<short>(oEntry.lId));
        }
    }
    m_poJobCtrl->GetSubject().Attach(&m_oJobCommand);
    m_poExportDirCtrl->GetSubject().Attach(&m_oExportDirCommand);
    m_poFileNameCtrl->GetSubject().Attach(&m_oFileNameCommand);
}

LxmlDialogC::~LxmlDialogC()
{
    m_oJobCommand.DetachAll();
    m_oExportDirCommand.DetachAll();
    m_oFileNameCommand.DetachAll();
}

LxmlModelC* LxmlDialogC::GetLxmlModel() const { return dynamic_cast<LxmlModelC*>(GetModel()); }

ABL::JobComboBoxC* LxmlDialogC::GetJobBox() const
{
    return m_poJobCtrl == nullptr ? nullptr : dynamic_cast<ABL::JobComboBoxC*>(m_poJobCtrl->GetComboBoxInputCtrl());
}

void LxmlDialogC::AddJobLine()
{
    m_poJobCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, CTRL_Job);
    m_poJobCtrl->SetInputCtrl(new ABL::JobComboBoxC(ABL::AppSystemInfoC::JM_MeasJob), GUI::ComboLineCtrlC::IC_ComboBoxDyn);
    m_poJobCtrl->SetLabel(APPL_TYPE, TOK_Job);
    AddCtrl(m_poJobCtrl);
}

GUI::ComboLineCtrlC* LxmlDialogC::AddChoiceLine(long lId, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(APPL_TYPE, ulLabel);
    AddCtrl(poLine);
    return poLine;
}

StringC LxmlDialogC::WithExtension(const StringC& strName, const StringC& strExtension)
{
    if (strExtension.IsEmpty())
    {
        return strName;
    }
    const std::string strText = strName.ToUtf8();
    const size_t nDot = strText.rfind('.');
    if (nDot != std::string::npos && strText.substr(nDot + 1) == strExtension.ToUtf8())
    {
        return strName;
    }
    const std::string strBase = nDot != std::string::npos && nDot + 1 == strText.size() ? strText.substr(0, nDot) : strText;
    return StringC::FromUtf8(strBase + "." + strExtension.ToUtf8());
}

void LxmlDialogC::UpdateCtrls()
{
    GUI::StandardDialogC::UpdateCtrls();
    const LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        return;
    }
    m_poExportDirCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetExportDir()));
    m_poDeviceCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetOutputDevice()));
    OnJobChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CTRL_Job);
}

void LxmlDialogC::StoreCtrls()
{
    LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    const ODM::JobInfoC* poInfo = poJobs == nullptr ? nullptr : poJobs->GetSelectedJobInfo();
    poModel->SetJobDataBaseInfo(poInfo);
    if (poJobs != nullptr)
    {
        poModel->SetJobDevice(poJobs->GetDevice());
    }
    poModel->SetExportDir(m_poExportDirCtrl->GetComboBoxInputCtrl()->GetSelectedId());
    poModel->SetOutputDevice(static_cast<unsigned long>(m_poDeviceCtrl->GetComboBoxInputCtrl()->GetSelectedId()));
    // A job has no folder of its own: its file lies in its device's job folder.
    StringC strPath;
    if (poModel->GetExportDir() == LxmlModelC::ED_SameAsJob)
    {
        CPI::SensorC::GetInstance()->GetPath(poModel->GetJobDevice(), CPI::ftAddJobs, strPath);
    }
    else if (!CPI::SensorC::GetInstance()->GetPath(poModel->GetOutputDevice(), CPI::ftUserAscii, strPath))
    {
        UTL_ASSERT_TEXT("CPI::SensorC::GetInstance()->GetPath(uiDevice, CPI::ftUserAscii, szOutputPath)");
    }
    poModel->SetOutputPath(strPath);
    poModel->SetOutputFileName(m_poFileNameCtrl->GetStringInputCtrl()->GetString());
}

void LxmlDialogC::ShowJob()
{
    const LxmlModelC* poModel = GetLxmlModel();
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    const ODM::JobInfoC* poInfo = poJobs == nullptr ? nullptr : poJobs->GetSelectedJobInfo();
    if (poModel == nullptr || poInfo == nullptr)
    {
        m_poFileNameCtrl->GetStringInputCtrl()->SetString(StringC());
        return;
    }
    m_poFileNameCtrl->GetStringInputCtrl()->SetString(poInfo->GetJobName() + StringC(L".") +
                                                      poModel->GetOutputFileExtension());
    ABL::JobHelperC oJob;
    const StringC strName = oJob.Open(poInfo->GetJobName(), poJobs->GetDevice())
                                ? oJob.GetDatabase()->GetJob().GetCoordSystemName()
                                : StringC();
    m_poCoordSysCtrl->GetStringInputCtrl()->SetString(strName);
}

void LxmlDialogC::ShowDeviceOfDirectory()
{
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    if (m_poExportDirCtrl->GetComboBoxInputCtrl()->GetSelectedId() == LxmlModelC::ED_SameAsJob && poJobs != nullptr)
    {
        m_poDeviceCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poJobs->GetDevice()));
        m_poDeviceCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    else
    {
        m_poDeviceCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    }
}

void LxmlDialogC::OnJobChanged(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        ShowJob();
        ShowDeviceOfDirectory();
    }
}

void LxmlDialogC::OnExportDirChanged(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        ShowDeviceOfDirectory();
    }
}

void LxmlDialogC::OnFileNameChanged(long lEvent, long)
{
    const LxmlModelC* poModel = GetLxmlModel();
    if (lEvent != GUI::BaseCtrlC::EVT_ValueEntered || poModel == nullptr)
    {
        return;
    }
    GUI::ComboLineStringInputC* poInput = m_poFileNameCtrl->GetStringInputCtrl();
    poInput->SetString(WithExtension(poInput->GetString(), poModel->GetOutputFileExtension()));
}
} // namespace EXP
