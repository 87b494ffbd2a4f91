#pragma once
#include "REF_RefLineModelHandler.h"

#include "GUI/StandardDialogC.h"

#include <vector>

namespace GUI
{
class ComboLineCtrlC;
class ModelC;
}

namespace REF
{
// The configurable page of values while measuring or staking: sixteen lines as the settings
// describe them, framework lines (point id, reflector height and the like) made by their id
// for the measuring model, and lines of the reference-line model's items, which show the
// item's value at each refresh. Height mode 4 adds the terrain's height, difference and layer.
class InfoDialogC : public GUI::StandardDialogC, public RefLineModelHandlerC
{
public:
    static constexpr unsigned short LINE_SPACE_FULL = 12;
    static constexpr unsigned short LINE_SPACE_HALF = 6;

    InfoDialogC(RefLineModelC* poModel, GUI::ModelC* poComboLineSource);
    ~InfoDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void CreateLines();
    // Builds the lines again for the settings as they are now.
    void Rebuild();

private:
    void AddItemLine(unsigned short usItemId, unsigned short usInputType, long lModule, unsigned long ulLabel,
                     const StringC& strLabel = StringC());
    void UpdateItemLine(GUI::ComboLineCtrlC& oLine, const RefLineModelC& oModel) const;

    GUI::ModelC* m_poComboLineSource;
    std::vector<GUI::ComboLineCtrlC*> m_vecItemLines;
};
} // namespace REF
