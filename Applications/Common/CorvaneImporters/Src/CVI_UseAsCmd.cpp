#include "CVI_UseAsCmd.h"
#include "CVI_LayerHandler.h"
#include "CVI_MapController.h"
#include "CVI_StringlinesTabController.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "UTL/Report.h"

namespace CVI
{
UseAsCmd::UseAsCmd(int nCmdId, LayerHandler* pModel, MapController* pOwner) : m_pOwner(pOwner), m_nCmdId(nCmdId)
{
    if (!SetModel(pModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

UseAsCmd::~UseAsCmd() { m_pOwner = nullptr; }

LayerHandler* UseAsCmd::GetLayerHandler() const
{
    auto* pModel = dynamic_cast<LayerHandler*>(GetModel());
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pLayerHandler");
    }
    return pModel;
}

void UseAsCmd::Execute()
{
    LayerHandler* pModel = GetLayerHandler();
    if (pModel == nullptr)
    {
        return;
    }
    const int nSelected = pModel->GetSelectedIndex();
    switch (m_nCmdId)
    {
    case CMD_UseAsCenterline:
        pModel->SetCentreline(nSelected);
        break;
    case CMD_UseAsTrackCL:
        pModel->SetTrackCentreline(nSelected);
        break;
    case CMD_UseAsChainageCL:
        pModel->SetChainageCentreline(nSelected);
        break;
    case CMD_UseAsRailLeft:
        pModel->SetRailLeft(nSelected);
        break;
    case CMD_UseAsRailRight:
        pModel->SetRailRight(nSelected);
        break;
    case CMD_Properties:
        if (auto* pCtrl = dynamic_cast<StringlinesTabController*>(m_pOwner->GetParent()))
        {
            pCtrl->ShowProperties();
        }
        else
        {
            UTL_ASSERT_TEXT("pCtrl");
        }
        break;
    case CMD_ClearSelection:
        if (pModel->IsRailMode())
        {
            if (ABL::GraphicsLayerC* pLayer = m_pOwner->GetMapLayer())
            {
                pLayer->GetSelection().Clear();
                m_pOwner->GetMapDialog()->Redraw(1);
            }
        }
        else
        {
            pModel->DeactivateAll();
            pModel->SetSelectedIndex(-1);
        }
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
}

bool UseAsCmd::IsExecutable()
{
    const LayerHandler* pModel = GetLayerHandler();
    if (pModel == nullptr)
    {
        return false;
    }
    const int nSelected = pModel->GetSelectedIndex();
    switch (m_nCmdId)
    {
    case CMD_UseAsCenterline:
        return nSelected != -1 && nSelected != pModel->GetCentrelineIndex();
    case CMD_ClearSelection:
    {
        const ABL::GraphicsLayerC* pLayer = m_pOwner->GetMapLayer();
        return pLayer != nullptr && pLayer->GetSelection().GetItemCount() > 0;
    }
    default:
        return nSelected != -1;
    }
}
} // namespace CVI
