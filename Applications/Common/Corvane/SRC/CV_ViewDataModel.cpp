/*
 * Cuts the road job's layers along a normal at the current chainage and derives from the selected
 * cross section the lines that can be viewed there. The order of calls matters: TakeFrom supplies
 * layers, chainage and step, IntersectLayer fills the cross sections, UpdateLineList reads the
 * selected one, and SelectDefaultLine settles the selected line on that list. Stepping or setting
 * the chainage changes only the chainage, so sections and list stay those of the old place until
 * IntersectLayer and UpdateLineList run again.
 */
#include "CV_ViewDataModel.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_Layer.h"
#include "CV_PanelInfoViewEdit.h"
#include "CV_RoadConfigModel.h"
#include "CV_ViewEditDataModel.h"
#include "GMP/LineC.h"
#include "GUI/BusyScopeC.h"
#include "KRT/Compute3DResultC.h"
#include "UTL/Report.h"

#include <cmath>

namespace CV
{
namespace
{
// Stands in for the working corridor when none is valid. It is still a limit: a node at offset
// 10001 is dropped.
constexpr double NO_CORRIDOR = 10000.0;
constexpr std::uint32_t NO_LINE = 0;
constexpr long APPL_Rail = 12050;
constexpr long APPL_Tunnel = 10130;

RoadLayerC* AsRoadLayer(const GMP::RefCountPtrC<KRT::LayerC>& spLayer) { return dynamic_cast<RoadLayerC*>(spLayer.Get()); }

// The item id is the node's index in the cross section, not the place in the list. If node 1 of
// nodes 0, 1 and 2 is filtered out, the two items carry the ids 0 and 2.
ListItemPtrT MakeItem(const KRT::SectionNodeC& oNode, size_t nIndex)
{
    ListItemPtrT spItem(new ListItemC());
    spItem->SetItemId(static_cast<short>(nIndex));
    spItem->SetUniqueId(oNode.GetStringlineId());
    spItem->SetSource(ElementIdentityC::SD_RoadJob);
    spItem->SetName(StringC::FromUtf8(oNode.GetName()));
    spItem->SetOffset(oNode.GetOffset());
    // The height is passed on only when the node's vertical status is EXT_None; otherwise the
    // item's height is not set here.
    if (oNode.GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None)
    {
        spItem->SetHeight(oNode.GetHeight());
    }
    return spItem;
}

bool IsListed(const std::vector<ListItemPtrT>& vecList, std::uint32_t ulId)
{
    for (const ListItemPtrT& spItem : vecList)
    {
        if (spItem && spItem->GetUniqueId() == ulId)
        {
            return true;
        }
    }
    return false;
}
} // namespace

ViewDataModelC::ViewDataModelC() : m_pCrossSectionCollection(new ViewDataSectionsT())
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (PanelInfoViewEditC* poPanelInfo = poConfig == nullptr ? nullptr : poConfig->GetPanelInfoViewEdit())
    {
        m_bShowLinesPage = poPanelInfo->ShowLinesPage();
    }
}

ViewDataModelC::~ViewDataModelC() = default;

// Only the address of the layer collection is kept, so the view/edit model's collection must
// outlive its use here. The selected line and the cross sections are left as they are.
void ViewDataModelC::TakeFrom(ViewEditDataModelC& oViewEditModel)
{
    m_oChainage = oViewEditModel.GetChainage();
    m_oChainageStep = oViewEditModel.GetIncrement();
    m_pLayerCollection = &oViewEditModel.GetLayerCollection();
    m_iSelectedLayerIndex = static_cast<int>(oViewEditModel.GetSelectedLayerIndex());
}

// The pointer comes back null both without a collection and for an index the collection refuses;
// only the second case is reported.
void ViewDataModelC::GetLayer(size_t nIndex, GMP::RefCountPtrC<KRT::LayerC>& spLayer) const
{
    spLayer.Release();
    if (m_pLayerCollection != nullptr && !m_pLayerCollection->GetItem(nIndex, spLayer))
    {
        UTL_ASSERT_TEXT("m_pLayerCollection->GetItem(unIndex,spLayer)");
        spLayer.Release();
    }
}

void ViewDataModelC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) const
{
    spLayer.Release();
    if (m_pLayerCollection != nullptr &&
        !m_pLayerCollection->GetItem(static_cast<size_t>(m_iSelectedLayerIndex), spLayer))
    {
        UTL_ASSERT_TEXT("m_pLayerCollection->GetItem(GetSelectedLayerIndex(),spLayer)");
        spLayer.Release();
    }
}

