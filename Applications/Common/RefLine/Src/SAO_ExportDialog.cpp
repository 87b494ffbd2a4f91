/*
 * Builds the export page and moves its choices between the controls and the SaoModelC of the
 * reference-line model. Creation adds the controls and picks device, folder and format from the
 * model; each activation puts a fresh file name into the model; UpdateCtrls copies job, line and
 * file name to the page, and StoreCtrls writes the choices back. The control pointers are null
 * until OnDialogCreated has run, so both copying methods test them first. Without a SaoModelC no
 * controls are created and nothing is stored.
 */
#include "SAO_ExportDialog.h"

#include "REF_RefLineModel.h"
#include "SAO_SaoModel.h"
#include "SAO_StakedPointsListIterator.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobHelperC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/EditCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "UTL/Report.h"

namespace SAO
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;
constexpr unsigned long TOK_TITLE = 192;
constexpr unsigned long TOK_JOB = 193;
constexpr unsigned long TOK_LINE = 194;
constexpr unsigned long TOK_DEVICE = 6518;
constexpr unsigned long TOK_FOLDER = 195;
constexpr unsigned long TOK_DATA_FOLDER = 6987;
constexpr unsigned long TOK_ROOT_FOLDER = 7135;
constexpr unsigned long TOK_FORMAT = 196;
constexpr unsigned long TOK_CSV = 197;
constexpr unsigned long TOK_XML = 198;
constexpr unsigned long TOK_FILE_NAME = 199;
constexpr unsigned short SEPARATOR_SPACE = 16;
// 3 is left out: the memory device control between line and folder is created without an id here.
enum LineE : long
{
    LINE_Job = 1,
    LINE_Line = 2,
    LINE_Folder = 4,
    LINE_Format = 5,
    LINE_FileName = 6
};
// Table of the device label and the two folder entries; their tokens have to be looked up with
// this number, the other tokens with REFLINE_TEXTS.
constexpr long COMMON_TEXTS = 0;

StringC LineNameOf(const SaoModelC& oSaoModel)
{
    return oSaoModel.m_poStakedPointsListIter != nullptr ? oSaoModel.m_poStakedPointsListIter->m_strLineName
                                                         : StringC();
}
} // namespace

