/*
 * Connects the settings pages to a model that is both a reference-line and a stake-out
 * configuration, and builds their labelled input lines. Each access casts the attached model anew,
 * so no second pointer has to be kept in step with it.
 */
#include "REF_ConfigPageDialog.h"

#include "REF_ConfigModel.h"

#include "STO_ConfigModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr unsigned short CHECKBOX_WIDTH = 320;

STO::ConfigModelC* StakeoutPart(ConfigModelC* poModel)
{
    // The two configuration classes are unrelated here, so only a dynamic_cast can cross between
    // them; a null model simply gives null.
    return dynamic_cast<STO::ConfigModelC*>(poModel);
}
} // namespace

ConfigPageDialogC::ConfigPageDialogC(long lTextModule, ConfigModelC* poModel)
    : STO::ConfigPageDialogC(StakeoutPart(poModel)), m_lTextModule(lTextModule)
{
    if (poModel == nullptr)
    {
        // The base has already been given null at this point, so the page exists without a model.
        UTL_ASSERT_TEXT("false");
    }
    else if (StakeoutPart(poModel) == nullptr && !SetModel(poModel->GetModelBase()))
    {
        UTL_ASSERT_TEXT("SetModel(poModel->GetModelBase())");
    }
}

ConfigModelC* ConfigPageDialogC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<ConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        // The report does not stop the call: null is still returned and callers must test for it.
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

STO::ConfigModelC* ConfigPageDialogC::GetStoConfigModel() const
{
    return dynamic_cast<STO::ConfigModelC*>(GetModel());
}

GUI::CheckBoxCtrlC* ConfigPageDialogC::NewCheckBox(long lId, unsigned long ulToken, unsigned short unIndent) const
{
    // The page keeps no pointer to the new control, so the caller has to take it over. The same
    // holds for the two line builders below.
    auto* poBox = new GUI::CheckBoxCtrlC(lId, CHECKBOX_WIDTH, StringC(m_lTextModule, ulToken));
    poBox->SetIndentation(unIndent);
    return poBox;
}

GUI::ComboLineCtrlC* ConfigPageDialogC::NewChoiceLine(long lId, unsigned long ulToken, unsigned short unIndent) const
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(m_lTextModule, ulToken);
    poLine->SetIndentation(unIndent);
    return poLine;
}

GUI::ComboLineCtrlC* ConfigPageDialogC::NewDistanceLine(long lId, unsigned long ulToken, double dMin, double dMax,
                                                        unsigned short unIndent) const
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lId);
    poLine->SetLabel(m_lTextModule, ulToken);
    poLine->GetDistanceInputCtrl()->SetRangeStd(dMin, dMax);
    poLine->SetIndentation(unIndent);
    return poLine;
}

short ConfigPageDialogC::YesNo(const GUI::CheckBoxCtrlC* poBox)
{
    return poBox->IsChecked() ? short(STO::YES) : short(STO::NO);
}
} // namespace REF
