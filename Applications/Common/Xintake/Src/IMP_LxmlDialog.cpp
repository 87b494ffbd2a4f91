/*
 * Builds the import's page from the model, keeps its controls in step with each other and copies
 * them back into the model. OnDialogCreated makes and adds the controls, attaches one command to
 * those it watches, and then calls OnCtrlChanged itself to bring the page into its first state.
 * Later events take the same path through OnCtrlChanged. The model gets the user's input when
 * StoreCtrls runs, so that has to happen before its values are used.
 */
#include "IMP_LxmlDialog.h"
#include "IMP_LxmlModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DataJobLineC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "RailJobComboLineC.h"
#include "RoadJobComboLineC.h"
#include "TunnelJobComboLineC.h"
#include "CPI/FileInfoC.h"
#include "ABLPorts/SensorC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "IO/FileFindC.h"
#include "IO_Path.h"
#include "UTL/Report.h"

namespace IMP
{
namespace
{
using Ctrl = GUI::BaseCtrlC;
constexpr long TEXTS = LxmlConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_TITLE = 2;
constexpr long HELP_ID = 645;
constexpr unsigned long TOK_FILE_DEVICE = 3;
constexpr unsigned long TOK_FILE = 4;
constexpr unsigned long TOK_DATA_JOB = 5;
constexpr unsigned long TOK_DTM_NAME = 10;
constexpr unsigned long TOK_DTM_DEVICE = 11;
constexpr unsigned long TOK_JOB_TYPE = 10341;
constexpr unsigned short BOX_WIDTH = 320;
// The length of ".xml", the ending FillFileList searches for; DeriveDtmJobName cuts it off.
constexpr size_t EXTENSION_LENGTH = 4;

// Ties a design job type to the text of its entry in the type list and to the label of the job
// line shown for it. Type 2 has entry text 10348 and label 8. nType is also the id of the list
// entry and the value kept in the model.
struct JobTypeS
{
    short nType;
    unsigned long ulEntryToken;
    unsigned long ulLineToken;
};
constexpr JobTypeS JOB_TYPES[] = {{1, 10347, 7}, {2, 10348, 8}, {3, 10349, 9}};

GUI::CheckBoxCtrlC* NewBox(long lId, unsigned long ulToken, bool bChecked)
{
    auto* poBox = new GUI::CheckBoxCtrlC(lId, BOX_WIDTH, StringC(TEXTS, ulToken));
    poBox->SetChecked(bChecked);
    return poBox;
}

void SetAvailable(Ctrl* poCtrl, bool bAvailable) { poCtrl->SetCtrlState(bAvailable ? Ctrl::CS_ReadWrite : Ctrl::CS_Disabled); }

// The job list behind a job line; null for a line without one.
ABL::DatabaseListIteratorC* ListOf(const GUI::ComboLineCtrlC* poLine)
{
    GUI::ComboBoxDynCtrlC* poBox = poLine->GetComboBoxInputCtrl();
    // A list of another kind gives null as well; StoreCtrls then leaves the model's list as it is.
    return poBox == nullptr ? nullptr : dynamic_cast<ABL::DatabaseListIteratorC*>(poBox->GetListIterator());
}
} // namespace

LxmlDialogC::LxmlDialogC(LxmlModelC* poModel) : m_oCtrlCommand(this, &LxmlDialogC::OnCtrlChanged)
{
    SetHelpId(HELP_ID);
    SetModel(poModel);
}

// The controls given to the base class can outlive this member, so it is detached from them before
// it is destroyed.
LxmlDialogC::~LxmlDialogC() { m_oCtrlCommand.DetachAll(); }

LxmlModelC* LxmlDialogC::GetLxmlModel() const
{
    auto* poModel = dynamic_cast<LxmlModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

bool LxmlDialogC::HasAllCtrls() const
{
    // CreateComboLine can return null for the data job line, which is why the members are tested
    // rather than taken for granted.
    return m_poFileDevice != nullptr && m_poFile != nullptr && m_poImportDataJob != nullptr && m_poDataJob != nullptr &&
           m_poImportNamedJobs != nullptr && m_poImportDesign != nullptr && m_poDesignJobType != nullptr &&
           m_poDesignJob != nullptr && m_poImportDtm != nullptr && m_poDtmName != nullptr && m_poDtmDevice != nullptr;
}

void LxmlDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    const LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        return;
    }
    SetTitle(StringC(TEXTS, TOK_TITLE));
    CreateCtrls(*poModel);
    for (GUI::BaseCtrlC* poCtrl : std::initializer_list<GUI::BaseCtrlC*>{
             m_poFileDevice, m_poFile, m_poImportDataJob, m_poDataJob, m_poImportNamedJobs, m_poImportDesign,
             m_poDesignJobType, m_poDesignJob, m_poImportDtm, m_poDtmName, m_poDtmDevice})
    {
        AddCtrl(poCtrl);
    }
    for (GUI::BaseCtrlC* poCtrl : std::initializer_list<GUI::BaseCtrlC*>{
             m_poFileDevice, m_poFile, m_poImportDataJob, m_poImportNamedJobs, m_poImportDesign, m_poImportDtm,
             m_poDesignJobType})
    {
        // Attached after CreateCtrls has set the first values, so that setting them does not call
        // OnCtrlChanged. The job lines, the DTM name and the DTM device are not watched:
        // StoreCtrls reads them when needed.
        poCtrl->GetSubject().Attach(&m_oCtrlCommand);
    }
    // These calls fill the file list, derive the DTM name and set which controls are available.
    // The job type gets no such call because CreateCtrls has already made the job line for it, and
    // the call would replace it.
    OnCtrlChanged(Ctrl::EVT_ChoiceChanged, CTRL_FileDevice);
    OnCtrlChanged(Ctrl::EVT_ChoiceChanged, CTRL_File);
    for (const long lId : {CTRL_ImportDataJob, CTRL_ImportNamedJobs, CTRL_ImportDesign, CTRL_ImportDtm})
    {
        OnCtrlChanged(Ctrl::EVT_Toggled, lId);
    }
}