void ViewDataModelC::GetSelectedCrossSection(GMP::RefCountPtrC<CrossSectionC>& spSection) const
{
    spSection.Release();
    // IntersectLayer puts a single layer's section at index 0 whatever that layer's own index is.
    // With layer 3 selected, one section means index 0 is read, while four sections mean index 3.
    const size_t nIndex = m_pCrossSectionCollection->GetItemCount() < 2 ? 0 : static_cast<size_t>(m_iSelectedLayerIndex);
    if (!m_pCrossSectionCollection->GetItem(nIndex, spSection))
    {
        spSection.Release();
    }
}

// Takes the place in the list, as FindLineItem returns it, not the item id that MakeItem sets.
bool ViewDataModelC::GetLineItem(size_t nIndex, ListItemPtrT& spItem) const
{
    spItem.Release();
    if (nIndex >= m_vecLineItems.size())
    {
        return false;
    }
    spItem = m_vecLineItems[nIndex];
    return true;
}

// A line with several nodes can be listed more than once; the first place is returned. When the
// line is not listed nIndex becomes -1, so check the result before using it as an index.
bool ViewDataModelC::FindLineItem(std::uint32_t ulUniqueId, int& nIndex) const
{
    for (size_t i = 0; i < m_vecLineItems.size(); ++i)
    {
        if (m_vecLineItems[i] && m_vecLineItems[i]->GetUniqueId() == ulUniqueId)
        {
            nIndex = static_cast<int>(i);
            return true;
        }
    }
    nIndex = -1;
    return false;
}

GMP::RefCountPtrC<KRT::SectionNodeC> ViewDataModelC::FindFirstNode(const CrossSectionC& oSection, std::uint32_t ulLineId)
{
    NodeCollectionT oNodes;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    if (oSection.FindNodes(ElementIdentityC(ulLineId, ElementIdentityC::SD_RoadJob), oNodes) == 0 ||
        !oNodes.GetItem(0, spNode))
    {
        spNode.Release();
    }
    return spNode;
}

// An existing section at nIndex is computed again in place, so those holding a pointer to it see
// the new chainage. AddItem gets no index, so a new section lands at nIndex only when the lower
// places are already filled.
void ViewDataModelC::ComputeSection(RoadLayerC& oLayer, size_t nIndex, const GMP::LineC& oNormal)
{
    GMP::RefCountPtrC<CrossSectionC> spSection;
    const bool bNew = !m_pCrossSectionCollection->GetItem(nIndex, spSection) || !spSection;
    if (bNew)
    {
        spSection = new CrossSectionC();
    }
    oLayer.ComputeCrossSection(oNormal, m_oChainage, *spSection);
    if (bNew)
    {
        m_pCrossSectionCollection->AddItem(spSection);
    }
}

bool ViewDataModelC::IntersectLayer()
{
    GUI::BusyScopeC oBusy(1);
    const RoadConfigModelC* poRoadConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (m_pLayerCollection == nullptr || !m_pCrossSectionCollection || poRoadConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<KRT::LayerC> spSelected;
    GetSelectedLayer(spSelected);
    RoadLayerC* poSelected = AsRoadLayer(spSelected);
    if (!m_oChainage.IsValid() || poSelected == nullptr)
    {
        // Clearing keeps sections of an earlier chainage or layer from being taken for current
        // ones.
        m_pCrossSectionCollection->Clear();
        return false;
    }
    // Without a normal the line stays empty and so do the cross sections.
    GMP::LineC oNormal;
    if (!ComputeNormalLine(*poSelected, m_oChainage, oNormal))
    {
        oNormal = GMP::LineC();
    }
    if (poRoadConfig->GetAllLayers())
    {
        // The normal of the selected layer cuts every road layer, so all the sections lie along
        // the same line.
        for (size_t i = 0; i < m_pLayerCollection->GetItemCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            GetLayer(i, spLayer);
            if (RoadLayerC* poLayer = AsRoadLayer(spLayer))
            {
                ComputeSection(*poLayer, i, oNormal);
            }
        }
    }
    else
    {
        // More than one section means they were stored by layer. If three were left with layer 2
        // selected, the new section would go to index 0 while GetSelectedCrossSection still read
        // index 2.
        if (m_pCrossSectionCollection->GetItemCount() > 1)
        {
            m_pCrossSectionCollection->Clear();
        }
        ComputeSection(*poSelected, 0, oNormal);
    }
    GMP::RefCountPtrC<CrossSectionC> spSection;
    GetSelectedCrossSection(spSection);
    return spSection && !spSection->IsEmpty();
}

// Steps along the centreline: the chainage is turned into a distance, the step added and the sum
// turned back. From distance 120 a step of -20 looks for the chainage at distance 100.
bool ViewDataModelC::MoveChainage(double dStep)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const RoadLayerC* poLayer = AsRoadLayer(spLayer);
    const GMP::RefCountPtrC<KRT::StringlineC> spLine =
        poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetCentreline();
    KRT::ValueC oDistance;
    if (!spLine || !spLine->GetDistance(m_oChainage, oDistance) || !oDistance.IsValid())
    {
        return false;
    }
    const KRT::ValueC oMoved(oDistance.GetDbl() + dStep);
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    KRT::ChainageC oChainage;
    // The computed point serves only as a test that the new distance lies on the line. The member
    // is written after all checks, so a failed step changes nothing.
    if (!spLine->ComputePoint(oMoved, 0.0, 0.0, spResult) || !spResult || spResult->GetState() != KRT::EXT_None ||
        !spLine->GetChainage(oMoved, oChainage))
    {
        return false;
    }
    m_oChainage = oChainage;
    return true;
}

