#include "EXP_LxmlConfigDialog.h"

#include "EXP_LxmlModel.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr long APPL_TYPE = LxmlModelC::APPL_TYPE;
constexpr unsigned long TOK_Title = 2;
constexpr unsigned long TOK_Version = 3;
constexpr unsigned long TOK_DesignJob = 13;
// The data kinds' labels by the writer's index from 1.
constexpr unsigned long s_aulKindLabels[] = {4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int KIND_LINES = sizeof(s_aulKindLabels) / sizeof(s_aulKindLabels[0]);
constexpr unsigned long TOK_Yes = 5587;
constexpr unsigned long TOK_No = 5588;
const wchar_t* const s_apszVersions[] = {L"1.0", L"1.1", L"1.2"};
} // namespace

LxmlConfigDialogC::LxmlConfigDialogC(LxmlModelC* poModel) : m_oVersionCommand(this, &LxmlConfigDialogC::OnVersionChanged)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pCnfModel");
        return;
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    GUI::ComboLineCtrlC* poVersion = AddChoiceLine(CTRL_Version, TOK_Version);
    for (short nVersion = 0; nVersion < 3; ++nVersion)
    {
        poVersion->GetComboBoxInputCtrl()->AddItem(StringC(s_apszVersions[nVersion]), nVersion);
    }
    // The design job belongs to the version: its line comes right below it.
    GUI::ComboLineCtrlC* poDesign = AddChoiceLine(CTRL_DesignJob, TOK_DesignJob);
    poDesign->GetComboBoxInputCtrl()->AddItem(StringC(0, TOK_No), 0);
    poDesign->GetComboBoxInputCtrl()->AddItem(StringC(0, TOK_Yes), 1);
    for (int nLine = 0; nLine < KIND_LINES; ++nLine)
    {
        GUI::ComboLineCtrlC* poKind = AddChoiceLine(CTRL_FirstKind + nLine, s_aulKindLabels[nLine]);
        poKind->GetComboBoxInputCtrl()->AddItem(StringC(0, TOK_No), 0);
        poKind->GetComboBoxInputCtrl()->AddItem(StringC(0, TOK_Yes), 1);
    }
    poVersion->GetSubject().Attach(&m_oVersionCommand);
}

LxmlConfigDialogC::~LxmlConfigDialogC() { m_oVersionCommand.DetachAll(); }

LxmlModelC* LxmlConfigDialogC::GetLxmlModel() const { return dynamic_cast<LxmlModelC*>(GetModel()); }

GUI::ComboLineCtrlC* LxmlConfigDialogC::AddChoiceLine(long lId, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(APPL_TYPE, ulLabel);
    AddCtrl(poLine);
    return poLine;
}

GUI::ComboLineCtrlC* LxmlConfigDialogC::GetLine(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}

void LxmlConfigDialogC::UpdateCtrls()
{
    LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        return;
    }
    GetLine(CTRL_Version)->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetShared().GetLandXmlVersion()));
    for (int nLine = 0; nLine < KIND_LINES; ++nLine)
    {
        const bool bOn = (poModel->GetDataFlags() & LxmlModelC::DATA_FLAG_BITS[nLine + 1]) != 0;
        GetLine(CTRL_FirstKind + nLine)->GetComboBoxInputCtrl()->SetSelectedId(bOn ? 1 : 0);
    }
    const bool bEditable = poModel->IsLandXmlPageEditable();
    GetLine(CTRL_Version)->SetCtrlState(bEditable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
    GUI::ComboLineCtrlC* poDesign = GetLine(CTRL_DesignJob);
    // Outside 1.2 the line is hidden with the choice it had, so that it comes back with 1.2.
    const bool bVersion12 = poModel->GetShared().GetLandXmlVersion() == 2;
    poDesign->SetVisible(bVersion12);
    if (bVersion12)
    {
        poDesign->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetExportDesignJob() ? 1 : 0);
        poDesign->SetCtrlState(bEditable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
    }
    else
    {
        poModel->SetExportDesignJob(false);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void LxmlConfigDialogC::StoreCtrls()
{
    LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        return;
    }
    poModel->GetShared().SetLandXmlVersion(GetLine(CTRL_Version)->GetComboBoxInputCtrl()->GetSelectedId());
    unsigned long ulFlags = LxmlModelC::LOCKED_DATA_FLAG;
    for (int nLine = 0; nLine < KIND_LINES; ++nLine)
    {
        if (GetLine(CTRL_FirstKind + nLine)->GetComboBoxInputCtrl()->GetSelectedId() == 1)
        {
            ulFlags |= LxmlModelC::DATA_FLAG_BITS[nLine + 1];
        }
    }
    poModel->SetDataFlags(ulFlags);
    poModel->SetExportDesignJob(GetLine(CTRL_DesignJob)->GetComboBoxInputCtrl()->GetSelectedId() == 1 &&
                                poModel->GetShared().GetLandXmlVersion() == 2);
}

void LxmlConfigDialogC::OnVersionChanged(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        StoreCtrls();
        UpdateCtrls();
    }
}
} // namespace EXP
