/*
 * Builds the page that asks for the memory device, folder and file name of a DXF file, and carries
 * the answers to the model. OnDialogCreated makes the lines and sets the model's file name from
 * the current surface. UpdateCtrls copies job, surface and file name to the lines, and StoreCtrls
 * copies the device, folder and file name back into the model. Without a current surface the lines
 * are not made and their pointers stay null, which is why both copying methods test the pointers
 * they use.
 */
#include "SUV_StoreDxfDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/EditCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "SUV_SurfaceStateLines.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_Title = 119;
constexpr unsigned long TOK_Job = 120;
constexpr unsigned long TOK_Surface = 10;
constexpr unsigned long TOK_Device = 173;
constexpr unsigned long TOK_Folder = 121;
constexpr unsigned long TOK_FileName = 122;
constexpr unsigned long TOK_DataFolder = 6987;
constexpr unsigned long TOK_DeviceFolder = 7135;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;
} // namespace

StoreDxfDialogC::StoreDxfDialogC(SurVolModelC* poModel)
{
    SetModel(poModel);
}

// The cast gives null for a null pointer as well as for a model of another type, so both are
// refused before the base class sees them. GetSurVolModel counts on this when it casts the model
// back.
bool StoreDxfDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

SurVolModelC* StoreDxfDialogC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

// The line cannot take the focus, so the surveyor reads it but does not edit it. Its text comes
// later, from UpdateCtrls, through the pointer returned here.
GUI::ComboLineCtrlC* StoreDxfDialogC::AddDisplayLine(long lId, unsigned long ulLabelTok, const char* pszAssertion)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(APPL_TYPE, ulLabelTok);
    AddCtrl(poLine);
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    return poLine;
}

void StoreDxfDialogC::AddFolderLine(long lChosen)
{
    m_pFolderCombo = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, 3);
    m_pFolderCombo->SetLabel(APPL_TYPE, TOK_Folder);
    GUI::ComboBoxDynCtrlC* poBox = m_pFolderCombo->GetComboBoxInputCtrl();
    // StoreCtrls keeps the ids 1 and 2 in m_nDxfFolderIndex, and lChosen brings them back when the
    // page is made again, so an id must stay with its folder even if the items are reordered.
    poBox->AddItem(StringC(APPL_TYPE, TOK_DataFolder), 1);
    poBox->AddItem(StringC(APPL_TYPE, TOK_DeviceFolder), 2);
    AddCtrl(m_pFolderCombo);
    // The id refers to an item of the box, so the selection follows the AddItem calls.
    poBox->SetSelectedId(static_cast<short>(lChosen));
}

void StoreDxfDialogC::AddFileNameLine()
{
    m_pDxfFilenameCombo = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, 4);
    m_pDxfFilenameCombo->SetLabel(APPL_TYPE, TOK_FileName);
    AddCtrl(m_pDxfFilenameCombo);
    GUI::ComboLineStringInputC* poInput = m_pDxfFilenameCombo->GetStringInputCtrl();
    // OnDialogCreated and StoreCtrls cut the name at the same constant; a limit changed here alone
    // would let the page accept characters that StoreCtrls then drops.
    if (!poInput->SetCharsCountMax(FILE_NAME_MAX))
    {
        UTL_ASSERT_TEXT("m_pDxfFilenameCombo->GetStringInputCtrl()->SetCharsCountMax( 12 )");
    }
    poInput->SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
    if (!m_pDxfFilenameCombo->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite))
    {
        UTL_ASSERT_TEXT("m_pDxfFilenameCombo->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite)");
    }
}

void StoreDxfDialogC::OnDialogCreated()
{
    SurVolModelC* poModel = GetSurVolModel();
    const SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        return;
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    m_pJobCombo = AddDisplayLine(1, TOK_Job, "m_pJobCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    m_pSurfaceNameCombo =
        AddDisplayLine(2, TOK_Surface, "m_pSurfaceNameCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    m_pMemoryDeviceCtrl = new ABL::MemoryDeviceCtrlC();
    m_pMemoryDeviceCtrl->SetLabel(APPL_TYPE, TOK_Device);
    AddCtrl(m_pMemoryDeviceCtrl);
    AddFolderLine(poModel->m_nDxfFolderIndex);
    AddFileNameLine();
    // Replaces the name the model held from an earlier visit, while the folder choice is kept. A
    // surface called "Embankment North" (16 characters) gives "Embankment N". The line itself
    // shows the name once UpdateCtrls runs.
    poModel->m_strDxfFileName = poSurface->GetName().Mid(0, FILE_NAME_MAX);
}

void StoreDxfDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = GetSurVolModel();
    const SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr || m_pJobCombo == nullptr || m_pSurfaceNameCombo == nullptr || m_pFolderCombo == nullptr ||
        m_pDxfFilenameCombo == nullptr)
    {
        return;
    }
    SetLineText(m_pJobCombo, ABL::AppSystemInfoC::Instance()->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob).GetName());
    SetLineText(m_pSurfaceNameCombo, poSurface->GetName());
    SetLineText(m_pDxfFilenameCombo, poModel->m_strDxfFileName);
    GUI::StandardDialogC::UpdateCtrls();
}

void StoreDxfDialogC::StoreCtrls()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_pFolderCombo != nullptr)
    {
        const GUI::ComboBoxDynCtrlC* poBox = m_pFolderCombo->GetComboBoxInputCtrl();
        poModel->m_strDxfFolder = poBox->GetSelectedText();
        // The id is what OnDialogCreated hands to AddFolderLine to select the same folder next
        // time.
        poModel->m_nDxfFolderIndex = poBox->GetSelectedId();
    }
    if (m_pDxfFilenameCombo != nullptr)
    {
        poModel->m_strDxfFileName = GetLineText(m_pDxfFilenameCombo).Mid(0, FILE_NAME_MAX);
    }
    if (m_pMemoryDeviceCtrl != nullptr)
    {
        poModel->m_nDxfMemoryDevice = static_cast<long>(m_pMemoryDeviceCtrl->GetSelectedMemDevice());
    }
}
} // namespace SUV
