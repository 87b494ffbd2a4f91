#include "STO_GeneralPageDialog.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "STO_ConfigModel.h"
#include "STO_ConfigPageLines.h"
#include "UTL/Report.h"

#include <array>

namespace STO
{
namespace
{
constexpr long HELP_ID = 17;
constexpr unsigned short EMPTY_LINE = 16;

// Writes a setting with the model's notifications in the state they had: the store point
// id and its prefix are written quietly, the settings after them announce as ever.
template <typename WriteT> void WriteQuietly(ConfigModelC& oModel, WriteT fnWrite)
{
    const bool bNotify = oModel.IsNotifyEnabled();
    oModel.SetNotifyEnabled(false);
    fnWrite();
    oModel.SetNotifyEnabled(bNotify);
}
} // namespace

GeneralPageDialogC::GeneralPageDialogC(long lApplType, ConfigModelC* poModel)
    : ConfigPageDialogC(poModel), m_poNextPointByIdCtrl(NewCheckBox(LINE_NextPointById, 164)),
      m_poUseDisplayMaskCtrl(NewCheckBox(LINE_UseDisplayMask, 170)), m_poDisplayMaskCtrl(new ABL::DisplayMaskCtrlC(poModel)),
      m_poStorePtIDCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LINE_StorePtId)),
      m_poPrefixIdCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_Prefix))
{
    SetHelpId(HELP_ID);
    m_poStorePtIDCtrl->SetLabel(CONFIG_TEXTS, 146);
    for (const auto& [nId, ulToken] : std::array<std::pair<short, unsigned long>, 3>{{{0, 150}, {1, 148}, {2, 149}}})
        m_poStorePtIDCtrl->GetComboBoxInputCtrl()->AddItem(StringC(lApplType, ulToken), nId);
    m_poPrefixIdCtrl->SetLabel(CONFIG_TEXTS, 147);
    m_poPrefixIdCtrl->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_PointId);
    m_poPrefixIdCtrl->GetStringInputCtrl()->SetCharsCountMax(ConfigModelC::MAX_PREFIX_CHARS);
    Watch(m_poUseDisplayMaskCtrl);
    Watch(m_poStorePtIDCtrl);
}

void GeneralPageDialogC::AddFrameworkLines()
{
    m_poDisplayMaskCtrl->SetIndentation(CONFIG_INDENT);
    AddCtrl(m_poNextPointByIdCtrl);
    AddCtrl(m_poUseDisplayMaskCtrl);
    AddCtrl(m_poDisplayMaskCtrl);
    InsertEmptyLine(EMPTY_LINE);
    AddCtrl(m_poStorePtIDCtrl);
    AddCtrl(m_poPrefixIdCtrl);
}

// The lines the sensor's page did not lay out are still the page's.
GeneralPageDialogC::~GeneralPageDialogC()
{
    for (GUI::BaseCtrlC* poCtrl : std::array<GUI::BaseCtrlC*, 5>{m_poNextPointByIdCtrl, m_poUseDisplayMaskCtrl,
                                                                 m_poDisplayMaskCtrl, m_poStorePtIDCtrl, m_poPrefixIdCtrl})
    {
        if (!poCtrl->HasParent())
            delete poCtrl;
    }
}

void GeneralPageDialogC::Execute(long lEventId, long lLineId)
{
    if (lLineId == LINE_UseDisplayMask && lEventId == GUI::BaseCtrlC::EVT_Toggled)
        UpdateCtrlStates();
    else if (lLineId == LINE_StorePtId)
        OnCtrlChanged(lEventId);
}

void GeneralPageDialogC::UpdateCtrls()
{
    if (const ConfigModelC* poModel = GetConfigModel())
    {
        m_poNextPointByIdCtrl->SetChecked(poModel->GetNextPointById() == YES);
        m_poUseDisplayMaskCtrl->SetChecked(poModel->GetUseDisplayMask() == YES);
        m_poDisplayMaskCtrl->SelectMask(poModel->GetDisplayMask());
        if (!m_poStorePtIDCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetStorePtIdMethod())))
            UTL_ASSERT_TEXT("m_poStorePtIDCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eStorePtIDMethod)");
        if (!m_poPrefixIdCtrl->GetStringInputCtrl()->SetString(poModel->GetPrefixorSuffixStr()))
            UTL_ASSERT_TEXT("m_poPrefixIdCtrl->GetStringInputCtrl()->SetString(poModel->GetPrefixorSuffixStr())");
    }
    UpdateCtrlStates();
    OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged);
    ConfigPageDialogC::UpdateCtrls();
}

void GeneralPageDialogC::UpdateCtrlStates()
{
    SetEnabled(m_poDisplayMaskCtrl, m_poUseDisplayMaskCtrl->IsChecked());
}

void GeneralPageDialogC::OnCtrlChanged(long lEventId)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
        SetEnabled(m_poPrefixIdCtrl, m_poStorePtIDCtrl->GetComboBoxInputCtrl()->GetSelectedId() != 0);
}

void GeneralPageDialogC::StoreCtrls()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
        return;
    const long lUseMask = m_poUseDisplayMaskCtrl->IsChecked() ? YES : NO;
    if (lUseMask != poModel->GetUseDisplayMask())
    {
        poModel->SetModified(true);
        poModel->SetUseDisplayMask(lUseMask);
    }
    const StringC strMask = m_poDisplayMaskCtrl->GetSelectedMask();
    if (strMask != poModel->GetDisplayMask())
    {
        poModel->SetModified(true);
        poModel->SetDisplayMask(strMask);
    }
    const long lNext = m_poNextPointByIdCtrl->IsChecked() ? YES : NO;
    if (lNext != poModel->GetNextPointById())
    {
        poModel->SetModified(true);
        poModel->SetNextPointById(lNext);
    }
    const long lMethod = m_poStorePtIDCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    if (lMethod != poModel->GetStorePtIdMethod())
    {
        poModel->SetModified(true);
        WriteQuietly(*poModel, [&] { poModel->SetStorePtIdMethod(lMethod); });
    }
    const StringC strPrefix = m_poPrefixIdCtrl->GetStringInputCtrl()->GetString();
    if (strPrefix != poModel->GetPrefixorSuffixStr())
    {
        poModel->SetModified(true);
        WriteQuietly(*poModel, [&] { poModel->SetPrefixorSuffixStr(strPrefix); });
    }
}
} // namespace STO