void LxmlDialogC::CreateCtrls(const LxmlModelC& oModel)
{
    m_poFileDevice = new ABL::MemoryDeviceCtrlC(CTRL_FileDevice);
    m_poFileDevice->SetLabel(TEXTS, TOK_FILE_DEVICE);
    m_poFileDevice->SetSelectedMemDevice(static_cast<unsigned short>(oModel.GetFileDevice()));
    m_poFile = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_File);
    m_poFile->SetLabel(TEXTS, TOK_FILE);
    m_poFile->GetComboBoxInputCtrl()->SetStyleOption(GUI::ComboBoxDynCtrlC::STYLE_List);
    m_poImportDataJob = NewBox(CTRL_ImportDataJob, 12, oModel.IsImportDataJob());
    m_poDataJob = ABL::AppSystemInfoC::Instance()->CreateComboLine(ABL::DataJobLineC::LINE_ID,
                                                                   ABL::AppSystemInfoC::FRAMEWORK_APPL);
    if (m_poDataJob != nullptr)
    {
        m_poDataJob->SetId(CTRL_DataJob);
        m_poDataJob->SetLabel(TEXTS, TOK_DATA_JOB);
    }
    // The named jobs are chosen afresh on every start.
    m_poImportNamedJobs = NewBox(CTRL_ImportNamedJobs, 28, false);
    m_poImportDesign = NewBox(CTRL_ImportDesign, 13, oModel.IsImportDesign());
    m_poDesignJobType = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_DesignJobType);
    m_poDesignJobType->SetLabel(TEXTS, TOK_JOB_TYPE);
    for (const JobTypeS& oType : JOB_TYPES)
    {
        m_poDesignJobType->GetComboBoxInputCtrl()->AddItem(StringC(TEXTS, oType.ulEntryToken), oType.nType);
    }
    m_poDesignJobType->GetComboBoxInputCtrl()->SetSelectedId(oModel.GetDesignJobType());
    m_poDesignJob = NewDesignJobLine(oModel.GetDesignJobType());
    m_poImportDtm = NewBox(CTRL_ImportDtm, 14, oModel.IsImportDtm());
    m_poDtmName = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_DtmName);
    m_poDtmName->SetLabel(TEXTS, TOK_DTM_NAME);
    m_poDtmName->GetStringInputCtrl()->SetCharsCountMax(DTM_NAME_LENGTH);
    m_poDtmDevice = new ABL::MemoryDeviceCtrlC(CTRL_DtmDevice);
    m_poDtmDevice->SetLabel(TEXTS, TOK_DTM_DEVICE);
    m_poDtmDevice->SetSelectedMemDevice(static_cast<unsigned short>(oModel.GetDtmDevice()));
}

