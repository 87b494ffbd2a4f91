/*
 * Edits the LandXML option, the version and the design job box on the settings model. A new
 * version runs OnCtrlEvent, which stores the controls and then refreshes them, so the design job
 * box comes and goes with 1.2. The model's editable flag locks the version and the box, but not
 * the option. The control pointers stay null when the constructor gets no usable model, which is
 * why UpdateCtrls and StoreCtrls test m_poVersion.
 */
#include "EXP_LxmlConfigLandXmlDlg.h"

#include "EXP_LxmlConfigModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr long APPL_TYPE = LxmlConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_Option = 8;
constexpr unsigned long TOK_OptionOff = 9;
constexpr unsigned long TOK_OptionOn = 10;
constexpr unsigned long TOK_Version = 15;
constexpr unsigned long TOK_DesignJob = 18;
constexpr unsigned short BOX_WIDTH = 320;
// Indexed by the model's version number: VERSION_1_2 is 2, so "1.2" must stay third.
const wchar_t* const s_apszVersions[] = {L"1.0", L"1.1", L"1.2"};
} // namespace

LxmlConfigLandXmlDlgC::LxmlConfigLandXmlDlgC(LxmlConfigModelC* poConfigModel)
    : m_oVersionCommand(this, &LxmlConfigLandXmlDlgC::OnCtrlEvent)
{
    SetHelpId(HELP_ID);
    if (poConfigModel == nullptr || !SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("pConfigModel");
        return;
    }
    m_poOption = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Option);
    m_poOption->SetLabel(APPL_TYPE, TOK_Option);
    m_poOption->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, TOK_OptionOff), 0);
    m_poOption->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, TOK_OptionOn), 1);
    AddCtrl(m_poOption);
    m_poVersion = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Version);
    m_poVersion->SetLabel(APPL_TYPE, TOK_Version);
    for (short nVersion = 0; nVersion <= LxmlConfigModelC::VERSION_1_2; ++nVersion)
    {
        m_poVersion->GetComboBoxInputCtrl()->AddItem(StringC(s_apszVersions[nVersion]), nVersion);
    }
    // Only the version line is observed; the option and the box are just read when StoreCtrls
    // runs.
    m_poVersion->GetSubject().Attach(&m_oVersionCommand);
    AddCtrl(m_poVersion);
    m_poDesignJob = new GUI::CheckBoxCtrlC(CTRL_DesignJob, BOX_WIDTH, StringC(APPL_TYPE, TOK_DesignJob));
    AddCtrl(m_poDesignJob);
}

// The version line was given the address of this member, so it is detached before the member goes.
LxmlConfigLandXmlDlgC::~LxmlConfigLandXmlDlgC() { m_oVersionCommand.DetachAll(); }

LxmlConfigModelC* LxmlConfigLandXmlDlgC::GetConfigModel() const
{
    auto* poConfig = dynamic_cast<LxmlConfigModelC*>(GetModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pConfModel");
    }
    return poConfig;
}

void LxmlConfigLandXmlDlgC::UpdateCtrls()
{
    LxmlConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr || m_poVersion == nullptr)
    {
        return;
    }
    const bool bEditable = poConfig->IsLandXmlPageEditable();
    m_poOption->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poConfig->GetLandXmlOption()));
    m_poVersion->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poConfig->GetLandXmlVersion()));
    m_poVersion->SetCtrlState(bEditable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
    const bool bVersion12 = poConfig->GetLandXmlVersion() == LxmlConfigModelC::VERSION_1_2;
    m_poDesignJob->SetVisible(bVersion12);
    if (bVersion12)
    {
        m_poDesignJob->SetChecked(poConfig->GetExportDesignJob());
        m_poDesignJob->SetCtrlState(bEditable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
    }
    else
    {
        // The model's setting is cleared here, but the hidden box keeps its own check for a return
        // to 1.2.
        poConfig->SetExportDesignJob(false);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void LxmlConfigLandXmlDlgC::StoreCtrls()
{
    LxmlConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr || m_poVersion == nullptr)
    {
        return;
    }
    poConfig->SetLandXmlOption(m_poOption->GetComboBoxInputCtrl()->GetSelectedId());
    const long lVersion = m_poVersion->GetComboBoxInputCtrl()->GetSelectedId();
    poConfig->SetLandXmlVersion(lVersion);
    // With the box checked, a change from 1.2 to 1.1 stores false; going back to 1.2 reads the
    // same box again and stores true.
    poConfig->SetExportDesignJob(m_poDesignJob->IsChecked() && lVersion == LxmlConfigModelC::VERSION_1_2);
}

void LxmlConfigLandXmlDlgC::OnCtrlEvent(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        // Storing comes first: UpdateCtrls reads the version from the model and would otherwise
        // put the old choice back.
        StoreCtrls();
        UpdateCtrls();
    }
}
} // namespace EXP
