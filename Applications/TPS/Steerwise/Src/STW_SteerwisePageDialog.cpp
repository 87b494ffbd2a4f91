/*
 * Shows five settings of the configuration model as input lines and takes the entered values back
 * into it. OnDialogCreated builds the lines, UpdateCtrls fills them from the model, and StoreCtrls
 * writes back what was changed, also when the page is left. The three function-key options are
 * observed in addition: OnCtrlChanged shows or hides the key at once, while the option's value
 * reaches the model only with StoreCtrls. A line that could not be created stays null and is
 * tolerated throughout.
 */
#include "STW_SteerwisePageDialog.h"

#include "GUI/AppC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "STW_ConfigModel.h"
#include "STW_ConfigPageLines.h"
#include "STW_MainTrackController.h"
#include "STW_SteerwiseAppl.h"
#include "STW_SteerwisePageController.h"
#include "STW_Util.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_StationTolerance = 21;
constexpr unsigned long ulTOK_AutoTracking = 23;
constexpr unsigned long ulTOK_Contr = 52;
constexpr unsigned long ulTOK_MConf = 53;
constexpr unsigned long ulTOK_PrismSel = 54;

// Reads the selection on the screen, not the model, which still holds the old value while the user
// is editing. A missing line counts as No.
bool IsYes(const GUI::ComboLineCtrlC* poLine)
{
    return poLine != nullptr && poLine->GetComboBoxInputCtrl()->GetSelectedId() == 1;
}

void ShowKey(GUI::ControllerC* poController, unsigned short unIndex, bool bShow)
{
    // The tracking screen's controller may not exist, in which case there is no key to change.
    if (poController == nullptr)
    {
        return;
    }
    if (bShow)
    {
        poController->ShowFunctionKey(unIndex);
    }
    else
    {
        poController->HideFunctionKey(unIndex);
    }
    // Needed after either change, so that the displayed key row follows the controller's new
    // setting.
    GUI::AppC::UpdateFunctionKeys();
}
} // namespace

SteerwisePageDialogC::SteerwisePageDialogC(SteerwisePageControllerC* poHost, ConfigModelC* poModel)
    : m_oCtrlChanged(this, &SteerwisePageDialogC::OnCtrlChanged), m_poHost(poHost)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

SteerwisePageDialogC::~SteerwisePageDialogC()
{
    // The lines' subjects hold this command, so it is detached before the dialog it calls goes
    // away.
    m_oCtrlChanged.DetachAll();
}

ConfigModelC* SteerwisePageDialogC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<ConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void SteerwisePageDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlStationTolerance = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_Distance, ulTOK_StationTolerance, ID_StationTolerance);
    if (m_poCtrlStationTolerance != nullptr)
    {
        // Entries are limited to 0.05 up to 10.0; two decimal places are just enough to show the
        // lower limit.
        m_poCtrlStationTolerance->GetDistanceInputCtrl()->SetRangeStd(0.05, 10.0);
        m_poCtrlStationTolerance->GetDistanceInputCtrl()->SetDecimalPlaces(2);
    }
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlAutoTracking = AddYesNoLine(*this, ulTOK_AutoTracking, ID_AutoTracking);
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlContr = AddYesNoLine(*this, ulTOK_Contr, ID_Contr);
    m_poCtrlMConf = AddYesNoLine(*this, ulTOK_MConf, ID_MConf);
    m_poCtrlPrismSel = AddYesNoLine(*this, ulTOK_PrismSel, ID_PrismSel);
    // Only the key options have an immediate effect. Changes of the tolerance and of automatic
    // tracking are noticed when StoreCtrls runs.
    for (GUI::ComboLineCtrlC* poLine : {m_poCtrlContr, m_poCtrlMConf, m_poCtrlPrismSel})
    {
        if (poLine != nullptr)
        {
            poLine->GetSubject().Attach(&m_oCtrlChanged);
        }
    }
    const ConfigModelC* poModel = GetConfigModel();
    ShowKey(m_poHost, GUI::FKEY_F2, poModel != nullptr && poModel->GetFncKeyMConf() != 0);
}

