#include "CV_SelectElementModel.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadSetoutMethod.h"
#include "CV_RoadStringline.h"
#include "GMP/LineC.h"
#include "GUI/BusyScopeC.h"
#include "KRT/Compute3DResultC.h"
#include "UTL/Report.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace CV
{
namespace
{
constexpr double NO_CORRIDOR = 10000.0;
constexpr double NORMAL_LENGTH = 1000.0;
// List kinds: bit 0 the layer's lines rather than the nodes of the cross section, bit 1
// only lines in the layer surface. Kind 1 (all lines, no nearest-line search) is only
// reached for a type that has no list.
constexpr int KIND_FromLayerLines = 1;
constexpr int KIND_InLayerSurface = 2;
constexpr int KIND_AllStringlines = KIND_FromLayerLines;
constexpr int KIND_LayerLines = KIND_FromLayerLines | KIND_InLayerSurface;
constexpr int KIND_SectionEdges = 6;
constexpr int LINE_ROLE_COUNT = 9;

ObjectWizardModelC* ActiveObjWizModel()
{
    return ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}

RoadLayerC* SelectedRoadLayer(const ObjectWizardModelC& oObjWizModel, GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    oObjWizModel.GetSelectedLayer(spLayer);
    return dynamic_cast<RoadLayerC*>(spLayer.Get());
}

// The methods that stake a line's plan position only do not need heights of edge lines.
bool IsPlanOnlyMethod(long lMethodId)
{
    switch (lMethodId)
    {
    case 1:
    case 501:
    case 4:
    case 504:
    case 8:
    case 509:
        return true;
    default:
        return false;
    }
}

std::vector<int> CollectionTypesOf(long lMethodId)
{
    switch (lMethodId)
    {
    case 1:
    case 501:
    case 7:
    case 508:
        return {SELTYPE_Stringline, SELTYPE_2ndLine};
    case 2:
    case 502:
        return {SELTYPE_Slope, SELTYPE_XSlope};
    case 3:
    case 503:
        return {SELTYPE_XSlope, SELTYPE_2ndLine};
    case 4:
    case 504:
        return {SELTYPE_Stringline, SELTYPE_XSlope};
    case 5:
    case 505:
        return {SELTYPE_Crown, SELTYPE_2ndLine};
    case 8:
    case 509:
        return {SELTYPE_Stringline};
    default:
        return {};
    }
}

ListItemPtrT MakeNodeItem(const CrossSectionNodeC& oNode, int nItemId)
{
    ListItemPtrT spItem(new ListItemC());
    spItem->SetItemId(static_cast<short>(nItemId));
    spItem->SetUniqueId(oNode.GetStringlineId());
    spItem->SetSource(oNode.GetSource());
    spItem->SetName(StringC::FromUtf8(oNode.GetName()));
    spItem->SetOffset(oNode.GetOffset());
    return spItem;
}

ListItemPtrT MakeStringlineItem(const KRT::StringlineC& oStringline, int nItemId, ElementIdentityC::SourceE eSource)
{
    ListItemPtrT spItem(new ListItemC());
    spItem->SetItemId(static_cast<short>(nItemId));
    spItem->SetUniqueId(oStringline.GetUniqueId());
    spItem->SetSource(eSource);
    spItem->SetName(oStringline.GetName());
    return spItem;
}

// The node at an index when it can be listed: on its line in plan, a cross-section node of
// the road application and inside the working corridor (its edge included).
const CrossSectionNodeC* ListableNode(const KRT::SectionC& oSection, size_t nIndex, bool bWithHeight, double dCorridor,
                                      GMP::RefCountPtrC<KRT::SectionNodeC>& spNode)
{
    if (!oSection.GetNode(nIndex, spNode) || !spNode || IsLineUndefined(spNode, bWithHeight))
    {
        return nullptr;
    }
    const auto* poNode = dynamic_cast<const CrossSectionNodeC*>(spNode.Get());
    if (poNode == nullptr || std::fabs(poNode->GetOffset().GetDbl()) > dCorridor)
    {
        return nullptr;
    }
    return poNode;
}

GMP::RefCountPtrC<CrossSectionC> SectionAt(CrossSectionCollectionT& oSections, size_t nIndex, bool& bNew)
{
    GMP::RefCountPtrC<CrossSectionC> spSection;
    bNew = !oSections.GetItem(nIndex, spSection) || !spSection;
    if (bNew)
    {
        spSection = new CrossSectionC();
    }
    return spSection;
}

} // namespace

bool ComputeNormalLine(const RoadLayerC& oLayer, const KRT::ChainageC& oChainage, GMP::LineC& oNormal)
{
    const GMP::RefCountPtrC<KRT::StringlineC> spChainageLine = oLayer.GetCentreline();
    GMP::RefCountPtrC<KRT::Compute3DResultC> spPoint;
    if (!spChainageLine || !RoadSetoutMethodI::ComputeNormalAtChainage(*spChainageLine, oChainage, spPoint, oNormal))
    {
        return false;
    }
    if (oLayer.GetCentrelineIdentity().GetUniqueId() == oLayer.GetCentrelineId())
    {
        return true;
    }
    GMP::RefCountPtrC<KRT::StringlineC> spDesign;
    oLayer.GetCentrelineStringline(spDesign);
    auto* poDesign = dynamic_cast<RoadStringlineC*>(spDesign.Get());
    if (poDesign == nullptr)
    {
        return true;
    }
    GMP::RefCountPtrC<CrossSectionNodeC> spCrossing;
    poDesign->GetStationInfo(oNormal, spCrossing, true);
    GMP::RefCountPtrC<KRT::Compute3DResultC> spDesignPoint;
    if (!spCrossing || spCrossing->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None ||
        !poDesign->ComputePoint(spCrossing->GetDistance(), 0.0, 0.0, spDesignPoint) || !spDesignPoint)
    {
        return true;
    }
    const GMP::Point3DC& oBase = spDesignPoint->GetBasePt();
    const KRT::ValueC oDirection = spCrossing->GetDirection();
    if (oBase.IsEmpty() || !oDirection.IsValid())
    {
        return true;
    }
    GMP::LineC oMoved;
    if (oMoved.Create(oBase, oDirection.GetDbl() - 0.5 * std::numbers::pi, NORMAL_LENGTH) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLine.Create(oBasePt, oTangentDirHz.GetDbl() - (0.5 * CVT::CVT_PI), 1000.0)");
        return true;
    }
    oNormal = oMoved;
    return true;
}
void ApplyRefHingeLineRule(ObjectWizardModelC& oObjWizModel, double dLeftOffset, double dRightOffset)
{
    const double dLeft = std::fabs(dLeftOffset);
    const double dRight = std::fabs(dRightOffset);
    if (dLeft < dRight || (dLeft == dRight && dLeftOffset > 0.0))
    {
        oObjWizModel.SetRefHingeLine(ObjectWizardModelC::RHL_Left);
    }
    else if (dLeft > dRight || dLeftOffset < 0.0)
    {
        oObjWizModel.SetRefHingeLine(ObjectWizardModelC::RHL_Right);
    }
}

// ---- Candidate lists -----------------------------------------------------------------

bool ListItemCollectionC::IsEdgeType() const
{
    return m_nSelectionType == SELTYPE_Slope || m_nSelectionType == SELTYPE_XSlope || m_nSelectionType == SELTYPE_Crown;
}

int ListItemCollectionC::GetListKind() const
{
    switch (m_nSelectionType)
    {
    case SELTYPE_Stringline:
    case SELTYPE_2ndLine:
        return KIND_LayerLines;
    case SELTYPE_Slope:
    case SELTYPE_XSlope:
    case SELTYPE_Crown:
        return KIND_SectionEdges;
    default:
        UTL_ASSERT_TEXT("false");
        return KIND_AllStringlines;
    }
}

bool ListItemCollectionC::GetListItem(unsigned unIndex, ListItemPtrT& spItem) const
{
    spItem.Release();
    if (unIndex >= m_vecItems.size())
    {
        return false;
    }
    spItem = m_vecItems[unIndex];
    return true;
}

bool ListItemCollectionC::GetIndexForUniqueIdentity(const ElementIdentityC& oIdentity, int& nIndex) const
{
    for (size_t i = 0; i < m_vecItems.size(); ++i)
    {
        if (m_vecItems[i]->GetIdentity() == oIdentity)
        {
            nIndex = static_cast<int>(i);
            return true;
        }
    }
    nIndex = -1;
    return false;
}

bool ListItemCollectionC::GetIndexForListId(short nItemId, int& nIndex) const
{
    for (size_t i = 0; i < m_vecItems.size(); ++i)
    {
        if (m_vecItems[i]->GetItemId() == nItemId)
        {
            nIndex = static_cast<int>(i);
            return true;
        }
    }
    nIndex = -1;
    return false;
}

// ---- The model -----------------------------------------------------------------------

SelectElementModelC::SelectElementModelC()
{
    for (const int nType : CollectionTypesOf(ConfigContainerC::Instance()->GetActiveSetoutMethodId()))
    {
        m_oCollections.emplace_back(new ListItemCollectionC(nType));
    }
}

SelectElementModelC::~SelectElementModelC() = default;

int SelectElementModelC::GetSelectionType(long lSetoutMethodId)
{
    switch (lSetoutMethodId)
    {
    case 1:
    case 501:
    case 7:
    case 508:
    case 4:
    case 504:
    case 8:
    case 509:
        return SELTYPE_Stringline;
    case 2:
    case 502:
        return SELTYPE_Slope;
    case 3:
    case 503:
        return SELTYPE_XSlope;
    case 5:
    case 505:
        return SELTYPE_Crown;
    case 6:
    case 506:
    case 507:
        return SELTYPE_None;
    default:
        UTL_ASSERT_TEXT("false");
        return SELTYPE_None;
    }
}

bool SelectElementModelC::SetActiveSelectionType(int nType)
{
    if (!HasSelectionType(nType))
    {
        return false;
    }
    m_nActiveSelectionType = nType;
    return true;
}

bool SelectElementModelC::HasSelectionType(int nType) const
{
    ListItemCollectionPtrT spEntry;
    FindSelectionEntry(spEntry, nType);
    return static_cast<bool>(spEntry);
}

void SelectElementModelC::FindSelectionEntry(ListItemCollectionPtrT& spEntry, int nType) const
{
    spEntry.Release();
    for (const ListItemCollectionPtrT& spCollection : m_oCollections)
    {
        if (spCollection->GetSelectionType() == nType)
        {
            spEntry = spCollection;
            return;
        }
    }
}

void SelectElementModelC::GetSelectionEntryAt(ListItemCollectionPtrT& spEntry, size_t nPosition) const
{
    spEntry.Release();
    if (nPosition < m_oCollections.size())
    {
        spEntry = m_oCollections[nPosition];
    }
}

void SelectElementModelC::GetSelectionEntryForMethod(ListItemCollectionPtrT& spEntry, long lSetoutMethodId) const
{
    FindSelectionEntry(spEntry, GetSelectionType(lSetoutMethodId));
}

KRT::ChainageC SelectElementModelC::GetDefinedChainage() const
{
    if (m_bLocalCopy)
    {
        return m_oDefinedChainage;
    }
    const ObjectWizardModelC* poObjWizModel = ActiveObjWizModel();
    return poObjWizModel == nullptr ? KRT::ChainageC() : poObjWizModel->GetDefinedChainage();
}

void SelectElementModelC::SetDefinedChainage(const KRT::ChainageC& oChainage)
{
    if (m_bLocalCopy)
    {
        m_oDefinedChainage = oChainage;
    }
    else if (ObjectWizardModelC* poObjWizModel = ActiveObjWizModel())
    {
        poObjWizModel->SetDefinedChainage(oChainage);
    }
}

ElementIdentityC* SelectElementModelC::LocalLine(int nLineRole)
{
    switch (nLineRole)
    {
    case ObjectWizardModelC::LINE_Mid:
        return &m_oIdMid;
    case ObjectWizardModelC::LINE_2nd:
        return &m_oIdMid2nd;
    case ObjectWizardModelC::LINE_LftSlope:
        return &m_oIdLftSlope;
    case ObjectWizardModelC::LINE_RgtSlope:
        return &m_oIdRgtSlope;
    case ObjectWizardModelC::LINE_LftXSlope:
        return &m_oIdLftXSlope;
    case ObjectWizardModelC::LINE_RgtXSlope:
        return &m_oIdRgtXSlope;
    case ObjectWizardModelC::LINE_LftCrown:
        return &m_oIdLftCrown;
    case ObjectWizardModelC::LINE_MidCrown:
        return &m_oIdMidCrown;
    case ObjectWizardModelC::LINE_RgtCrown:
        return &m_oIdRgtCrown;
    default:
        return nullptr;
    }
}

void SelectElementModelC::GetSelectedLineId(ElementIdentityC& oIdentity, int nLineRole) const
{
    oIdentity.Reset();
    if (m_bLocalCopy)
    {
        const ElementIdentityC* poLocal = const_cast<SelectElementModelC*>(this)->LocalLine(nLineRole);
        if (poLocal == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        oIdentity = *poLocal;
        return;
    }
    const ObjectWizardModelC* poObjWizModel = ActiveObjWizModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poObjWizModel");
        return;
    }
    oIdentity = poObjWizModel->GetSelectedLineId(nLineRole);
}

bool SelectElementModelC::SetSelectedLine(const ElementIdentityC& oIdentity, int nLineRole)
{
    if (m_bLocalCopy)
    {
        ElementIdentityC* poLocal = LocalLine(nLineRole);
        if (poLocal == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        *poLocal = oIdentity;
        return true;
    }
    ObjectWizardModelC* poObjWizModel = ActiveObjWizModel();
    if (poObjWizModel == nullptr)
    {
        // Nothing was stored, so the caller must not take the line as chosen.
        UTL_ASSERT_TEXT("0 != poObjWizModel");
        return false;
    }
    return poObjWizModel->SetSelectedLine(oIdentity, nLineRole);
}

void SelectElementModelC::GetReferenceLineId(ElementIdentityC& oIdentity, int nSelectionType) const
{
    switch (nSelectionType)
    {
    case SELTYPE_Stringline:
        GetSelectedLineId(oIdentity, ObjectWizardModelC::LINE_Mid);
        return;
    case SELTYPE_Slope:
        GetSelectedLineId(oIdentity, ObjectWizardModelC::LINE_LftSlope);
        return;
    case SELTYPE_XSlope:
        GetSelectedLineId(oIdentity, ObjectWizardModelC::LINE_LftXSlope);
        return;
    case SELTYPE_Crown:
        GetSelectedLineId(oIdentity, ObjectWizardModelC::LINE_MidCrown);
        return;
    case SELTYPE_2ndLine:
        GetSelectedLineId(oIdentity, ObjectWizardModelC::LINE_2nd);
        return;
    default:
        UTL_ASSERT_TEXT("false");
        oIdentity.Reset();
        return;
    }
}

void SelectElementModelC::SetUseLocalCopy(bool bUse)
{
    m_bLocalCopy = bUse;
    const ObjectWizardModelC* poObjWizModel = ActiveObjWizModel();
    if (!bUse || poObjWizModel == nullptr)
    {
        return;
    }
    m_oDefinedChainage = poObjWizModel->GetDefinedChainage();
    for (int nRole = 0; nRole < LINE_ROLE_COUNT; ++nRole)
    {
        *LocalLine(nRole) = poObjWizModel->GetSelectedLineId(nRole);
    }
}

void SelectElementModelC::StoreSelection()
{
    ObjectWizardModelC* poObjWizModel = ActiveObjWizModel();
    if (poObjWizModel == nullptr)
    {
        return;
    }
    poObjWizModel->SetDefinedChainage(m_oDefinedChainage);
    ListItemCollectionPtrT spSlopes;
    FindSelectionEntry(spSlopes, SELTYPE_Slope);
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if (spSlopes && (lMethodId == 2 || lMethodId == 502) &&
        (!(poObjWizModel->GetSelectedLineId(ObjectWizardModelC::LINE_LftSlope) == m_oIdLftSlope) ||
         !(poObjWizModel->GetSelectedLineId(ObjectWizardModelC::LINE_RgtSlope) == m_oIdRgtSlope)))
    {
        int nLeft = -1;
        int nRight = -1;
        ListItemPtrT spLeft;
        ListItemPtrT spRight;
        if (spSlopes->GetIndexForUniqueIdentity(m_oIdLftSlope, nLeft) &&
            spSlopes->GetIndexForUniqueIdentity(m_oIdRgtSlope, nRight) &&
            spSlopes->GetListItem(static_cast<unsigned>(nLeft), spLeft) &&
            spSlopes->GetListItem(static_cast<unsigned>(nRight), spRight))
        {
            ApplyRefHingeLineRule(*poObjWizModel, spLeft->GetOffset().GetDbl(), spRight->GetOffset().GetDbl());
        }
    }
    static const char* const s_apszRefused[LINE_ROLE_COUNT] = {
        "poObjWizModel->SetSelectedLine(m_oIdMid, ObjectWizardModelC::LINE_Mid)",
        "poObjWizModel->SetSelectedLine(m_oIdMid2nd, ObjectWizardModelC::LINE_2nd)",
        "poObjWizModel->SetSelectedLine(m_oIdLftSlope, ObjectWizardModelC::LINE_LftSlope)",
        "poObjWizModel->SetSelectedLine(m_oIdRgtSlope, ObjectWizardModelC::LINE_RgtSlope)",
        "poObjWizModel->SetSelectedLine(m_oIdLftXSlope, ObjectWizardModelC::LINE_LftXSlope)",
        "poObjWizModel->SetSelectedLine(m_oIdRgtXSlope, ObjectWizardModelC::LINE_RgtXSlope)",
        "poObjWizModel->SetSelectedLine(m_oIdLftCrown, ObjectWizardModelC::LINE_LftCrown)",
        "poObjWizModel->SetSelectedLine(m_oIdMidCrown, ObjectWizardModelC::LINE_MidCrown)",
        "poObjWizModel->SetSelectedLine(m_oIdRgtCrown, ObjectWizardModelC::LINE_RgtCrown)"};
    for (int nRole = 0; nRole < LINE_ROLE_COUNT; ++nRole)
    {
        if (!poObjWizModel->SetSelectedLine(*LocalLine(nRole), nRole))
        {
            UTL_ASSERT_TEXT(s_apszRefused[nRole]);
        }
    }
}

// ---- Building the lists --------------------------------------------------------------

void SelectElementModelC::CreateListItems(int nType)
{
    ListItemCollectionPtrT spCollection;
    FindSelectionEntry(spCollection, nType);
    if (!spCollection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    spCollection->RemoveAllItems();
    const int nKind = spCollection->GetListKind();
    if (ActiveObjWizModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oCorridor = GetWorkingCorridor();
    const double dCorridor = oCorridor.IsValid() ? oCorridor.GetDbl() : NO_CORRIDOR;
    if ((nKind & KIND_FromLayerLines) != 0)
    {
        CreateStringlineItems(*spCollection, nKind, dCorridor);
    }
    else
    {
        CreateEdgeItems(*spCollection, nKind, dCorridor);
    }
}

void SelectElementModelC::CreateStringlineItems(ListItemCollectionC& oCollection, int nKind, double dCorridor)
{
    const ObjectWizardModelC& oObjWizModel = *ActiveObjWizModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const RoadLayerC* poLayer = SelectedRoadLayer(oObjWizModel, spLayer);
    if (poLayer == nullptr)
    {
        return;
    }
    const bool bSurfaceOnly = (nKind & KIND_InLayerSurface) != 0;
    const std::uint32_t ulCentrelineId = poLayer->GetCentrelineId();
    int nNextId = 0;
    if (GetDefinedChainage().IsValid() && oCollection.GetSelectionType() != SELTYPE_2ndLine && nKind != KIND_AllStringlines)
    {
        GMP::RefCountPtrC<CrossSectionC> spSection;
        oObjWizModel.GetSelectedCrossSection(spSection);
        if (!spSection)
        {
            return;
        }
        const size_t nCount = spSection->GetNodeCount();
        for (size_t i = 0; i < nCount; ++i)
        {
            GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
            const CrossSectionNodeC* poNode = ListableNode(*spSection, i, false, dCorridor, spNode);
            if (poNode == nullptr ||
                (bSurfaceOnly && !poNode->IsInLayerSurface() && poNode->GetStringlineId() != ulCentrelineId &&
                 poNode->GetSource() != ElementIdentityC::SD_DataJob))
            {
                continue;
            }
            ListItemPtrT spItem = MakeNodeItem(*poNode, static_cast<int>(i));
            if (!IsLineUndefined(spNode, true))
            {
                spItem->SetHeight(poNode->GetHeight());
            }
            oCollection.AddItem(spItem);
        }
        nNextId = static_cast<int>(nCount);
    }
    else
    {
        const size_t nCount = poLayer->GetStringlineCount();
        for (size_t i = 0; i < nCount; ++i)
        {
            const GMP::RefCountPtrC<KRT::StringlineC> spStringline = poLayer->GetStringline(i);
            if (!spStringline ||
                (bSurfaceOnly && !spStringline->IsInLayerSurface() && spStringline->GetUniqueId() != ulCentrelineId))
            {
                continue;
            }
            oCollection.AddItem(MakeStringlineItem(*spStringline, static_cast<int>(i), ElementIdentityC::SD_RoadJob));
        }
        nNextId = static_cast<int>(nCount);
    }
    for (size_t i = 0; i < poLayer->GetStringlineAdditionalCount(); ++i)
    {
        const GMP::RefCountPtrC<RoadStringlineC> spAdditional = poLayer->GetStringlineAdditional(i);
        if (spAdditional)
        {
            oCollection.AddItem(MakeStringlineItem(*spAdditional, nNextId++, ElementIdentityC::SD_DataJob));
        }
    }
}

void SelectElementModelC::CreateEdgeItems(ListItemCollectionC& oCollection, int nKind, double dCorridor)
{
    GMP::RefCountPtrC<CrossSectionC> spSection;
    ActiveObjWizModel()->GetSelectedCrossSection(spSection);
    if (!spSection)
    {
        return;
    }
    const bool bWithHeight = !IsPlanOnlyMethod(ConfigContainerC::Instance()->GetActiveSetoutMethodId());
    const bool bSurfaceOnly = (nKind & KIND_InLayerSurface) != 0;
    for (size_t i = 0; i < spSection->GetNodeCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        const CrossSectionNodeC* poNode = ListableNode(*spSection, i, bWithHeight, dCorridor, spNode);
        if (poNode == nullptr ||
            (bSurfaceOnly && !poNode->IsInLayerSurface() && poNode->GetSource() != ElementIdentityC::SD_DataJob))
        {
            continue;
        }
        ListItemPtrT spItem = MakeNodeItem(*poNode, static_cast<int>(i));
        spItem->SetHeight(poNode->GetHeight());
        oCollection.AddItem(spItem);
    }
}

// ---- The default choice --------------------------------------------------------------

bool SelectElementModelC::SetDefaultSelection(int nType)
{
    ListItemCollectionPtrT spCollection;
    FindSelectionEntry(spCollection, nType);
    if (!spCollection)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const ObjectWizardModelC* poObjWizModel = ActiveObjWizModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poObjWizModel == nullptr || (poObjWizModel->GetSelectedLayer(spLayer), !spLayer))
    {
        return false;
    }
    const ListItemCollectionC& oCollection = *spCollection;
    const bool bCrown = oCollection.IsCrownType();
    const bool bEdge = oCollection.IsEdgeType();
    const int nCount = static_cast<int>(oCollection.GetItemCount());
    // A crown needs a line on either side of its middle, an edge one to the right of its left.
    const auto fnUsable = [&](int i) { return !(bCrown && i == 0) && !(bEdge && i + 1 == nCount); };
    ElementIdentityC oReference;
    GetReferenceLineId(oReference, nType);
    int nIndex = -1;
    if (oCollection.GetIndexForUniqueIdentity(oReference, nIndex) && fnUsable(nIndex))
    {
        return StoreDefault(oCollection, nIndex);
    }
    const ElementIdentityC oCentreline(spLayer->GetCentrelineId(), ElementIdentityC::SD_RoadJob);
    if (oCollection.GetIndexForUniqueIdentity(oCentreline, nIndex) && fnUsable(nIndex))
    {
        return StoreDefault(oCollection, nIndex);
    }
    if (oCollection.GetListKind() == KIND_AllStringlines)
    {
        return StoreDefault(oCollection, 0);
    }
    // The line nearest to the centreline; of equally near lines the first.
    const int nStart = bCrown ? 1 : 0;
    const int nEnd = bEdge && nCount > 0 ? nCount - 1 : nCount;
    double dBest = std::numeric_limits<double>::max();
    nIndex = -1;
    for (int i = nStart; i < nEnd; ++i)
    {
        ListItemPtrT spItem;
        oCollection.GetListItem(static_cast<unsigned>(i), spItem);
        const KRT::ValueC oDistance = spItem->GetOffset().Abs();
        if (oDistance.IsValid() && dBest > oDistance.GetDbl())
        {
            dBest = oDistance.GetDbl();
            nIndex = i;
        }
    }
    return StoreDefault(oCollection, nIndex < 0 ? 0 : nIndex);
}

bool SelectElementModelC::StoreDefault(const ListItemCollectionC& oCollection, int nIndex)
{
    ListItemPtrT spFirst;
    ListItemPtrT spSecond;
    ListItemPtrT spThird;
    const auto fnItem = [&](int i, ListItemPtrT& spItem) {
        return i >= 0 && oCollection.GetListItem(static_cast<unsigned>(i), spItem);
    };
    switch (oCollection.GetSelectionType())
    {
    case SELTYPE_Stringline: {
        const bool bFound = fnItem(nIndex, spFirst);
        SetSelectedLine(bFound ? spFirst->GetIdentity() : ElementIdentityC(), ObjectWizardModelC::LINE_Mid);
        return bFound;
    }
    case SELTYPE_Slope:
        return StoreSlopeDefault(oCollection, nIndex);
    case SELTYPE_XSlope: {
        const bool bFound = fnItem(nIndex, spFirst) && fnItem(nIndex + 1, spSecond);
        SetSelectedLine(bFound ? spFirst->GetIdentity() : ElementIdentityC(), ObjectWizardModelC::LINE_LftXSlope);
        SetSelectedLine(bFound ? spSecond->GetIdentity() : ElementIdentityC(), ObjectWizardModelC::LINE_RgtXSlope);
        return bFound;
    }
    case SELTYPE_Crown: {
        const bool bFound = fnItem(nIndex - 1, spFirst) && fnItem(nIndex, spSecond) && fnItem(nIndex + 1, spThird);
        SetSelectedLine(bFound ? spFirst->GetIdentity() : ElementIdentityC(), ObjectWizardModelC::LINE_LftCrown);
        SetSelectedLine(bFound ? spSecond->GetIdentity() : ElementIdentityC(), ObjectWizardModelC::LINE_MidCrown);
        SetSelectedLine(bFound ? spThird->GetIdentity() : ElementIdentityC(), ObjectWizardModelC::LINE_RgtCrown);
        return bFound;
    }
    case SELTYPE_2ndLine:
        if (!fnItem(nIndex, spFirst))
        {
            return false;
        }
        SetSelectedLine(spFirst->GetIdentity(), ObjectWizardModelC::LINE_2nd);
        return true;
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
}

bool SelectElementModelC::StoreSlopeDefault(const ListItemCollectionC& oCollection, int nIndex)
{
    ListItemPtrT spLeft;
    ListItemPtrT spRight;
    if (nIndex < 0 || !oCollection.GetListItem(static_cast<unsigned>(nIndex), spLeft) ||
        !oCollection.GetListItem(static_cast<unsigned>(nIndex + 1), spRight))
    {
        SetSelectedLine(ElementIdentityC(), ObjectWizardModelC::LINE_LftSlope);
        SetSelectedLine(ElementIdentityC(), ObjectWizardModelC::LINE_RgtSlope);
        return false;
    }
    ElementIdentityC oCurrentLeft;
    ElementIdentityC oCurrentRight;
    GetSelectedLineId(oCurrentLeft, ObjectWizardModelC::LINE_LftSlope);
    GetSelectedLineId(oCurrentRight, ObjectWizardModelC::LINE_RgtSlope);
    // Sources are not compared: a line keeps its place whichever job it was read from.
    if (oCurrentLeft.GetUniqueId() != spLeft->GetUniqueId() || oCurrentRight.GetUniqueId() != spRight->GetUniqueId())
    {
        SetSelectedLine(spLeft->GetIdentity(), ObjectWizardModelC::LINE_LftSlope);
        SetSelectedLine(spRight->GetIdentity(), ObjectWizardModelC::LINE_RgtSlope);
        ObjectWizardModelC* poObjWizModel = ActiveObjWizModel();
        if (!m_bLocalCopy && poObjWizModel != nullptr)
        {
            ApplyRefHingeLineRule(*poObjWizModel, spLeft->GetOffset().GetDbl(), spRight->GetOffset().GetDbl());
        }
    }
    return true;
}

// ---- Update at the defined chainage --------------------------------------------------

bool SelectElementModelC::ComputeCrossSections(ObjectWizardModelC& oObjWizModel, bool bResetStringlines, bool bAllLayers)
{
    CrossSectionCollectionT& oSections = *oObjWizModel.GetCrossSectionCollection();
    GMP::RefCountPtrC<KRT::LayerC> spSelected;
    RoadLayerC* poSelected = SelectedRoadLayer(oObjWizModel, spSelected);
    if (poSelected == nullptr)
    {
        oSections.Clear();
        return false;
    }
    const KRT::ChainageC oChainage = GetDefinedChainage();
    if (!oChainage.IsValid())
    {
        oSections.Clear();
        return true;
    }
    GMP::LineC oNormal;
    if (!ComputeNormalLine(*poSelected, oChainage, oNormal))
    {
        return true;
    }
    const auto fnCompute = [&](RoadLayerC& oLayer, size_t nIndex) {
        if (bResetStringlines)
        {
            oLayer.ResetStringlines();
        }
        bool bNew = false;
        const GMP::RefCountPtrC<CrossSectionC> spSection = SectionAt(oSections, nIndex, bNew);
        oLayer.ComputeCrossSection(oNormal, oChainage, *spSection);
        if (bNew)
        {
            oSections.AddItem(spSection);
        }
    };
    if (bAllLayers)
    {
        for (size_t i = 0; i < oObjWizModel.GetLayerCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oObjWizModel.GetLayer(spLayer, i);
            if (auto* poLayer = dynamic_cast<RoadLayerC*>(spLayer.Get()))
            {
                fnCompute(*poLayer, i);
            }
        }
        return true;
    }
    if (oSections.GetItemCount() > 1)
    {
        oSections.Clear();
    }
    fnCompute(*poSelected, 0);
    return true;
}

void SelectElementModelC::UpdateSelection(bool bResetStringlines, bool bSelectDefaults)
{
    GUI::BusyScopeC oBusy(1);
    const RoadConfigModelC* poRoadConfigModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    ObjectWizardModelC* poObjWizModel = ActiveObjWizModel();
    if (poRoadConfigModel == nullptr || poObjWizModel == nullptr || poObjWizModel->GetCrossSectionCollection() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!ComputeCrossSections(*poObjWizModel, bResetStringlines, poRoadConfigModel->GetAllLayers()))
    {
        return;
    }
    for (const ListItemCollectionPtrT& spCollection : m_oCollections)
    {
        CreateListItems(spCollection->GetSelectionType());
        if (bSelectDefaults)
        {
            SetDefaultSelection(spCollection->GetSelectionType());
        }
    }
}
} // namespace CV
