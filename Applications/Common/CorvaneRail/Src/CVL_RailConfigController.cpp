#include "CVL_RailConfigController.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigDialogs.h"
#include "CVL_RailConfigModel.h"
#include "CV_ControllerIds.h"
#include "CV_ModelManager.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"
#include "ODM/DbApplicationC.h"

namespace CVL
{
namespace
{
using RM = RailConfigModelC;
constexpr unsigned long TOK_TITLE = 656;
constexpr unsigned long TOK_RAIL_DESIGN_PAGE = 716;
constexpr short RAIL_DESIGN_PAGE_INDEX = 2;

// The event that carries a rail line's new value, and the change flag it raises.
struct RailItemS
{
    long lId;
    long lEvent;
    unsigned long ulChangeFlag;
};

constexpr RailItemS s_aRailItems[] = {
    {RM::MI_dSuperElevationBase, GUI::BaseCtrlC::EVT_ValueEntered, RM::CF_SuperElevationBase},
    {RM::MI_dNominalGauge, GUI::BaseCtrlC::EVT_ValueEntered, RM::CF_NominalGauge},
    {RM::MI_nSuperElevationMode, GUI::BaseCtrlC::EVT_ChoiceChanged, RM::CF_SuperElevationMode},
    {RM::MI_nCentreLineHeightMethod, GUI::BaseCtrlC::EVT_ChoiceChanged, RM::CF_CentreLineHeightMethod},
    {RM::MI_bCalcDirectChainage, GUI::BaseCtrlC::EVT_Toggled, RM::CF_CalcDirectChainage},
    {RM::MI_bDisableChainageCL, GUI::BaseCtrlC::EVT_Toggled, RM::CF_DisableChainageCL},
    {RM::MI_nReflectorHeightMode, GUI::BaseCtrlC::EVT_ChoiceChanged, RM::CF_ReflectorHeightMode}};

const RailItemS* FindRailItem(long lId)
{
    for (const RailItemS& oItem : s_aRailItems)
    {
        if (oItem.lId == lId)
        {
            return &oItem;
        }
    }
    return nullptr;
}

// The line's new value into the item; false when it is the item's value already.
bool TakeLineValue(RM& oModel, long lId, GUI::BaseCtrlC& oCtrl)
{
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(&oCtrl))
    {
        bool bPrevious = false;
        oModel.GetItemVal(lId, bPrevious);
        return bPrevious != poBox->IsChecked() && oModel.SetItemVal(lId, poBox->IsChecked());
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(&oCtrl);
    if (GUI::ComboBoxDynCtrlC* poChoice = poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl())
    {
        short nPrevious = 0;
        oModel.GetItemVal(lId, nPrevious);
        return nPrevious != poChoice->GetSelectedId() && oModel.SetItemVal(lId, poChoice->GetSelectedId());
    }
    GUI::ComboLineNumberInputC* poNumber = poLine == nullptr ? nullptr : poLine->GetDistanceInputCtrl();
    if (poNumber == nullptr)
    {
        return false;
    }
    double dPrevious = 0.0;
    const bool bWasEmpty = oModel.IsItemEmpty(lId) || !oModel.GetItemVal(lId, dPrevious);
    if (poNumber->IsEmpty())
    {
        return !bWasEmpty && oModel.SetItemEmpty(lId);
    }
    return (bWasEmpty || dPrevious != poNumber->GetValue()) && oModel.SetItemVal(lId, poNumber->GetValue());
}
} // namespace

RailConfigControllerC::RailConfigControllerC()
{
    GetTabbedDialog()->SetTitle(GetTitle());
}

bool RailConfigControllerC::StoreConfigData(long, ConfigSetArchiveC* poArchive)
{
    const auto* poModel = dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(GetModelId()));
    return poModel != nullptr && poArchive != nullptr && poModel->WriteConfigData(*poArchive);
}

void RailConfigControllerC::OnCtrlValueChanged(long lEvent, unsigned long ulId)
{
    const RailItemS* poItem = FindRailItem(static_cast<long>(ulId));
    if (poItem == nullptr)
    {
        CV::RoadConfigControllerC::OnCtrlValueChanged(lEvent, ulId);
        return;
    }
    auto* poModel = dynamic_cast<RM*>(CV::ModelManagerC::Instance()->GetModel(GetModelId()));
    GUI::BaseCtrlC* poCtrl = GetTabbedDialog()->FindCtrl(poItem->lId);
    if (poModel == nullptr || poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("pConfigModel != 0");
        return;
    }
    if (lEvent != poItem->lEvent || !TakeLineValue(*poModel, poItem->lId, *poCtrl))
    {
        return;
    }
    SetModified(true);
    UpdateCtrlStates();
    poModel->UpdateChangeFlags(poItem->ulChangeFlag, 0);
}

GUI::BaseDialogC* RailConfigControllerC::CreateDlg(long lDlgId)
{
    if (lDlgId == CV::DLG_RC_Design)
    {
        return new CV::DesignPageDialogC(RailConfigDesignControlsC(), true);
    }
    return CV::RoadConfigControllerC::CreateDlg(lDlgId);
}

void RailConfigControllerC::Setup()
{
    CV::RoadConfigControllerC::Setup();
    if (!GetTabbedDialog()->InsertPage(RAIL_DESIGN_PAGE_INDEX, new RailConfigRailDesignDialogC(),
                                       StringC(ODM::DbApplicationC::AT_Corvane, TOK_RAIL_DESIGN_PAGE)))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->InsertPage(2, pDlg, StringC(ODM::DbApplicationC::AT_Corvane,TT_CVL_RAIL_DESIGN_TOK) )");
    }
}

GUI::ModelC* RailConfigControllerC::CreateModel()
{
    return new RailConfigModelC();
}

unsigned long RailConfigControllerC::GetModelId() const
{
    return RailConfigC::MODEL_RailConfiguration;
}

unsigned long RailConfigControllerC::GetConfigCode() const
{
    return CONFIG_NUMBER;
}

const StringC& RailConfigControllerC::GetTitle() const
{
    static const StringC s_strTitle(ODM::DbApplicationC::AT_Corvane, TOK_TITLE);
    return s_strTitle;
}
} // namespace CVL
