#include "CVI_MapController.h"
#include "CVI_LayerHandler.h"
#include "CVI_UseAsCmd.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "UTL/Report.h"

#include <boost/make_shared.hpp>

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long CM_CVI_USEAS_CL_TOK = 129;
constexpr unsigned long CM_CVI_USEAS_TRACK_CL_TOK = 149;
constexpr unsigned long CM_CVI_USEAS_CH_CL_TOK = 131;
constexpr unsigned long CM_CVI_USEAS_RAIL_LEFT_TOK = 132;
constexpr unsigned long CM_CVI_USEAS_RAIL_RIGHT_TOK = 133;
constexpr unsigned long CM_CVI_PROPERTIES_TOK = 134;
constexpr unsigned long CM_CLEAR_SELECTION_TOK = 150;
constexpr long EVENT_Cleared = 4;
constexpr long EVENT_Changed = 0;
constexpr long DETAIL_Selection = 8;
} // namespace

MapController::MapController(ModeE eMode) : m_eMode(eMode), m_oSelectionConnection(this, &MapController::OnMapSelection)
{
    if (eMode != MODE_Road && eMode != MODE_Rail)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // On a road layer the lines picked are those imported: several at once.
    auto* pMap = new ABL::MapDialogC(eMode == MODE_Road ? ABL::MapDialogC::MS_Multiple : ABL::MapDialogC::MS_Single);
    if (!AddDialog(DID_Map, pMap, true))
    {
        UTL_ASSERT_TEXT("false");
        delete pMap;
    }
}

MapController::~MapController() { m_oSelectionConnection.DetachAll(); }

LayerHandler* MapController::GetLayerHandler() const
{
    auto* pModel = dynamic_cast<LayerHandler*>(GetModel());
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel != 0");
    }
    return pModel;
}

ABL::MapDialogC* MapController::GetMapDialog() const
{
    auto* pMap = dynamic_cast<ABL::MapDialogC*>(GetDialog(DID_Map));
    if (pMap == nullptr)
    {
        UTL_ASSERT_TEXT("pMap != 0");
    }
    return pMap;
}

ABL::GraphicsLayerC* MapController::GetMapLayer() const
{
    ABL::MapDialogC* pMap = GetMapDialog();
    return pMap != nullptr ? dynamic_cast<ABL::GraphicsLayerC*>(pMap->GetLayer(LID_Stringlines)) : nullptr;
}

void MapController::Setup()
{
    LayerHandler* pModel = GetLayerHandler();
    ABL::MapDialogC* pMap = GetMapDialog();
    if (pModel == nullptr || pMap == nullptr)
    {
        return;
    }
    auto* pLayer = new ABL::GraphicsLayerC(LID_Stringlines);
    if (!pMap->AddLayer(pLayer))
    {
        UTL_ASSERT_TEXT("false");
        delete pLayer;
    }
    else
    {
        pModel->AttachMap(*pLayer, *pMap, pLayer->GetShowLabels());
        m_nLastSelCount = pLayer->GetSelection().GetItemCount();
        // The page opens on the whole design.
        pMap->ZoomToFullExtent();
    }
    AddContextMenu(*pModel);
    pMap->GetSubject().Attach(&m_oSelectionConnection);
    GUI::ControllerC::Setup();
}

void MapController::AddContextMenu(LayerHandler& oModel)
{
    ABL::MapDialogC* pMap = GetMapDialog();
    const struct
    {
        int nCmd;
        long lModule;
        unsigned long ulText;
        bool bRail;
    } aItems[] = {
        {UseAsCmd::CMD_UseAsCenterline, TEXTS, CM_CVI_USEAS_CL_TOK, false},
        {UseAsCmd::CMD_UseAsTrackCL, TEXTS, CM_CVI_USEAS_TRACK_CL_TOK, true},
        {UseAsCmd::CMD_UseAsChainageCL, TEXTS, CM_CVI_USEAS_CH_CL_TOK, true},
        {UseAsCmd::CMD_UseAsRailLeft, TEXTS, CM_CVI_USEAS_RAIL_LEFT_TOK, true},
        {UseAsCmd::CMD_UseAsRailRight, TEXTS, CM_CVI_USEAS_RAIL_RIGHT_TOK, true},
    };
    const bool bRail = m_eMode == MODE_Rail;
    for (const auto& oItem : aItems)
    {
        if (oItem.bRail == bRail &&
            !pMap->AddContextMenuItem(boost::make_shared<UseAsCmd>(oItem.nCmd, &oModel, this), StringC(oItem.lModule, oItem.ulText), oItem.nCmd))
        {
            UTL_ASSERT_TEXT("pMap->AddContextMenuItem(spCmd, StringC(ODM::DbApplicationC::AT_MX_Road_Importer, tok), cmd)");
        }
    }
    for (const auto& [nCmd, ulText] : {std::pair<int, unsigned long>{UseAsCmd::CMD_Properties, CM_CVI_PROPERTIES_TOK},
                                       std::pair<int, unsigned long>{UseAsCmd::CMD_ClearSelection, CM_CLEAR_SELECTION_TOK}})
    {
        if (!pMap->AddContextMenuItem(boost::make_shared<UseAsCmd>(nCmd, &oModel, this), StringC(TEXTS, ulText), nCmd))
        {
            UTL_ASSERT_TEXT("pMap->AddContextMenuItem(spCmd, StringC(ODM::DbApplicationC::AT_MX_Road_Importer, tok), cmd)");
        }
    }
    pMap->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(), StringC(), -1);
}

void MapController::OnControllerActivated()
{
    // The map's names switched on or off while it was away are followed.
    LayerHandler* pModel = GetLayerHandler();
    ABL::GraphicsLayerC* pLayer = GetMapLayer();
    if (pModel != nullptr && pLayer != nullptr && pLayer->GetShowLabels() != pModel->GetShowNames())
    {
        pModel->SetShowNames(pLayer->GetShowLabels());
    }
    GUI::ControllerC::OnControllerActivated();
}

void MapController::OnControllerDeactivated(long lExitCode)
{
    if (LayerHandler* pModel = GetLayerHandler())
    {
        pModel->TakeOverMapSelection();
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void MapController::OnMapSelection(long lKind, long lDetail)
{
    LayerHandler* pModel = GetLayerHandler();
    if (pModel == nullptr)
    {
        return;
    }
    if (lKind == EVENT_Cleared)
    {
        pModel->SetSelectedIndex(-1);
        return;
    }
    if (lKind != EVENT_Changed || lDetail != DETAIL_Selection)
    {
        return;
    }
    ABL::GraphicsLayerC* pLayer = GetMapLayer();
    if (pLayer == nullptr)
    {
        UTL_ASSERT_TEXT("pLayer");
        return;
    }
    const unsigned long nCount = pLayer->GetSelection().GetItemCount();
    int nSelected = -1;
    // The line picked last decides; lines let go leave none picked.
    if (nCount > m_nLastSelCount || nCount == 1)
    {
        const auto spItem = pLayer->GetSelection().GetItem(nCount - 1);
        if (spItem)
        {
            nSelected = static_cast<int>(spItem->GetObjectId()) - 1;
        }
        else
        {
            UTL_ASSERT_TEXT("pMapElm != 0");
        }
    }
    pModel->SetSelectedIndex(nSelected);
    m_nLastSelCount = nCount;
}
} // namespace CVI
