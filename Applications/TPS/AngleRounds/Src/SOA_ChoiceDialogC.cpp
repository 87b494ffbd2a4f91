/*
 * Builds a page of radio buttons under an information line and hands a button back by its value.
 * Buttons are kept in the order in which they were added, so value n sits at index n - 1 and a
 * value outside the range gives a null pointer.
 */
#include "SOA_ChoiceDialogC.h"

#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "SOA_Defs.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned short LINE_WIDTH = 320;
constexpr long ID_InfoLine = 100;
} // namespace

ChoiceDialogC::ChoiceDialogC(long lHelpId, std::initializer_list<unsigned long> lChoiceTexts,
                             unsigned short unSpaceBelowInfo)
{
    SetHelpId(lHelpId);
    m_poInfoLine = new GUI::TextCtrlC(0, 0, LINE_WIDTH);
    m_poInfoLine->SetId(ID_InfoLine);
    AddCtrl(m_poInfoLine);
    if (unSpaceBelowInfo != 0)
    {
        InsertEmptyLine(unSpaceBelowInfo);
    }
    long lValue = 1;
    for (const unsigned long ulText : lChoiceTexts)
    {
        auto* poChoice = new GUI::RadioButtonCtrlC(0, 0, LINE_WIDTH, StringC(), lValue);
        poChoice->SetValue(lValue);
        poChoice->SetLabel(StringC(APPL_TYPE, ulText));
        if (!AddCtrl(poChoice))
        {
            UTL_ASSERT_TEXT("AddCtrl(poRadioBtn)");
            continue;
        }
        m_vpoChoices.push_back(poChoice);
        // The value advances after a successful AddCtrl alone: if the second of three texts fails,
        // the third gets value 2, which keeps values and indexes in step.
        ++lValue;
    }
}

GUI::RadioButtonCtrlC* ChoiceDialogC::GetChoice(long lValue) const
{
    return lValue >= 1 && lValue <= static_cast<long>(m_vpoChoices.size()) ? m_vpoChoices[lValue - 1] : nullptr;
}

void ChoiceDialogC::BindToModel(GUI::ModelC* poModel)
{
    if (!m_vpoChoices.empty())
    {
        m_vpoChoices.front()->BindToModel(poModel);
    }
}
} // namespace SOA
