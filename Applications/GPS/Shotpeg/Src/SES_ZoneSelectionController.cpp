/*
 * Runs the zone selection as two tabs over the shared stake-out model, a table of zones and a map.
 * The constructor sets the model and adds the table page; the map page follows when the controller
 * is first activated. The title is chosen from the zone lists the model holds at each activation,
 * so whoever opens the selection fills them beforehand. Switching tabs refreshes the page that
 * comes to the front.
 */
#include "SES_ZoneSelectionController.h"

#include "GUI/TabbedDialogC.h"
#include "SES_ConfigModel.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesController.h"
#include "SES_ZonesMapController.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr unsigned long TT_SES_ZONES_TOK = 74;
constexpr unsigned long TT_MAP_TOK = 4058;
constexpr unsigned long TOK_Continue = 5459;
constexpr unsigned long TOK_ZonesAtPointToStake = 100;
constexpr unsigned long TOK_ZonesOfFile = 75;
constexpr unsigned long TOK_ZonesAtStore = 103;
constexpr long EC_KEY_CONT = 1;
} // namespace

ZoneSelectionControllerC::ZoneSelectionControllerC(ShotpegModelC* poModel, bool bSelectionMode, bool bPageFlag)
{
    // Without a seismic model no page is built. The page pointers are therefore tested before use
    // in the other methods.
    if (!SetModel(poModel) || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetApplType(ConfigModelC::APPL_TYPE);
    // Set before the zones page is made, so that the page finds the mode in the model from the
    // start.
    poModel->m_bZoneSelectionMode = bSelectionMode;
    m_poZonesController = new ZonesControllerC(this, poModel, bPageFlag);
    if (!AddPage(m_poZonesController, StringC(ConfigModelC::APPL_TYPE, TT_SES_ZONES_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poZonesController, StringC((ODM::DbApplicationC::AT_Seismic_SO), TT_SES_ZONES_TOK))");
        // A page that was not added is forgotten, which turns the later refresh calls into no-ops.
        m_poZonesController = nullptr;
    }
    GUI::FKeyDef oContinue;
    oContinue.strLable = StringC(0, TOK_Continue);
    SetFunctionKey(GUI::FKEY_F1, oContinue);
}

ShotpegModelC* ZoneSelectionControllerC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(GetModel());
}

// Starts with the given controller itself and climbs from parent to parent, so the nearest zone
// selection wins; null when the chain ends without one.
ZoneSelectionControllerC* ZoneSelectionControllerC::FindActive(GUI::ControllerC* poController)
{
    for (GUI::AppBaseC* poAt = poController; poAt != nullptr;)
    {
        if (auto* poSelection = dynamic_cast<ZoneSelectionControllerC*>(poAt))
            return poSelection;
        auto* poAtController = dynamic_cast<GUI::ControllerC*>(poAt);
        poAt = poAtController != nullptr ? poAtController->GetParent() : nullptr;
    }
    return nullptr;
}

void ZoneSelectionControllerC::OnF1Pressed()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    // Continuing needs the zone selection's list in the model; without it the dialog stays open.
    if (poModel == nullptr || poModel->m_poZonesListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    Close(EC_KEY_CONT);
}

void ZoneSelectionControllerC::SetExtraF4Key(const StringC& strText, long lValue)
{
    if (m_poZonesController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poZonesController->SetExtraF4Key(strText, lValue);
}

void ZoneSelectionControllerC::RefreshTable(bool bReload)
{
    if (m_poZonesController != nullptr)
        m_poZonesController->RefreshTable(bReload);
}

void ZoneSelectionControllerC::OnControllerActivated()
{
    GUI::TabbedControllerC::OnControllerActivated();
    SetZoneTitle();
    // The map page is made once. Later activations renew only the title, which may differ as the
    // model's zone lists change.
    if (m_poMapViewController != nullptr)
        return;
    m_poMapViewController = new ZonesMapControllerC(DLG_Map);
    if (!m_poMapViewController->SetModel(GetModel()))
        UTL_ASSERT_TEXT("m_poMapViewController->SetModel(poModel)");
    // The map gets its model before its setup and is added as a page only after both.
    m_poMapViewController->Setup();
    if (!AddPage(m_poMapViewController, StringC(0, TT_MAP_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poMapViewController, StringC(0, TT_MAP_TOK))");
        m_poMapViewController = nullptr;
    }
}

// Zones that stopped a store come first, then those at the point to stake; only with both lists
// empty does the title name the zone file.
void ZoneSelectionControllerC::SetZoneTitle()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return;
    StringC strTitle;
    if (!poModel->m_vecStoreInsideZones.empty())
        strTitle = StringC(ConfigModelC::APPL_TYPE, TOK_ZonesAtStore);
    else if (!poModel->m_vecDesignPtZones.empty())
        strTitle = StringC(ConfigModelC::APPL_TYPE, TOK_ZonesAtPointToStake);
    else
        strTitle = StringC::InsertArguments(StringC(ConfigModelC::APPL_TYPE, TOK_ZonesOfFile),
                                            {ShotpegModelC::GetZoneFileName(poModel->m_strZoneFilePath)});
    SetTitle(strTitle);
    // The tabbed dialog may not exist yet, so the controller keeps the title as well.
    if (GetTabbedDialog() != nullptr)
        GetTabbedDialog()->SetTitle(strTitle);
}

void ZoneSelectionControllerC::OnPageSelected(short nPageIndex, long)
{
    // A page can be selected while the pages are still being added, before the map exists.
    if (m_poZonesController == nullptr || m_poMapViewController == nullptr || GetShotpegModel() == nullptr)
        return;
    // The indexes follow the order of adding: the table in the constructor is 0, the map 1. The
    // table is refreshed without a reload.
    if (nPageIndex == 0)
        m_poZonesController->RefreshTable(false);
    else if (nPageIndex == 1)
        m_poMapViewController->OnShow();
}
} // namespace SES