ExportDialogC::ExportDialogC(GUI::ModelC* pModel)
{
    if (!SetModel(pModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

bool ExportDialogC::SetModel(GUI::ModelC* pModel)
{
    // The type is tested first, so a model of another kind never reaches the base class and a
    // model set earlier stays in place.
    if (dynamic_cast<REF::RefLineModelC*>(pModel) == nullptr || !GUI::ModelHandlerC::SetModel(pModel))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

SaoModelC* ExportDialogC::GetSaoModel() const
{
    auto* poModel = dynamic_cast<REF::RefLineModelC*>(GetModel());
    SaoModelC* poSaoModel = poModel != nullptr ? poModel->GetSaoModel() : nullptr;
    if (poSaoModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poSaoModel;
}

// Cuts first and then swaps characters one for one, so the result never grows past FILE_NAME_MAX.
// With "/" not allowed, "AXIS/NORTH/EAST" is cut to "AXIS/NORTH/E" and becomes "AXIS_NORTH_E"; an
// empty line name gives an empty file name.
StringC ExportDialogC::DefaultFileName(const StringC& strLineName)
{
    std::wstring strName = strLineName.Mid(0, FILE_NAME_MAX).Std();
    for (wchar_t& c : strName)
    {
        if (!GUI::EditCtrlC::IsAllowedChar(GUI::EditCtrlC::AC_FileName, c))
        {
            c = L'_';
        }
    }
    return StringC(strName.c_str());
}

// Adds a line that is shown but cannot take the focus; its text comes later from UpdateCtrls.
// pszAssertion is only the text reported when the state is refused; the line is returned all the
// same.
GUI::ComboLineCtrlC* ExportDialogC::AddDisplayLine(long lId, unsigned long ulLabel, const char* pszAssertion)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(REFLINE_TEXTS, ulLabel);
    AddCtrl(poLine);
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    InsertEmptyLine(SEPARATOR_SPACE);
    return poLine;
}

// lstEntries must hold at least one entry, since the first is the fallback, and the ids must fit a
// short because they are handed to the combo box as short.
GUI::ComboLineCtrlC* ExportDialogC::AddChoiceLine(long lId, unsigned long ulLabel,
                                                  std::initializer_list<std::pair<long, StringC>> lstEntries,
                                                  long lChosen)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(REFLINE_TEXTS, ulLabel);
    GUI::ComboBoxDynCtrlC* poBox = poLine->GetComboBoxInputCtrl();
    for (const auto& [lEntry, strText] : lstEntries)
    {
        poBox->AddItem(strText, static_cast<short>(lEntry));
    }
    AddCtrl(poLine);
    // A stored choice the box refuses falls back to the first entry: with folder ids 0 and 1, a
    // refused 5 selects FOLDER_Data.
    if (!poBox->SetSelectedId(static_cast<short>(lChosen)))
    {
        poBox->SetSelectedId(static_cast<short>(lstEntries.begin()->first));
    }
    return poLine;
}

void ExportDialogC::AddFileNameLine()
{
    m_pFileNameCombo = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_FileName);
    m_pFileNameCombo->SetLabel(REFLINE_TEXTS, TOK_FILE_NAME);
    AddCtrl(m_pFileNameCombo);
    GUI::ComboLineStringInputC* poInput = m_pFileNameCombo->GetStringInputCtrl();
    // Same length and character rule as in DefaultFileName, so the proposed name fits the input
    // and a typed one keeps to the same limits.
    if (!poInput->SetCharsCountMax(FILE_NAME_MAX))
    {
        UTL_ASSERT_TEXT("m_pFileNameCombo->GetStringInputCtrl()->SetCharsCountMax( 12 )");
    }
    poInput->SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
    if (!m_pFileNameCombo->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite))
    {
        UTL_ASSERT_TEXT("m_pFileNameCombo->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite)");
    }
}

void ExportDialogC::OnDialogCreated()
{
    SaoModelC* poSaoModel = GetSaoModel();
    if (poSaoModel == nullptr)
    {
        return;
    }
    SetTitle(StringC(REFLINE_TEXTS, TOK_TITLE));
    m_pJobCombo = AddDisplayLine(LINE_Job, TOK_JOB, "m_pJobCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pLineNameCombo =
        AddDisplayLine(LINE_Line, TOK_LINE, "m_pLineNameCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pMemoryDevice = new ABL::MemoryDeviceCtrlC();
    m_pMemoryDevice->SetLabel(COMMON_TEXTS, TOK_DEVICE);
    AddCtrl(m_pMemoryDevice);
    // The default device is tried only when the model's device cannot be selected; the report
    // comes only when both fail.
    if (!m_pMemoryDevice->SetSelectedMemDevice(poSaoModel->GetMemoryDevice()) &&
        !m_pMemoryDevice->SetSelectedMemDevice(ABL::AppSystemInfoC::Instance()->GetDefaultDevice()))
    {
        UTL_ASSERT_TEXT("m_pMemoryDevice->SetSelectedMemDevice(ABL::AppSystemInfoC::GetDefaultDevice())");
    }
    m_pFolderCombo = AddChoiceLine(LINE_Folder, TOK_FOLDER,
                                   {{FOLDER_Data, StringC(COMMON_TEXTS, TOK_DATA_FOLDER)}, {FOLDER_Root, StringC(COMMON_TEXTS, TOK_ROOT_FOLDER)}},
                                   poSaoModel->GetFolderIndex());
    m_pFormatCombo = AddChoiceLine(LINE_Format, TOK_FORMAT,
                                   {{SaoModelC::FORMAT_CSV, StringC(REFLINE_TEXTS, TOK_CSV)}, {SaoModelC::FORMAT_XML, StringC(REFLINE_TEXTS, TOK_XML)}},
                                   poSaoModel->GetExportFormat());
    AddFileNameLine();
}

void ExportDialogC::OnDialogActivated()
{
    // Every time the page comes up the name starts as the line's again.
    if (SaoModelC* poSaoModel = GetSaoModel())
    {
        // The name goes into the model, where UpdateCtrls picks it up; a name typed on an earlier
        // visit is replaced. Without a line the name is empty.
        poSaoModel->m_strFileName = DefaultFileName(LineNameOf(*poSaoModel));
    }
    GUI::StandardDialogC::OnDialogActivated();
}

// Device, folder and format are not refreshed here; their controls keep what OnDialogCreated or
// the user selected.
void ExportDialogC::UpdateCtrls()
{
    SaoModelC* poSaoModel = GetSaoModel();
    if (poSaoModel == nullptr || m_pJobCombo == nullptr || m_pLineNameCombo == nullptr || m_pFolderCombo == nullptr ||
        m_pFormatCombo == nullptr || m_pFileNameCombo == nullptr)
    {
        return;
    }
    ABL::JobHelperC oJobHelper;
    if (!oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob))
    {
        UTL_ASSERT_TEXT("oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob)");
    }
    m_pLineNameCombo->GetStringInputCtrl()->SetString(LineNameOf(*poSaoModel));
    const StringC strJobName =
        oJobHelper.GetDatabase() != nullptr ? oJobHelper.GetDatabase()->GetJobInfo().GetName() : StringC();
    if (!m_pJobCombo->GetStringInputCtrl()->SetString(strJobName))
    {
        UTL_ASSERT_TEXT("m_pJobCombo->GetStringInputCtrl()->SetString(strJobName)");
    }
    m_pFileNameCombo->GetStringInputCtrl()->SetString(poSaoModel->m_strFileName);
    GUI::StandardDialogC::UpdateCtrls();
}

void ExportDialogC::StoreCtrls()
{
    SaoModelC* poSaoModel = GetSaoModel();
    if (poSaoModel == nullptr)
    {
        return;
    }
    if (m_pMemoryDevice != nullptr)
    {
        poSaoModel->SetMemoryDevice(m_pMemoryDevice->GetSelectedMemDevice());
    }
    if (m_pFormatCombo != nullptr)
    {
        poSaoModel->SetExportFormat(m_pFormatCombo->GetComboBoxInputCtrl()->GetSelectedId());
    }
    if (m_pFolderCombo != nullptr)
    {
        const GUI::ComboBoxDynCtrlC* poBox = m_pFolderCombo->GetComboBoxInputCtrl();
        poSaoModel->m_strFolderText = poBox->GetSelectedText();
        poSaoModel->SetFolderIndex(poBox->GetSelectedId());
    }
    if (m_pFileNameCombo != nullptr)
    {
        // Cut to the limit once more, so the model never takes more than 12 characters from the
        // page.
        poSaoModel->m_strFileName = m_pFileNameCombo->GetStringInputCtrl()->GetString().Mid(0, FILE_NAME_MAX);
    }
}
} // namespace SAO
