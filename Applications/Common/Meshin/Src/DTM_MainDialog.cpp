/*
 * Builds the import page and keeps it in step with the importer model. On creation the four lines
 * are made from the stored devices, the source device's DXF files are listed and a job name is
 * proposed. Change events from the source and file lines then refill the list or renew the
 * proposal, UpdateCtrls and StoreCtrls carry values between page and model, and CheckForRun tests
 * the choices. List entries refer to m_vecFound by index, so the two must be filled together.
 */
#include "DTM_MainDialog.h"
#include "DTM_ImporterModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "CPI/FileInfoC.h"
#include "ABLPorts/SensorC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/MessageDialogC.h"
#include "IO/FileFindC.h"
#include "IO_Path.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

namespace DTM
{
namespace
{
using Ctrl = GUI::BaseCtrlC;
constexpr long TEXTS = ImporterConfigModelC::APPL_TYPE;
constexpr unsigned short LINE_SPACE = 16;
constexpr long BUTTONS_OK = 2;

void Show(long lKind, long lNumber, const StringC& strText)
{
    GUI::MessageDialogC oBox(lKind);
    oBox.SetMessageId(lKind, lNumber);
    oBox.SetText(strText);
    oBox.SetButtons(BUTTONS_OK);
    oBox.Run();
}

void SelectDevice(ABL::MemoryDeviceCtrlC& oLine, unsigned long ulDevice)
{
    // The second call runs only when the first refuses the wanted device, so the default never
    // replaces an accepted choice; the assertion needs both to fail.
    if (!oLine.SetSelectedMemDevice(ulDevice) &&
        !oLine.SetSelectedMemDevice(ABL::AppSystemInfoC::Instance()->GetDefaultDevice()))
    {
        UTL_ASSERT_TEXT("SetSelectedMemDevice(ABL::AppSystemInfoC::GetDefaultDevice())");
    }
}

StringC Cut(const StringC& strText, size_t nLength) { return strText.Length() > nLength ? strText.Mid(0, nLength) : strText; }
} // namespace

MainDialogC::MainDialogC(ImporterModelC* poModel) : m_oCtrlCommand(this, &MainDialogC::OnCtrlChanged)
{
    SetModel(poModel);
}

// The lines' subjects call back into this object through the command, so it lets go of them before
// the members are destroyed.
MainDialogC::~MainDialogC() { m_oCtrlCommand.DetachAll(); }

ImporterModelC* MainDialogC::GetImporterModel() const
{
    auto* poModel = dynamic_cast<ImporterModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

void MainDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    SetHelpId(HELP_ID);
    ImporterModelC* poModel = GetImporterModel();
    const ImporterConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfig == nullptr)
    {
        // Without a model or settings no line is made and the pointers stay null. UpdateCtrls and
        // StoreCtrls test m_poSource alone for this, as all four are set together.
        return;
    }
    m_poSource = new ABL::MemoryDeviceCtrlC(CTRL_SourceDevice);
    m_poSource->SetLabel(TEXTS, 2);
    SelectDevice(*m_poSource, poConfig->GetSourceDevice());
    m_poFile = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_File);
    m_poFile->SetLabel(TEXTS, 3);
    m_poJobName = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_JobName);
    m_poJobName->SetLabel(TEXTS, 4);
    m_poJobName->GetStringInputCtrl()->SetCharsCountMax(JOB_NAME_LENGTH);
    m_poTarget = new ABL::MemoryDeviceCtrlC(CTRL_TargetDevice);
    m_poTarget->SetLabel(TEXTS, 5);
    SelectDevice(*m_poTarget, poConfig->GetTargetDevice());
    AddCtrl(m_poSource);
    AddCtrl(m_poFile);
    InsertEmptyLine(LINE_SPACE);
    AddCtrl(m_poJobName);
    AddCtrl(m_poTarget);
    m_poSource->GetSubject().Attach(&m_oCtrlCommand);
    m_poFile->GetSubject().Attach(&m_oCtrlCommand);
    // The list needs the source device already selected, and the proposal needs the list, so these
    // two come last and in this order.
    FillFileList();
    ProposeJobName();
}

