#pragma once
#include "CV_Crosssection.h"
#include "CV_SelectElementModel.h"
#include "GUI/ModelC.h"
#include "KRT/ChainageC.h"
#include "KRT/LoaderC.h"
#include "KRT/ValueC.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace CV
{
class ViewEditDataModelC;

using ViewDataSectionsT = KRT::CollectionC<GMP::RefCountPtrC<CrossSectionC>>;

// What the pages of the view-data screen share: the chainage viewed and the step of
// the F2/F3 keys, the cross sections of the road job's layers along the normal at that
// chainage, the lines that can be viewed there and the layer and line selected.
class ViewDataModelC : public GUI::ModelC
{
public:
    ViewDataModelC();
    ~ViewDataModelC() override;
    ViewDataModelC(const ViewDataModelC&) = delete;
    ViewDataModelC& operator=(const ViewDataModelC&) = delete;

    // The layers (borrowed), layer, chainage and step the view/edit data were left with.
    void TakeFrom(ViewEditDataModelC& oViewEditModel);

    const KRT::ChainageC& GetChainage() const { return m_oChainage; }
    void SetChainage(const KRT::ChainageC& oChainage) { m_oChainage = oChainage; }
    const KRT::ValueC& GetChainageStep() const { return m_oChainageStep; }
    void SetChainageStep(const KRT::ValueC& oStep) { m_oChainageStep = oStep; }
    std::uint32_t GetSelectedLineId() const { return m_ulSelectedLineId; }
    void SetSelectedLineId(std::uint32_t ulId) { m_ulSelectedLineId = ulId; }
    int GetSelectedLayerIndex() const { return m_iSelectedLayerIndex; }
    void SetSelectedLayerIndex(int iIndex) { m_iSelectedLayerIndex = iIndex; }
    void SetLayerCollection(KRT::LayerCollectionT* poLayers) { m_pLayerCollection = poLayers; }
    KRT::LayerCollectionT* GetLayerCollection() const { return m_pLayerCollection; }
    size_t GetLayerCount() const { return m_pLayerCollection == nullptr ? 0 : m_pLayerCollection->GetItemCount(); }
    bool IsHorizontal() const { return m_bHorizontal; }
    void SetHorizontal(bool bHorizontal) { m_bHorizontal = bHorizontal; }
    bool IsLinesPageShown() const { return m_bShowLinesPage; }
    size_t GetLineItemCount() const { return m_vecLineItems.size(); }
    ViewDataSectionsT& GetCrossSectionCollection() { return *m_pCrossSectionCollection; }

    void GetLayer(size_t nIndex, GMP::RefCountPtrC<KRT::LayerC>& spLayer) const;
    void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) const;
    // Section 0 while there are fewer than two, else the selected layer's.
    void GetSelectedCrossSection(GMP::RefCountPtrC<CrossSectionC>& spSection) const;
    bool GetLineItem(size_t nIndex, ListItemPtrT& spItem) const;
    bool FindLineItem(std::uint32_t ulUniqueId, int& nIndex) const;
    // The first node of the road job's line in the section; null when it has none.
    static GMP::RefCountPtrC<KRT::SectionNodeC> FindFirstNode(const CrossSectionC& oSection, std::uint32_t ulLineId);

    // The cross sections at the chainage; true when the selected one has nodes.
    bool IntersectLayer();
    // False (and the chainage kept) when the step leaves the chainage line.
    bool StepForward();
    bool StepBackward();
    void UpdateLineList();
    void BuildLineList(std::vector<ListItemPtrT>& vecList, bool bWithHeight) const;
    // The selected line stays while it is listed; else the centreline, the first line or none.
    void SelectDefaultLine();
    void SelectLine(const std::vector<ListItemPtrT>& vecList, bool bSelectNode, std::uint32_t& ulLineId) const;

private:
    bool MoveChainage(double dStep);
    void ComputeSection(RoadLayerC& oLayer, size_t nIndex, const GMP::LineC& oNormal);

    KRT::LayerCollectionT* m_pLayerCollection = nullptr;
    std::unique_ptr<ViewDataSectionsT> m_pCrossSectionCollection;
    KRT::ChainageC m_oChainage;
    KRT::ValueC m_oChainageStep;
    std::uint32_t m_ulSelectedLineId = 0;
    std::vector<ListItemPtrT> m_vecLineItems;
    bool m_bHorizontal = false;
    bool m_bShowLinesPage = true;
    int m_iSelectedLayerIndex = 0;
};
} // namespace CV