GUI::ComboLineCtrlC* LxmlDialogC::NewDesignJobLine(short nJobType) const
{
    GUI::ComboLineCtrlC* poLine = nullptr;
    switch (nJobType)
    {
    case 2: poLine = new ABL::RailJobComboLineC(CTRL_DesignJob); break;
    case 3: poLine = new ABL::TunnelJobComboLineC(CTRL_DesignJob); break;
    // An unknown type becomes road, and nJobType is set to 1 so that the loop below finds a label:
    // a stored 5 gives the road line with text 7.
    default: poLine = new ABL::RoadJobComboLineC(CTRL_DesignJob); nJobType = 1; break;
    }
    for (const JobTypeS& oType : JOB_TYPES)
    {
        if (oType.nType == nJobType)
        {
            poLine->SetLabel(TEXTS, oType.ulLineToken);
        }
    }
    return poLine;
}

void LxmlDialogC::OnCtrlChanged(long lEvent, long lCtrlId)
{
    if (!HasAllCtrls())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A case acts on one kind of event and ignores others, so a toggle event from the job type
    // list does nothing.
    const bool bChanged = lEvent == Ctrl::EVT_ChoiceChanged;
    const bool bToggled = lEvent == Ctrl::EVT_Toggled;
    switch (lCtrlId)
    {
    case CTRL_FileDevice:
        if (bChanged)
        {
            // The list goes first, since the DTM name is taken from the file shown in it.
            FillFileList();
            DeriveDtmJobName();
        }
        break;
    case CTRL_File:
        if (bChanged)
        {
            DeriveDtmJobName();
        }
        break;
    case CTRL_ImportDataJob:
        if (bToggled)
        {
            SetAvailable(m_poDataJob, m_poImportDataJob->IsChecked());
        }
        break;
    case CTRL_ImportNamedJobs: break;
    case CTRL_ImportDesign:
        if (bToggled)
        {
            SetAvailable(m_poDesignJob, m_poImportDesign->IsChecked());
            SetAvailable(m_poDesignJobType, m_poImportDesign->IsChecked());
        }
        break;
    case CTRL_ImportDtm:
        if (bToggled)
        {
            SetAvailable(m_poDtmDevice, m_poImportDtm->IsChecked());
            SetAvailable(m_poDtmName, m_poImportDtm->IsChecked());
        }
        break;
    case CTRL_DesignJobType:
        if (bChanged)
        {
            ReplaceDesignJobLine();
        }
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

StringC LxmlDialogC::GetFileFolder() const
{
    StringC strFolder;
    CPI::SensorC::GetInstance()->GetPath(m_poFileDevice->GetSelectedMemDevice(), CPI::ftUserAscii, strFolder);
    return strFolder;
}

void LxmlDialogC::FillFileList()
{
    GUI::ComboBoxDynCtrlC* poList = m_poFile->GetComboBoxInputCtrl();
    // Emptied before the folder is looked up, so that a device without a path does not go on
    // showing the files of the last one.
    poList->RemoveAll();
    const StringC strFolder = GetFileFolder();
    if (strFolder.IsEmpty())
    {
        return;
    }
    IO::FileFindC oFind;
    CPI::FileInfoC oEntry;
    short nId = 0;
    // FindFirst and FindNext give 0 while there is an entry. Ids are handed out from 0 in the
    // order found: three files get 0, 1 and 2.
    for (int nEnd = oFind.FindFirst(IO::Path::Combine(strFolder, StringC(L"*.xml")), oEntry); nEnd == 0;
         nEnd = oFind.FindNext(oEntry))
    {
        poList->AddItem(oEntry.GetName(), nId++);
    }
}

void LxmlDialogC::DeriveDtmJobName()
{
    StringC strName = m_poFile->GetShownText();
    const size_t nMax = m_poDtmName->GetStringInputCtrl()->GetCharsCountMax();
    if (nMax > 0 && strName.Length() > nMax)
    {
        strName = strName.Mid(0, nMax);
    }
    // A shown name that fits the limit loses its ending: "Road12.xml" has 10 characters and gives
    // "Road12". A name of 4 characters or fewer, an empty one included, gives an empty string.
    // What the user typed is overwritten whenever the file or its device changes.
    m_poDtmName->GetStringInputCtrl()->SetString(
        strName.Length() > EXTENSION_LENGTH ? strName.Mid(0, strName.Length() - EXTENSION_LENGTH) : StringC());
}

void LxmlDialogC::ReplaceDesignJobLine()
{
    if (!RemoveCtrl(CTRL_DesignJob))
    {
        return;
    }
    m_poDesignJob = NewDesignJobLine(m_poDesignJobType->GetComboBoxInputCtrl()->GetSelectedId());
    // A new line knows nothing of the box, so its state is set again; inserting it before
    // CTRL_ImportDtm puts it back in its place.
    SetAvailable(m_poDesignJob, m_poImportDesign->IsChecked());
    InsertBeforeCtrl(m_poDesignJob, CTRL_ImportDtm);
}

void LxmlDialogC::StoreCtrls()
{
    GUI::StandardDialogC::StoreCtrls();
    LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (!HasAllCtrls())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetFileDevice(static_cast<short>(m_poFileDevice->GetSelectedMemDevice()));
    poModel->SetFileName(m_poFile->GetShownText());
    // Uses the name set just above and the folder of the device selected now. An empty name gives
    // an empty path rather than the bare folder.
    poModel->SetFilePath(poModel->GetFileName().IsEmpty() ? StringC()
                                                         : IO::Path::Combine(GetFileFolder(), poModel->GetFileName()));
    poModel->SetImportDataJob(m_poImportDataJob->IsChecked());
    poModel->SetImportNamedJobs(m_poImportNamedJobs->IsChecked());
    poModel->SetImportDesign(m_poImportDesign->IsChecked());
    poModel->SetImportDtm(m_poImportDtm->IsChecked());
    poModel->SetDesignJobType(m_poDesignJobType->GetComboBoxInputCtrl()->GetSelectedId());
    if (ABL::DatabaseListIteratorC* poList = ListOf(m_poDataJob))
    {
        poModel->SetDataJobList(poList);
    }
    // Taken afresh from the current line, because ReplaceDesignJobLine may have put in another one
    // since the last call.
    if (ABL::DatabaseListIteratorC* poList = ListOf(m_poDesignJob))
    {
        poModel->SetDesignJobList(poList);
    }
    poModel->SetDtmDevice(static_cast<short>(m_poDtmDevice->GetSelectedMemDevice()));
    poModel->SetDtmJobName(m_poDtmName->GetStringInputCtrl()->GetString());
}
} // namespace IMP