void SteerwisePageDialogC::UpdateCtrls()
{
    if (const ConfigModelC* poModel = GetConfigModel())
    {
        if (m_poCtrlStationTolerance != nullptr)
        {
            m_poCtrlStationTolerance->GetDistanceInputCtrl()->SetValue(poModel->GetStationTolerance());
        }
        SelectChoice(m_poCtrlAutoTracking, poModel->GetAutoTracking(),
                     "m_poCtrlAutoTracking->GetComboBoxInputCtrl()->SetSelectedId((short)poModel->GetAutoTracking())");
        SelectChoice(m_poCtrlContr, poModel->GetFncKeyContr(),
                     "m_poCtrlContr->GetComboBoxInputCtrl()->SetSelectedId((short)poModel->GetFncKeyContr())");
        SelectChoice(m_poCtrlMConf, poModel->GetFncKeyMConf(),
                     "m_poCtrlMConf->GetComboBoxInputCtrl()->SetSelectedId((short)poModel->GetFncKeyMConf())");
        SelectChoice(m_poCtrlPrismSel, poModel->GetFncKeyPrismSel(),
                     "m_poCtrlPrismSel->GetComboBoxInputCtrl()->SetSelectedId((short)poModel->GetFncKeyPrismSel())");
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void SteerwisePageDialogC::StoreCtrls()
{
    if (ConfigModelC* poModel = GetConfigModel())
    {
        bool bChanged = false;
        // Starts with the model's value, which is written back only if TakeNumber reports true.
        double dTolerance = poModel->GetStationTolerance();
        if (m_poCtrlStationTolerance != nullptr && TakeNumber(m_poCtrlStationTolerance->GetDistanceInputCtrl(), dTolerance))
        {
            poModel->SetStationTolerance(dTolerance);
            bChanged = true;
        }
        // Pairs each Yes/No line with its getter and setter, so that one loop handles all four. A
        // further option of this kind needs a row here, a line in OnDialogCreated and a
        // SelectChoice in UpdateCtrls.
        const struct
        {
            const GUI::ComboLineCtrlC* poLine;
            unsigned short (ConfigModelC::*pfnGet)() const;
            void (ConfigModelC::*pfnSet)(unsigned short);
        } aChoices[] = {{m_poCtrlAutoTracking, &ConfigModelC::GetAutoTracking, &ConfigModelC::SetAutoTracking},
                        {m_poCtrlContr, &ConfigModelC::GetFncKeyContr, &ConfigModelC::SetFncKeyContr},
                        {m_poCtrlMConf, &ConfigModelC::GetFncKeyMConf, &ConfigModelC::SetFncKeyMConf},
                        {m_poCtrlPrismSel, &ConfigModelC::GetFncKeyPrismSel, &ConfigModelC::SetFncKeyPrismSel}};
        for (const auto& oChoice : aChoices)
        {
            unsigned short unItem = (poModel->*oChoice.pfnGet)();
            if (TakeChoice(oChoice.poLine, unItem))
            {
                (poModel->*oChoice.pfnSet)(unItem);
                bChanged = true;
            }
        }
        // The flag is only ever set here. With nothing taken it keeps its value, so an earlier
        // mark from OnCtrlChanged survives.
        if (bChanged)
        {
            poModel->SetModified(true);
        }
    }
    GUI::StandardDialogC::StoreCtrls();
}

void SteerwisePageDialogC::OnDialogDeactivated()
{
    // The values are read before the base class deactivates the dialog.
    StoreCtrls();
    GUI::StandardDialogC::OnDialogDeactivated();
}

void SteerwisePageDialogC::OnCtrlChanged(long, long lCtrlId)
{
    ConfigModelC* poModel = GetConfigModel();
    const SteerwiseApplC* poAppl = GetAppl();
    MainTrackControllerC* poMainTrack = poAppl != nullptr ? poAppl->GetMainTrackController() : nullptr;
    if (lCtrlId == ID_Contr)
    {
        // The three options act on different controllers: Contr on F4 and PrismSel on F2 of the
        // tracking screen, MConf on F2 of this page's own controller.
        ShowKey(poMainTrack, GUI::FKEY_F4, IsYes(m_poCtrlContr));
    }
    else if (lCtrlId == ID_MConf)
    {
        ShowKey(m_poHost, GUI::FKEY_F2, IsYes(m_poCtrlMConf));
    }
    else if (lCtrlId == ID_PrismSel)
    {
        ShowKey(poMainTrack, GUI::FKEY_F2, IsYes(m_poCtrlPrismSel));
    }
    // Switching an option from No to Yes and back still leaves the model marked, as the values are
    // not compared here.
    if (poModel != nullptr)
    {
        poModel->SetModified(true);
    }
}
} // namespace STW
