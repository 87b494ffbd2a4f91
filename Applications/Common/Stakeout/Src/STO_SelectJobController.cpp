/*
 * Shows the job dialog over two settings models, one for TPS and one for GPS, and reports by its
 * exit code how the user left. Setup creates the page, its keys and its title. Shift-F2 opens the
 * settings as a child controller, which is removed again when it closes. The models are only
 * borrowed: nothing here deletes them.
 */
#include "STO_SelectJobController.h"

#include "STO_ConfigController.h"
#include "STO_ConfigModel.h"
#include "STO_ControllerFactoryContainer.h"
#include "STO_ControllerFactoryI.h"
#include "STO_SelectJobDialog.h"
#include "ABL/SystemStateC.h"
#include "UTL/Report.h"

namespace STO
{
SelectJobControllerC::SelectJobControllerC(ConfigModelC* poTpsConfigModel, ConfigModelC* poGpsConfigModel)
    : m_poTpsConfigModel(poTpsConfigModel), m_poGpsConfigModel(poGpsConfigModel)
{
}

void SelectJobControllerC::Setup()
{
    m_poSelectJobDialog = new SelectJobDialogC(m_poTpsConfigModel, m_poGpsConfigModel);
    if (!AddDialog(SelectJobDialogC::CTL_SelectJob, m_poSelectJobDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(STO::SelectJobDialogC::CTL_SelectJob, m_poSelectJobDialog, true )");
    }
    for (const auto& [unKey, ulToken] : {std::pair{GUI::FKEY_F1, TOK_Cont}, std::pair{GUI::FKEY_SHIFT_F2, TOK_Config},
                                         std::pair{GUI::FKEY_SHIFT_F6, TOK_Quit}})
    {
        GUI::FKeyDef oDef = GUI::TextKey(TEXT_MODULE, ulToken);
        // Directs the key to this controller, whose handlers below answer it.
        oDef.poReceiver = this;
        SetFunctionKey(unKey, oDef);
    }
    const ConfigModelC* poModel = SelectJobDialogC::GetActiveConfigModel(m_poTpsConfigModel, m_poGpsConfigModel);
    // Without an active model the use counts as 0. A use of 1 gives title 189, 2 gives 190, and
    // any other value the points title 163.
    const long lDtmUse = poModel == nullptr ? 0 : poModel->GetDtmUse();
    const unsigned long ulTitle = lDtmUse == 1 ? TOK_TitleDtm : lDtmUse == 2 ? TOK_TitleDtmAndPoints : TOK_TitlePoints;
    SetTitle(StringC(TEXT_MODULE, ulTitle));
}

// Settings are the only child added here, so the number needs no test. Removing them frees
// CTL_CONFIG for the next Shift-F2.
void SelectJobControllerC::OnActiveControllerClosed(long, long) { RemoveController(CTL_CONFIG); }

void SelectJobControllerC::OnF1Pressed()
{
    // Done before Close, while the dialog is still in use.
    if (m_poSelectJobDialog != nullptr)
        m_poSelectJobDialog->ActivateComboBoxDynCtrls();
    Close(EC_Continue);
}

void SelectJobControllerC::OnShiftF2Pressed()
{
    // One flag picks both the factory and the model, so the two always belong to the same sensor.
    // Any sensor other than GNSS gets the TPS pair.
    const bool bGnss = ABL::SystemStateC::Instance()->GetMeasSensor() == ABL::SystemStateC::SENSOR_GNSS;
    ControllerFactoryContainerC* poRegistry = ControllerFactoryContainerC::Instance();
    ControllerFactoryI* poFactory = bGnss ? poRegistry->GetGpsFactory() : poRegistry->GetTpsFactory();
    if (poFactory == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ConfigControllerC* poConfig = poFactory->CreateConfigController(this, bGnss ? m_poGpsConfigModel : m_poTpsConfigModel);
    if (poConfig == nullptr)
        return;
    AddController(CTL_CONFIG, poConfig, false);
    SetActiveController(CTL_CONFIG, true);
}

void SelectJobControllerC::OnShiftF6Pressed() { Close(EC_Quit); }
} // namespace STO