void MainDialogC::FillFileList()
{
    GUI::ComboBoxDynCtrlC* poList = m_poFile->GetComboBoxInputCtrl();
    poList->RemoveAll();
    // Emptied before the folder is asked for, so that a device without a path leaves no names of
    // the previous one behind.
    m_vecFound.clear();
    StringC strFolder;
    if (!CPI::SensorC::GetInstance()->GetPath(m_poSource->GetSelectedMemDevice(), CPI::ftUserAscii, strFolder))
    {
        return;
    }
    IO::FileFindC oFind;
    CPI::FileInfoC oEntry;
    for (int nEnd = oFind.FindFirst(IO::Path::Combine(strFolder, StringC(L"*.dxf")), oEntry); nEnd == 0;
         nEnd = oFind.FindNext(oEntry))
    {
        if (oEntry.GetName().IsEmpty())
        {
            continue;
        }
        // Shown without its extension; the file opened is the one found, whatever its case.
        poList->AddItem(IO::Path::GetFileNameWithoutExtension(oEntry.GetName()), static_cast<short>(m_vecFound.size()));
        // The id given above is the size before this push and so the index of the name: the third
        // file gets id 2 and lands in m_vecFound[2]. Pushing first would shift each id by one.
        m_vecFound.push_back(oEntry.GetName());
    }
}

StringC MainDialogC::SelectedFile() const
{
    const short nId = m_poFile->GetComboBoxInputCtrl()->GetSelectedId();
    // A negative id or one past the end gives an empty name, which CheckForRun takes as no file
    // chosen.
    return nId < 0 || static_cast<size_t>(nId) >= m_vecFound.size() ? StringC() : m_vecFound[static_cast<size_t>(nId)];
}

void MainDialogC::ProposeJobName()
{
    const StringC strShown = m_poFile->GetShownText();
    m_poJobName->GetStringInputCtrl()->SetString(Cut(strShown, JOB_NAME_LENGTH));
    if (ImporterModelC* poModel = GetImporterModel())
    {
        poModel->SetDxfFileName(SelectedFile());
        // The model gets the full text while the line shows at most 16 characters; StoreCtrls
        // later replaces it with what the line holds.
        poModel->SetJobName(strShown);
    }
}

void MainDialogC::OnCtrlChanged(long lEvent, long lCtrlId)
{
    if (lEvent != Ctrl::EVT_ChoiceChanged)
    {
        return;
    }
    switch (lCtrlId)
    {
    case CTRL_SourceDevice:
        FillFileList();
        ProposeJobName();
        break;
    case CTRL_File: ProposeJobName(); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void MainDialogC::UpdateCtrls()
{
    ImporterModelC* poModel = GetImporterModel();
    const ImporterConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfig != nullptr && m_poSource != nullptr)
    {
        SelectDevice(*m_poSource, poConfig->GetSourceDevice());
        SelectDevice(*m_poTarget, poConfig->GetTargetDevice());
        m_poJobName->GetStringInputCtrl()->SetString(Cut(poModel->GetJobName(), JOB_NAME_LENGTH));
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void MainDialogC::StoreCtrls()
{
    ImporterModelC* poModel = GetImporterModel();
    if (poModel == nullptr || m_poSource == nullptr)
    {
        return;
    }
    ImporterConfigModelC* poConfig = poModel->GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pCfg");
        return;
    }
    poConfig->SetSourceDevice(m_poSource->GetSelectedMemDevice());
    poConfig->SetTargetDevice(m_poTarget->GetSelectedMemDevice());
    poModel->SetDxfFileName(SelectedFile());
    poModel->SetJobName(m_poJobName->GetStringInputCtrl()->GetString());
}

GUI::BaseCtrlC* MainDialogC::CheckForRun()
{
    if (m_poFile == nullptr || SelectedFile().IsEmpty())
    {
        Show(1, 8653, StringC(TEXTS, 26));
        return m_poFile;
    }
    // Name and device are read from the lines themselves, so the check holds for what is shown
    // even if StoreCtrls has not run yet.
    const StringC strName = m_poJobName->GetStringInputCtrl()->GetString();
    try
    {
        // The job database tells names apart without regard to case.
        const ABL::DatabaseListIteratorC oJobs(m_poTarget->GetSelectedMemDevice(), 0, ODM::DbJobC::JSK_Dtm);
        if (oJobs.Contains(strName, false))
        {
            Show(1, 8651, StringC(TEXTS, 25));
            return m_poJobName;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        // A job list that cannot be read stops the run just as a taken name does, because the name
        // could not be checked.
        Show(1, 8650, UTL::Log::Instance().FormatDatabaseError(oError));
        return m_poJobName;
    }
    return nullptr;
}
} // namespace DTM