bool ViewDataModelC::StepForward()
{
    // A step that is not valid also gives false, just like one that leaves the line.
    return m_oChainageStep.IsValid() && MoveChainage(m_oChainageStep.GetDbl());
}

bool ViewDataModelC::StepBackward()
{
    return m_oChainageStep.IsValid() && MoveChainage(-m_oChainageStep.GetDbl());
}

void ViewDataModelC::UpdateLineList()
{
    BuildLineList(m_vecLineItems, false);
}

// The list is emptied first, so without a configuration or a section the caller gets an empty
// list, not an old one. Items keep the order of the nodes, and a line with two accepted nodes
// appears twice.
void ViewDataModelC::BuildLineList(std::vector<ListItemPtrT>& vecList, bool bWithHeight) const
{
    vecList.clear();
    const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::RefCountPtrC<CrossSectionC> spSection;
    GetSelectedCrossSection(spSection);
    if (!spSection)
    {
        return;
    }
    const KRT::ValueC oCorridor = GetWorkingCorridor();
    const double dCorridor = oCorridor.IsValid() ? oCorridor.GetDbl() : NO_CORRIDOR;
    // For these two application types the layer surface test below is skipped.
    const long lType = poConfig->GetApplType();
    const bool bAllNodes = lType == APPL_Rail || lType == APPL_Tunnel;
    const size_t nCount = spSection->GetNodeCount();
    vecList.reserve(nCount);
    for (size_t i = 0; i < nCount; ++i)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        // A node of no line (a corner of a tunnel's design profile) has no line data to view.
        if (!spSection->GetNode(i, spNode) || IsLineUndefined(spNode, bWithHeight) ||
            std::fabs(spNode->GetOffset().GetDbl()) > dCorridor || spNode->GetStringlineId() == NO_LINE)
        {
            continue;
        }
        if (!bAllNodes)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            GetSelectedLayer(spLayer);
            const RoadLayerC* poLayer = AsRoadLayer(spLayer);
            if (poLayer == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                return;
            }
            // The centreline is let through even when its node is not part of the layer surface.
            if (!spNode->IsInLayerSurface() && spNode->GetStringlineId() != poLayer->GetCentrelineId())
            {
                continue;
            }
        }
        vecList.push_back(MakeItem(*spNode, i));
    }
}

// Works on the stored list, so UpdateLineList must have run for the current sections. No node is
// marked in the cross section.
void ViewDataModelC::SelectDefaultLine()
{
    SelectLine(m_vecLineItems, false, m_ulSelectedLineId);
}

void ViewDataModelC::SelectLine(const std::vector<ListItemPtrT>& vecList, bool bSelectNode, std::uint32_t& ulLineId) const
{
    GMP::RefCountPtrC<CrossSectionC> spSection;
    GetSelectedCrossSection(spSection);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (spSection)
    {
        GetSelectedLayer(spLayer);
    }
    if (!spSection || !spLayer)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (ulLineId == 0 || !IsListed(vecList, ulLineId))
    {
        if (IsListed(vecList, spLayer->GetCentrelineId()))
        {
            ulLineId = spLayer->GetCentrelineId();
        }
        else if (!vecList.empty() && vecList.front())
        {
            ulLineId = vecList.front()->GetUniqueId();
        }
        else
        {
            ulLineId = 0;
            // With no line left there is no node to select.
            return;
        }
    }
    if (bSelectNode && !spSection->SelectNode(ElementIdentityC(ulLineId, ElementIdentityC::SD_RoadJob)))
    {
        UTL_ASSERT_TEXT("spCrossSection->SelectNode(ElementIdentityC(ulSelectedStringline,SD_RoadJob))");
    }
}
} // namespace CV
