#pragma once
#include "CV_ElementIdentity.h"
#include "Common/StringC.h"
#include "GMP/RefCountC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ModelC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

namespace GMP
{
class LineC;
}

#include <vector>

namespace CV
{
class ObjectWizardModelC;
class RoadLayerC;

// The kind of choice a set-out method needs; the values are stored and exchanged.
enum SelectionTypeE : int
{
    SELTYPE_None = 0,
    SELTYPE_Stringline = 1,
    SELTYPE_Slope = 2,
    SELTYPE_XSlope = 3,
    SELTYPE_Crown = 4,
    SELTYPE_2ndLine = 5
};

// One candidate line of a selection list. The item id is what lists and combo boxes
// show: a node or stringline index, so ids have gaps where lines were left out.
class ListItemC : public virtual GMP::RefCountC, public ElementIdentityC
{
public:
    ListItemC() = default;
    ~ListItemC() override = default;
    ListItemC(const ListItemC&) = delete;
    ListItemC& operator=(const ListItemC&) = delete;

    void SetItemId(short nItemId) { m_nItemId = nItemId; }
    short GetItemId() const { return m_nItemId; }
    void SetOffset(const KRT::ValueC& oOffset) { m_oOffset = oOffset; }
    const KRT::ValueC& GetOffset() const { return m_oOffset; }
    void SetHeight(const KRT::ValueC& oHeight) { m_oHeight = oHeight; }
    const KRT::ValueC& GetHeight() const { return m_oHeight; }
    void SetName(const StringC& strName) { m_strName = strName; }
    const StringC& GetName() const { return m_strName; }
    ElementIdentityC GetIdentity() const { return ElementIdentityC(GetUniqueId(), GetSource()); }

private:
    short m_nItemId = -1;
    KRT::ValueC m_oOffset;
    KRT::ValueC m_oHeight;
    StringC m_strName;
};

using ListItemPtrT = GMP::RefCountPtrC<ListItemC>;

// The candidates of one selection type, in the order they were added.
class ListItemCollectionC : public virtual GMP::RefCountC
{
public:
    explicit ListItemCollectionC(int nSelectionType) : m_nSelectionType(nSelectionType) {}
    ~ListItemCollectionC() override = default;

    int GetSelectionType() const { return m_nSelectionType; }
    bool IsCrownType() const { return m_nSelectionType == SELTYPE_Crown; }
    // The types whose lines are neighbouring lines of a cross section.
    bool IsEdgeType() const;
    // Bit 0: the layer's lines rather than the nodes of the cross section; bit 1: only
    // lines in the layer surface.
    int GetListKind() const;

    unsigned GetItemCount() const { return static_cast<unsigned>(m_vecItems.size()); }
    bool GetListItem(unsigned unIndex, ListItemPtrT& spItem) const;
    bool GetIndexForUniqueIdentity(const ElementIdentityC& oIdentity, int& nIndex) const;
    bool GetIndexForListId(short nItemId, int& nIndex) const;

    void AddItem(const ListItemPtrT& spItem) { m_vecItems.push_back(spItem); }
    void RemoveAllItems() { m_vecItems.clear(); }

private:
    int m_nSelectionType;
    std::vector<ListItemPtrT> m_vecItems;
};

using ListItemCollectionPtrT = GMP::RefCountPtrC<ListItemCollectionC>;

// Makes the slope line nearer the centreline the task's reference hinge line; at equal
// distance the sign of the left line's offset decides, and two lines on the centreline
// leave the choice as it was.
void ApplyRefHingeLineRule(ObjectWizardModelC& oObjWizModel, double dLeftOffset, double dRightOffset);
// The normal of the layer's chainage line at the chainage, moved onto the design
// centreline when chainages are counted along another line; false when there is none.
bool ComputeNormalLine(const RoadLayerC& oLayer, const KRT::ChainageC& oChainage, GMP::LineC& oNormal);

// The choice of the lines a road set-out method works on, while a task is defined and
// measured: one candidate list per selection type of the active method, rebuilt from the
// selected layer at the defined chainage, a default choice, and the chosen lines written
// into the task's line roles either at once or through a local copy that a selection
// controller commits or drops. It sends no notifications: its users refresh after calls.
class SelectElementModelC : public GUI::ModelC, public virtual UTL::RefCounterC
{
public:
    // The collections of the method active now; they never change afterwards.
    SelectElementModelC();
    ~SelectElementModelC() override;
    SelectElementModelC(const SelectElementModelC&) = delete;
    SelectElementModelC& operator=(const SelectElementModelC&) = delete;

