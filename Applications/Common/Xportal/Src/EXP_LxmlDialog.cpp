#include "EXP_LxmlDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DTMJobComboLineC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobHelperC.h"
#include "ABL/RailJobComboLineC.h"
#include "ABL/RoadJobComboLineC.h"
#include "ABL/TunnelJobComboLineC.h"
#include "CPI/SensorC.h"
#include "EXP/StyleSheet.h"
#include "EXP_LxmlConfigModel.h"
#include "EXP_LxmlModel.h"
#include "EXP_SelectFileComboBoxDynCtrl.h"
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
constexpr unsigned long TOK_StyleSheetTitle = 22;
constexpr unsigned long TOK_StyleSheet = 23;
constexpr unsigned long TOK_Description = 24;
constexpr unsigned long TOK_DesignJob = 14;
constexpr unsigned long TOK_JobType = 10341;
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
constexpr EntryS s_aJobTypes[] = {{LxmlModelC::JT_None, 10340},
                                  {LxmlModelC::JT_Road, 10347},
                                  {LxmlModelC::JT_Rail, 10348},
                                  {LxmlModelC::JT_Tunnel, 10349},
                                  {LxmlModelC::JT_Dtm, 10350}};
constexpr EntryS s_aDirectories[] = {{BaseConfigModelC::ED_DeviceData, 6987}, {BaseConfigModelC::ED_SameAsJob, 10078}};
constexpr EntryS s_aDevices[] = {{ABL::AppSystemInfoC::eLocalMemory, 4128},
                                 {ABL::AppSystemInfoC::ePCCard, 5864},
                                 {ABL::AppSystemInfoC::eSDCard, 8436},
                                 {ABL::AppSystemInfoC::eUSB, 8437}};
} // namespace

LxmlDialogC::LxmlDialogC(LxmlModelC* poModel)
    : m_oJobCommand(this, &LxmlDialogC::OnJobChanged), m_oExportDirCommand(this, &LxmlDialogC::OnExportDirChanged),
      m_oFileNameCommand(this, &LxmlDialogC::OnFileNameChanged),
      m_oJobTypeCommand(this, &LxmlDialogC::OnJobTypeChanged),
      m_oStyleSheetCommand(this, &LxmlDialogC::OnStyleSheetChanged)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    SetTitle(StringC(APPL_TYPE, poModel->IsStyleSheetMode() ? TOK_StyleSheetTitle : TOK_Title));
    AddJobLine();
    AddDesignLines();
    m_poCoordSysCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_CoordSys);
    m_poCoordSysCtrl->SetLabel(APPL_TYPE, TOK_CoordSys);
    AddCtrl(m_poCoordSysCtrl);
    m_poCoordSysCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    if (poModel->IsStyleSheetMode())
    {
        AddStyleSheetLines();
    }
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
    m_oJobTypeCommand.DetachAll();
    m_oStyleSheetCommand.DetachAll();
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

void LxmlDialogC::AddDesignLines()
{
    m_poJobTypeCtrl = AddChoiceLine(CTRL_JobType, TOK_JobType);
    for (const EntryS& oEntry : s_aJobTypes)
    {
        m_poJobTypeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, oEntry.ulToken), static_cast<short>(oEntry.lId));
    }
    m_poJobTypeCtrl->GetSubject().Attach(&m_oJobTypeCommand);
    ReplaceDesignJobLine();
}

