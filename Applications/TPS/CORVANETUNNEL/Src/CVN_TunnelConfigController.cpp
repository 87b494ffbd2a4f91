/*
 * Runs the tunnel configuration screen on top of the road controller: it substitutes tunnel
 * dialogs for some road pages, adds one page and carries the user's entries into the tunnel
 * configuration model. Change events are sorted by item id: road items go to the base class, while
 * a changed tunnel item marks the screen as modified, is written to the model and refreshes the
 * line states. Storing puts the tunnel items behind the road record in the same archive. The model
 * is fetched from the model manager at each use, and no pointer to it is kept here.
 */
#include "CVN_TunnelConfigController.h"

#include "CVN_TunnelConfig.h"
#include "CVN_TunnelConfigDialogs.h"
#include "CVN_TunnelConfigModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ModelManager.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TabbedDialogC.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

#include <optional>

namespace CVN
{
namespace
{
using TM = TunnelConfigModelC;
constexpr long AT_Corvane = 10040;
constexpr unsigned long TOK_TITLE = 724;
constexpr unsigned long TOK_CAPTION = 725;
constexpr unsigned long TOK_TUNNEL_PAGE = 841;
constexpr unsigned short CONFIG_NUMBER = 200;
// Page indexes count from 0, so 2 is the third tab and 1 the second.
constexpr short PAGE_INDEX_STAKE = 2;
constexpr short PAGE_INDEX_CHECK = 1;

// Empty and unreadable items both give nullopt. This lets OnRealEntered compare a cleared line
// with a cleared item as equal, and tell a cleared item from one that holds 0.0.
std::optional<double> RealValue(const TM& oModel, long lId)
{
    double dValue = 0.0;
    if (oModel.IsItemEmpty(lId) || !oModel.GetItemVal(lId, dValue))
    {
        return std::nullopt;
    }
    return dValue;
}
} // namespace

TunnelConfigModelC* TunnelConfigControllerC::GetTunnelConfigModel() const
{
    // The cast gives null when the model is absent or of another type, so callers test the result.
    return dynamic_cast<TunnelConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration));
}

GUI::ModelC* TunnelConfigControllerC::CreateModel()
{
    return CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration);
}

unsigned long TunnelConfigControllerC::GetModelId() const { return CV::MODEL_TunnelConfiguration; }
unsigned long TunnelConfigControllerC::GetConfigCode() const { return CONFIG_NUMBER; }
long TunnelConfigControllerC::GetApplType() const { return CVN_DbAppl; }

const StringC& TunnelConfigControllerC::GetTitle() const
{
    static const StringC s_strTitle(AT_Corvane, TOK_TITLE);
    return s_strTitle;
}

bool TunnelConfigControllerC::StoreConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    const TunnelConfigModelC* poModel = GetTunnelConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The road record must come first, as TunnelConfigModelC::ReadConfigData reads it before the
    // tunnel marker. If it fails, the tunnel items are not written and the result is false.
    const bool bRoad = RoadConfigControllerC::StoreConfigData(lKind, poArchive);
    return bRoad && poArchive != nullptr && poModel->WriteTunnelConfigData(*poArchive);
}

GUI::BaseDialogC* TunnelConfigControllerC::CreateDlg(long lDlgId)
{
    switch (lDlgId)
    {
    // The tunnel design page has no case here, because Setup creates it directly.
    case CV::DLG_RC_Design: return new CV::DesignPageDialogC(TunnelConfigDesignControlsC(), true);
    case CV::DLG_RC_QualityControl: return new TunnelConfigQualityDialogC();
    case CV::DLG_RC_TPS: return new CV::TpsPageDialogC(TunnelConfigTpsControlsC(), true);
    default: return RoadConfigControllerC::CreateDlg(lDlgId);
    }
}

void TunnelConfigControllerC::Setup()
{
    // The base has to run first: the caption and the page index below apply to the tabbed dialog
    // with its road pages.
    RoadConfigControllerC::Setup();
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    poTabs->SetTitle(StringC(AT_Corvane, TOK_CAPTION));
    const short nIndex = CV::ConfigContainerC::Instance()->IsCheckSetoutActive() ? PAGE_INDEX_CHECK : PAGE_INDEX_STAKE;
    if (!poTabs->InsertPage(nIndex, new TunnelConfigTunnelDesignDialogC(), StringC(AT_Corvane, TOK_TUNNEL_PAGE)))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->InsertPage(nIndex, poTunnelDesignPage, StringC(AT_Corvane, 841))");
    }
}

