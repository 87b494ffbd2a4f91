#pragma once
#include "GUI/StandardDialogC.h"

#include <initializer_list>
#include <vector>

namespace GUI
{
class ModelC;
class RadioButtonCtrlC;
class TextCtrlC;
} // namespace GUI

namespace SOA
{
// A page of one choice among radio buttons under an information line: the buttons have
// the values 1 to n, the first the line id 1 that names the model's choice, which the
// buttons show once the page is bound to the model.
class ChoiceDialogC : public GUI::StandardDialogC
{
public:
    // unSpaceBelowInfo: the height of an empty line between the information line and the
    // buttons, none at 0.
    ChoiceDialogC(long lHelpId, std::initializer_list<unsigned long> lChoiceTexts, unsigned short unSpaceBelowInfo = 0);

    // The page follows the model's choice from now on.
    void BindToModel(GUI::ModelC* poModel);
    GUI::RadioButtonCtrlC* GetChoice(long lValue) const;

protected:
    GUI::TextCtrlC* GetInfoLine() const { return m_poInfoLine; }

private:
    GUI::TextCtrlC* m_poInfoLine = nullptr;
    std::vector<GUI::RadioButtonCtrlC*> m_vpoChoices;
};
} // namespace SOA
