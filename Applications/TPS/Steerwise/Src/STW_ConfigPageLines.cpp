/*
 * Builds the lines of the pages and carries values between them and the model. The adders create a
 * line, append it to the dialog and return null when that fails, so the helpers that fill or read
 * a line accept a null one. SelectChoice puts a value on a line; TakeChoice and TakeNumber bring
 * it back and report whether it changed. ShowInstrumentReflector instead copies the instrument's
 * configuration into the survey model.
 */
#include "STW_ConfigPageLines.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "STW_ConfigModel.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Yes = 6136;
constexpr unsigned long ulTOK_No = 6137;
} // namespace

GUI::ComboLineCtrlC* AddConfigLine(GUI::StandardDialogC& oDialog, short nKind, unsigned long ulLabel, long lId)
{
    auto* poLine = new GUI::ComboLineCtrlC(nKind, lId);
    poLine->SetLabel(ConfigModelC::APP_ID, ulLabel);
    return oDialog.AddCtrl(poLine) ? poLine : nullptr;
}

GUI::ComboLineCtrlC* AddModelLine(GUI::StandardDialogC& oDialog, GUI::ModelC* poModel, unsigned short unLineId,
                                  const char* pszMissing, long lId)
{
    GUI::ComboLineCtrlC* poLine =
        ABL::AppSystemInfoC::Instance()->CreateComboLine(unLineId, ABL::AppSystemInfoC::FRAMEWORK_APPL, poModel);
    if (poLine == nullptr)
    {
        UTL_ASSERT_TEXT(pszMissing);
        return nullptr;
    }
    const auto* poHandler = dynamic_cast<const GUI::ModelHandlerC*>(poLine);
    // The line must hold exactly this model before the dialog sees it; one that does not is still
    // owned here and is deleted.
    if (poHandler == nullptr || poHandler->GetModel() != poModel)
    {
        delete poLine;
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    if (lId != 0)
    {
        poLine->SetId(lId);
    }
    if (!oDialog.AddCtrl(poLine))
    {
        UTL_ASSERT_TEXT(pszMissing);
        return nullptr;
    }
    return poLine;
}

void ShowInstrumentReflector(GUI::ModelC* poModel, GUI::ComboLineCtrlC* poReflectorLine, bool bKeepHeight)
{
    auto* poSurveyModel = dynamic_cast<TBL::SurveyModelC*>(poModel);
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        return;
    }
    GUI::ComboBoxDynCtrlC* poBox = poReflectorLine != nullptr ? poReflectorLine->GetComboBoxInputCtrl() : nullptr;
    // A fresh choice by the surveyor would be overwritten by the instrument's reflector, so this
    // call only clears the mark; the next one copies again.
    if (poBox != nullptr && poBox->IsUserModified())
    {
        poBox->SetUserModified(false);
        return;
    }
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
        return;
    }
    // The height must go into the fetched configuration before that replaces the model's: with 1.5
    // in the model and 0.0 from the instrument, the model keeps 1.5.
    if (bKeepHeight)
    {
        const TPI::MeasConfigC oShown = poSurveyModel->GetConfig();
        oMeasConfig.SetReflectorHeight(oShown.GetReflectorHeight());
        oMeasConfig.SetReflectorHeightKind(oShown.GetReflectorHeightKind());
    }
    poSurveyModel->SetConfig(oMeasConfig, false, false);
    if (auto* poHandler = dynamic_cast<GUI::ModelHandlerC*>(poReflectorLine))
    {
        poHandler->SetModel(poSurveyModel);
    }
}

GUI::ComboLineCtrlC* AddYesNoLine(GUI::StandardDialogC& oDialog, unsigned long ulLabel, long lId)
{
    GUI::ComboLineCtrlC* poLine = AddConfigLine(oDialog, GUI::ComboLineCtrlC::IC_ComboBox, ulLabel, lId);
    if (poLine != nullptr)
    {
        poLine->GetComboBoxInputCtrl()->AddItem(StringC(0, ulTOK_Yes), 1);
        poLine->GetComboBoxInputCtrl()->AddItem(StringC(0, ulTOK_No), 0);
    }
    return poLine;
}

void SelectChoice(GUI::ComboLineCtrlC* poLine, unsigned short unValue, const char* pszCall)
{
    if (poLine != nullptr && !poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(unValue)))
    {
        UTL_ASSERT_TEXT(pszCall);
    }
}

bool TakeChoice(const GUI::ComboLineCtrlC* poLine, unsigned short& unItem)
{
    if (poLine == nullptr || !poLine->GetComboBoxInputCtrl()->HasSelection())
    {
        return false;
    }
    const auto unChosen = static_cast<unsigned short>(poLine->GetComboBoxInputCtrl()->GetSelectedId());
    // With unItem 1 and No selected, unItem becomes 0 and the result is true; a second call finds
    // them equal and returns false.
    if (unChosen == unItem)
    {
        return false;
    }
    unItem = unChosen;
    return true;
}

bool TakeNumber(GUI::ComboLineNumberInputC* poInput, double& dItem)
{
    // An emptied field counts as no entry, so an item of 1.5 stays 1.5.
    if (poInput == nullptr || poInput->IsEmpty() || UTL::IsEqual(poInput->GetValue(), dItem))
    {
        return false;
    }
    dItem = poInput->GetValue();
    return true;
}
} // namespace STW
