/*
 * Shows the delimiter and the column contents as combo lines and copies them to and from the
 * configuration model. The list ids are the very values the model stores, so UpdateCtrls and
 * StoreCtrls pass them on without conversion. The lines are created once in the constructor, which
 * does not select anything; the selections come from UpdateCtrls.
 */
#include "SAE_ConfigDialog.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "SAE_ConfigModel.h"
#include "SAE_PointDataComboline.h"
#include "UTL/Report.h"

namespace SAE
{
namespace
{
constexpr unsigned long TOK_Title = 6467;
constexpr long HELP_ID = 618;
constexpr unsigned long TOK_Delimiter = 4917;
// Columns 1 to 8 are labelled by tokens 4 to 11.
constexpr unsigned long TOK_FirstColumn = 4;

// Pairs the value stored in the model with the token of its text in the list.
struct DelimiterS
{
    short nDelimiter;
    unsigned long ulToken;
};
constexpr DelimiterS s_aDelimiters[] = {
    {DLT_Comma, 4902}, {DLT_Space, 4906}, {DLT_Tab, 4905}, {DLT_SemiColon, 4903}};
} // namespace

ConfigDialogC::ConfigDialogC(ConfigModelC* poConfigModel)
{
    if (!SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("ConfigDialogC::SetModel( poConfigModel )");
    }
    SetTitle(StringC(0, TOK_Title));
    SetHelpId(HELP_ID);
    m_poDelimiterCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Delimiter);
    m_poDelimiterCtrl->SetLabel(0, TOK_Delimiter);
    for (const DelimiterS& oDelimiter : s_aDelimiters)
    {
        if (m_poDelimiterCtrl->GetComboBoxInputCtrl()->AddItem(StringC(0, oDelimiter.ulToken), oDelimiter.nDelimiter) ==
            GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            UTL_ASSERT_TEXT("m_poDelimiterCtrl->GetComboBoxInputCtrl()->AddItem(StringC(0, ulToken), nDelimiter)");
        }
    }
    AddCtrl(m_poDelimiterCtrl);
    for (int n = 0; n < ConfigModelC::COLUMN_COUNT; ++n)
    {
        m_apoColumnCtrls[n] = new PointDataCombolineC(CTRL_FirstColumn + n);
        m_apoColumnCtrls[n]->SetLabel(ConfigModelC::APPL_TYPE, TOK_FirstColumn + static_cast<unsigned long>(n));
        AddCtrl(m_apoColumnCtrls[n]);
    }
}

ConfigModelC* ConfigDialogC::GetConfigModel() const
{
    auto* poConfig = dynamic_cast<ConfigModelC*>(GetModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poConfig;
}

void ConfigDialogC::UpdateCtrls()
{
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    m_poDelimiterCtrl->GetComboBoxInputCtrl()->SetSelectedId(poConfig->m_nDelimiter);
    for (int n = 0; n < ConfigModelC::COLUMN_COUNT; ++n)
    {
        m_apoColumnCtrls[n]->GetComboBoxInputCtrl()->SetSelectedId(poConfig->m_anColumns[n]);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void ConfigDialogC::StoreCtrls()
{
    ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    poConfig->m_nDelimiter = m_poDelimiterCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    for (int n = 0; n < ConfigModelC::COLUMN_COUNT; ++n)
    {
        poConfig->m_anColumns[n] = m_apoColumnCtrls[n]->GetComboBoxInputCtrl()->GetSelectedId();
    }
    // This only marks the model as changed; writing the archive is left to the controller's call
    // of Save.
    poConfig->SetModified(true);
}
} // namespace SAE