    // The type a set-out method itself selects.
    static int GetSelectionType(long lSetoutMethodId);

    int GetActiveSelectionType() const { return m_nActiveSelectionType; }
    // Only a type that has a collection.
    bool SetActiveSelectionType(int nType);
    bool HasSelectionType(int nType) const;
    void FindSelectionEntry(ListItemCollectionPtrT& spEntry, int nType) const;
    void GetSelectionEntryAt(ListItemCollectionPtrT& spEntry, size_t nPosition) const;
    void GetSelectionEntryForMethod(ListItemCollectionPtrT& spEntry, long lSetoutMethodId) const;
    size_t GetSelectionEntryCount() const { return m_oCollections.size(); }

    KRT::ChainageC GetDefinedChainage() const;
    void SetDefinedChainage(const KRT::ChainageC& oChainage);
    void GetSelectedLineId(ElementIdentityC& oIdentity, int nLineRole) const;
    bool SetSelectedLine(const ElementIdentityC& oIdentity, int nLineRole);
    void GetReferenceLineId(ElementIdentityC& oIdentity, int nSelectionType) const;

    // Switching on copies the task's chainage and lines; switching off keeps the copy
    // unread.
    void SetUseLocalCopy(bool bUse);
    bool IsUsingLocalCopy() const { return m_bLocalCopy; }
    // Publishes the local copy into the task.
    void StoreSelection();

    void CreateListItems(int nType);
    bool SetDefaultSelection(int nType);
    // Recomputes the cross sections at the defined chainage and rebuilds every list.
    void UpdateSelection(bool bResetStringlines, bool bSelectDefaults);

    // While set, the define dialog keeps the stored height of the reference line.
    void SetControllerRefresh(bool bRefresh) { m_bControllerRefresh = bRefresh; }
    bool IsControllerRefresh() const { return m_bControllerRefresh; }

private:
    ElementIdentityC* LocalLine(int nLineRole);
    void CreateStringlineItems(ListItemCollectionC& oCollection, int nKind, double dCorridor);
    void CreateEdgeItems(ListItemCollectionC& oCollection, int nKind, double dCorridor);
    // Writes the lines of the type from the item at the index.
    bool StoreDefault(const ListItemCollectionC& oCollection, int nIndex);
    bool StoreSlopeDefault(const ListItemCollectionC& oCollection, int nIndex);
    bool ComputeCrossSections(ObjectWizardModelC& oObjWizModel, bool bResetStringlines, bool bAllLayers);

    KRT::ChainageC m_oDefinedChainage;
    ElementIdentityC m_oIdMid;
    ElementIdentityC m_oIdMid2nd;
    ElementIdentityC m_oIdLftSlope;
    ElementIdentityC m_oIdRgtSlope;
    ElementIdentityC m_oIdLftXSlope;
    ElementIdentityC m_oIdRgtXSlope;
    ElementIdentityC m_oIdLftCrown;
    ElementIdentityC m_oIdMidCrown;
    ElementIdentityC m_oIdRgtCrown;
    bool m_bLocalCopy = false;
    std::vector<ListItemCollectionPtrT> m_oCollections;
    bool m_bControllerRefresh = false;
    int m_nActiveSelectionType = SELTYPE_None;
};
} // namespace CV