void TunnelConfigControllerC::OnCtrlValueChanged(long lEvent, unsigned long ulId)
{
    const long lId = static_cast<long>(ulId);
    if (!TM::IsTunnelItem(lId))
    {
        RoadConfigControllerC::OnCtrlValueChanged(lEvent, ulId);
        return;
    }
    TunnelConfigModelC* poModel = GetTunnelConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A choice item reacts to a changed choice and a real item to an entered value; other pairings
    // of item and event are ignored.
    if (!TM::IsRealItem(lId) && lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        OnChoiceChanged(*poModel, lId);
    }
    else if (TM::IsRealItem(lId) && lEvent == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        OnRealEntered(*poModel, lId);
    }
}

void TunnelConfigControllerC::OnChoiceChanged(TunnelConfigModelC& oModel, long lId)
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetTabbedDialog()->FindCtrl(lId));
    const GUI::ComboBoxDynCtrlC* poBox = poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl();
    short nValue = 0;
    // Choosing the stored value again ends here, without marking the screen as modified or
    // notifying anyone. If the model's value cannot be read, the choice counts as new and is
    // stored.
    if (poBox == nullptr || !poBox->HasSelection() || (oModel.GetItemVal(lId, nValue) && nValue == poBox->GetSelectedId()))
    {
        return;
    }
    SetModified(true);
    UTL_VERIFY(oModel.SetItemVal(lId, poBox->GetSelectedId()));
    UpdateCtrlStates();
    // Listeners are told last, so they find the new value already in the model. Only these two
    // items send a notice; other choices are stored silently.
    if (lId == TM::MI_nTunnelProfileType)
    {
        oModel.NotifyTunnelChange(TCC_ProfileType);
    }
    else if (lId == TM::MI_nJumboGuidanceType)
    {
        oModel.NotifyTunnelChange(TCC_JumboGuidance);
    }
}

void TunnelConfigControllerC::OnRealEntered(TunnelConfigModelC& oModel, long lId)
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetTabbedDialog()->FindCtrl(lId));
    GUI::ComboLineNumberInputC* poInput = poLine == nullptr ? nullptr : poLine->GetDistanceInputCtrl();
    if (poInput == nullptr)
    {
        return;
    }
    const std::optional<double> oNew = poInput->IsEmpty() ? std::nullopt : std::optional<double>(poInput->GetValue());
    // Entering 0.02 over a stored 0.02 stops here. Clearing the line compares nullopt with 0.02,
    // which differs, so the item is then set to empty rather than to 0.
    if (oNew == RealValue(oModel, lId))
    {
        return;
    }
    SetModified(true);
    UTL_VERIFY(oNew ? oModel.SetItemVal(lId, *oNew) : oModel.SetItemEmpty(lId));
    UpdateCtrlStates();
}

void TunnelConfigControllerC::UpdateCtrlStates()
{
    TunnelConfigModelC* poModel = GetTunnelConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    bool bCheck = false;
    short nType = 0;
    UTL_VERIFY(poModel->GetItemVal(TM::MI_bQualityCheck, bCheck));
    UTL_VERIFY(poModel->GetItemVal(TM::MI_nQualityCheckType, nType));
    // The limit line shows only while the check is on and its type is the profile check; with the
    // check off it is hidden even if that type is still selected. The lookup may find no such
    // line.
    if (GUI::BaseCtrlC* poLimit = poTabs->FindCtrl(TM::MI_dQualityProfileLimit))
    {
        poLimit->SetVisible(bCheck && nType == TM::QUAL_Profile);
    }
    // Has to precede the loop below, as the last state set wins: run afterwards, the road code
    // could undo the read-write state.
    RoadConfigControllerC::UpdateCtrlStates();
    // The tunnel positions the telescope with these whatever the positioning type.
    for (const long lId : {TM::MI_dAutoPositLimit, TM::MI_dAutoPositChainLimit, TM::MI_nAutoPositLayerOn,
                           TM::MI_nAutoPositIterationsMax})
    {
        if (GUI::BaseCtrlC* poCtrl = poTabs->FindCtrl(lId))
        {
            poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
        }
    }
}
} // namespace CVN
