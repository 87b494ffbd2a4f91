/*
 * Offers the display masks in a combo box behind an entry for no mask. That entry has id 0, and
 * the masks get ids from 1 in the order of SystemStateC. An empty name means no mask, both in
 * SelectMask and in GetSelectedMask.
 */
#include "ABL/DisplayMaskCtrlC.h"

#include "ABL/AppConfigModelC.h"
#include "ABL/SystemStateC.h"
#include "GUI/ComboBoxDynCtrlC.h"

namespace ABL
{
namespace
{
constexpr short ENTRY_None = 0;
constexpr unsigned long V_NONE_TOK = 6474;
constexpr unsigned long L_DISPLAY_MASK_TOK = 6475;
} // namespace

DisplayMaskCtrlC::DisplayMaskCtrlC(const AppConfigModelC* poModel) : ComboLineCtrlC(IC_ComboBox, CTRL_DisplayMask)
{
    // The framework's own caption; an application may give the line its own.
    SetLabel(0, L_DISPLAY_MASK_TOK);
    GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    poBox->AddItem(StringC(0, V_NONE_TOK), ENTRY_None);
    short nId = ENTRY_None;
    for (const StringC& strName : SystemStateC::Instance()->GetDisplayMasks())
    {
        // Counting up before use gives the first mask id 1 and leaves 0 to the none entry.
        poBox->AddItem(strName, ++nId);
    }
    if (poModel != nullptr)
    {
        // The entries must be in the box by now, since SelectMask searches them.
        SelectMask(poModel->GetConfigSetName());
    }
}

bool DisplayMaskCtrlC::SelectMask(const StringC& strName)
{
    GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    if (strName.IsEmpty())
    {
        return poBox->SetSelectedId(ENTRY_None);
    }
    // The mask's entry, not "<None>" when a mask happens to carry that text.
    for (size_t n = 1; n < poBox->GetItemCount(); ++n)
    {
        if (poBox->GetEntryText(n) == strName)
        {
            return poBox->SetSelectedId(poBox->GetItemId(n));
        }
    }
    // An unknown name leaves the selection unchanged.
    return false;
}

StringC DisplayMaskCtrlC::GetSelectedMask() const
{
    const GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    // The id decides, not the text, so a mask named like the none entry is still returned.
    return poBox->GetSelectedId() == ENTRY_None ? StringC() : poBox->GetSelectedText();
}
} // namespace ABL