void LxmlDialogC::ReplaceDesignJobLine()
{
    const LxmlModelC* poModel = GetLxmlModel();
    if (m_poDesignJobCtrl != nullptr)
    {
        RemoveCtrl(CTRL_DesignJob);
        m_poDesignJobCtrl = nullptr;
    }
    m_lShownJobType = poModel == nullptr ? static_cast<long>(LxmlModelC::JT_None) : poModel->GetJobType();
    switch (m_lShownJobType)
    {
    case LxmlModelC::JT_Road: m_poDesignJobCtrl = new ABL::RoadJobComboLineC(CTRL_DesignJob); break;
    case LxmlModelC::JT_Rail: m_poDesignJobCtrl = new ABL::RailJobComboLineC(CTRL_DesignJob); break;
    case LxmlModelC::JT_Tunnel: m_poDesignJobCtrl = new ABL::TunnelJobComboLineC(CTRL_DesignJob); break;
    case LxmlModelC::JT_Dtm: m_poDesignJobCtrl = new ABL::DTMJobComboLineC(CTRL_DesignJob); break;
    default: return;
    }
    m_poDesignJobCtrl->SetLabel(APPL_TYPE, TOK_DesignJob);
    // Straight below the kind, whether the page is being built or already shown.
    if (GetCtrl(CTRL_CoordSys) == nullptr ? !AddCtrl(m_poDesignJobCtrl) : !InsertBeforeCtrl(m_poDesignJobCtrl, CTRL_CoordSys))
    {
        UTL_ASSERT_TEXT("InsertBeforeCtrl(poDesignJobLine, 2)");
        m_poDesignJobCtrl = nullptr;
    }
}

ABL::JobComboBoxC* LxmlDialogC::GetDesignJobBox() const
{
    return m_poDesignJobCtrl == nullptr ? nullptr
                                        : dynamic_cast<ABL::JobComboBoxC*>(m_poDesignJobCtrl->GetComboBoxInputCtrl());
}

void LxmlDialogC::ShowDesignLines()
{
    const LxmlModelC* poModel = GetLxmlModel();
    const bool bOffered = poModel != nullptr && poModel->IsDesignJobOffered();
    m_poJobTypeCtrl->SetVisible(bOffered);
    if (m_poDesignJobCtrl != nullptr)
    {
        m_poDesignJobCtrl->SetVisible(bOffered);
    }
}

void LxmlDialogC::AddStyleSheetLines()
{
    const LxmlModelC* poModel = GetLxmlModel();
    m_poStyleSheetCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, CTRL_StyleSheet);
    auto* poSheets = new SelectFileComboBoxDynCtrlC(poModel->GetStyleSheetPath(), StringC(L"*.xsl"));
    poSheets->SetChosenHandler([this] { OnStyleSheetChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CTRL_StyleSheet); });
    m_poStyleSheetCtrl->SetInputCtrl(poSheets, GUI::ComboLineCtrlC::IC_ComboBoxDyn);
    m_poStyleSheetCtrl->SetLabel(APPL_TYPE, TOK_StyleSheet);
    AddCtrl(m_poStyleSheetCtrl);
    m_poStyleSheetCtrl->GetSubject().Attach(&m_oStyleSheetCommand);
    m_poDescriptionCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_StyleSheetDescription);
    m_poDescriptionCtrl->SetLabel(APPL_TYPE, TOK_Description);
    AddCtrl(m_poDescriptionCtrl);
    m_poDescriptionCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
}

GUI::ComboLineCtrlC* LxmlDialogC::AddChoiceLine(long lId, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(APPL_TYPE, ulLabel);
    AddCtrl(poLine);
    return poLine;
}

StringC LxmlDialogC::WithoutExtension(const StringC& strName)
{
    const std::string strText = strName.ToUtf8();
    const size_t nDot = strText.rfind('.');
    return nDot == std::string::npos ? strName : StringC::FromUtf8(strText.substr(0, nDot));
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
    m_poJobTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetJobType()));
    if (poModel->GetJobType() != m_lShownJobType)
    {
        ReplaceDesignJobLine();
    }
    ShowDesignLines();
    if (m_poStyleSheetCtrl != nullptr)
    {
        OnStyleSheetChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CTRL_StyleSheet);
    }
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
    if (poModel->GetExportDir() == BaseConfigModelC::ED_SameAsJob)
    {
        CPI::SensorC::GetInstance()->GetPath(poModel->GetJobDevice(), CPI::ftAddJobs, strPath);
    }
    else if (!CPI::SensorC::GetInstance()->GetPath(poModel->GetOutputDevice(), CPI::ftUserAscii, strPath))
    {
        UTL_ASSERT_TEXT("CPI::SensorC::GetInstance()->GetPath(uiDevice, CPI::ftUserAscii, szOutputPath)");
    }
    poModel->SetOutputPath(strPath);
    poModel->SetOutputFileName(m_poFileNameCtrl->GetStringInputCtrl()->GetString());
    // A design kind chosen keeps LandXML 1.2 with its design job until it is none again.
    const long lType = poModel->IsDesignJobOffered() ? static_cast<long>(m_poJobTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId())
                                                     : static_cast<long>(LxmlModelC::JT_None);
    poModel->SetJobType(lType);
    const ABL::JobComboBoxC* poDesign = GetDesignJobBox();
    const ODM::JobInfoC* poDesignInfo =
        lType == LxmlModelC::JT_None || poDesign == nullptr ? nullptr : poDesign->GetSelectedJobInfo();
    if (poDesignInfo == nullptr)
    {
        poModel->SetDesignJobInfo(nullptr);
    }
    else
    {
        // The job of the box's device, wherever the list found it.
        ODM::JobInfoC oInfo(*poDesignInfo);
        oInfo.SetDevice(poDesign->GetDevice());
        poModel->SetDesignJobInfo(&oInfo);
    }
    if (LxmlConfigModelC* poConfig = poModel->GetLxmlConfigModel())
    {
        if (lType != LxmlModelC::JT_None)
        {
            poConfig->SetLandXmlVersion(LxmlConfigModelC::VERSION_1_2);
            poConfig->SetExportDesignJob(true);
        }
        poConfig->SetLandXmlPageEditable(lType == LxmlModelC::JT_None);
    }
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
    m_poFileNameCtrl->GetStringInputCtrl()->SetString(WithExtension(poInfo->GetJobName(), poModel->GetOutputFileExtension()));
    ABL::JobHelperC oJob;
    const StringC strName = oJob.Open(poInfo->GetJobName(), poJobs->GetDevice())
                                ? oJob.GetDatabase()->GetJob().GetCoordSystemName()
                                : StringC();
    m_poCoordSysCtrl->GetStringInputCtrl()->SetString(strName);
}

void LxmlDialogC::ShowDeviceOfDirectory()
{
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    if (m_poExportDirCtrl->GetComboBoxInputCtrl()->GetSelectedId() == BaseConfigModelC::ED_SameAsJob && poJobs != nullptr)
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

void LxmlDialogC::OnJobTypeChanged(long lEvent, long)
{
    LxmlModelC* poModel = GetLxmlModel();
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr)
    {
        return;
    }
    poModel->SetJobType(m_poJobTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId());
    ReplaceDesignJobLine();
    ShowDesignLines();
}

void LxmlDialogC::OnStyleSheetChanged(long lEvent, long)
{
    LxmlModelC* poModel = GetLxmlModel();
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr || m_poStyleSheetCtrl == nullptr)
    {
        return;
    }
    GUI::ComboBoxDynCtrlC* poSheets = m_poStyleSheetCtrl->GetComboBoxInputCtrl();
    const std::string strName = poSheets->GetItemCount() == 0 ? std::string() : poSheets->GetSelectedText().ToUtf8();
    poModel->SetStyleSheetName(strName);
    const StyleSheetInfoS oInfo =
        strName.empty() ? StyleSheetInfoS() : GetStyleSheetInfo((poModel->GetStyleSheetPath().ToUtf8() + strName));
    poModel->SetOutputFileExtension(StringC::FromUtf8(oInfo.strExtension));
    poModel->SetStyleSheetDescription(StringC::FromUtf8(oInfo.strDescription));
    GUI::ComboLineStringInputC* poFile = m_poFileNameCtrl->GetStringInputCtrl();
    if (!poFile->GetString().IsEmpty())
    {
        poFile->SetString(WithExtension(WithoutExtension(poFile->GetString()), poModel->GetOutputFileExtension()));
    }
    const std::wstring strShown = poModel->GetStyleSheetDescription().GetWStr();
    m_poDescriptionCtrl->GetStringInputCtrl()->SetString(StringC(strShown.substr(0, SHOWN_DESCRIPTION).c_str()));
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
