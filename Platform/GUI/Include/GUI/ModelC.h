#pragma once
#include "Common/StringC.h"
#include "OBS/SubjectC.h"
#include "UTL/RefCounterC.h"

#include <utility>
#include <variant>
#include <vector>

namespace GUI
{
// The item model that controllers, dialogs and controls share. Items are typed values
// addressed by id; each item may be empty. A change is announced on the model's subject
// with the item id as event id (ITEM_All for all items), so that every control bound to
// the model refreshes itself. Models are reference counted: a model handler holds one
// reference, and the last release deletes the model.
class ModelC : public virtual UTL::RefCounterC
{
public:
    enum ValueTypeE
    {
        VT_Short = 0,
        VT_Long = 1,
        VT_Real = 2,
        VT_Boolean = 3,
        VT_String = 4
    };
    // Announced when every item may have changed.
    static constexpr long ITEM_All = 5001;

    ModelC() = default;
    // A copy takes the items and their values; the observers stay with the original.
    ModelC(const ModelC& oOther) : UTL::RefCounterC(oOther), m_items(oOther.m_items), m_slots(oOther.m_slots), m_bModified(oOther.m_bModified) {}
    ModelC& operator=(const ModelC& oOther)
    {
        m_items = oOther.m_items;
        m_slots = oOther.m_slots;
        m_bModified = oOther.m_bModified;
        return *this;
    }
    ~ModelC() override = default;

    // Declares an item of a type, empty; false when the id is already declared.
    bool DeclareItem(long lId, ValueTypeE eType);
    bool HasItem(long lId) const;

    // False when the item is not declared, has another type, or is empty.
    bool GetItemVal(long lId, short& nValue) const;
    bool GetItemVal(long lId, long& lValue) const;
    bool GetItemVal(long lId, double& dValue) const;
    bool GetItemVal(long lId, bool& bValue) const;
    bool GetItemVal(long lId, StringC& strValue) const;

    // False when the item is not declared or has another type; otherwise the value is
    // stored, the model is marked modified and the change is announced.
    bool SetItemVal(long lId, short nValue);
    bool SetItemVal(long lId, long lValue);
    bool SetItemVal(long lId, double dValue);
    bool SetItemVal(long lId, bool bValue);
    bool SetItemVal(long lId, const StringC& strValue);

    bool IsItemEmpty(long lId) const;
    bool SetItemEmpty(long lId);

    void SetModified(bool bModified) { m_bModified = bModified; }
    bool IsModified() const { return m_bModified; }

    OBS::SubjectC& GetSubject() { return m_oSubject; }
    // Announces a changed item (or ITEM_All) to the bound controls.
    void NotifyChange(long lItemId);

private:
    using ValueT = std::variant<std::monostate, short, long, double, bool, StringC>;
    struct ItemS
    {
        ValueTypeE eType;
        ValueT value;
    };

    // Null when the id is not declared.
    const ItemS* Find(long lId) const;
    ItemS* Find(long lId) { return const_cast<ItemS*>(std::as_const(*this).Find(lId)); }
    template <typename T> bool Get(long lId, ValueTypeE eType, T& value) const;
    // The value is assigned in place: a text keeps its storage from one value to the next.
    template <typename T> bool Set(long lId, ValueTypeE eType, const T& value);
    void Changed(long lId);

    // The slot of an id in m_slots, or the empty slot where it would go.
    size_t SlotOf(long lId) const;
    void Rehash();

    // The items in the order declared with their ids, and a table of their places by id
    // (open addressing, a power of two long, SIZE_MAX marking an empty slot): a measured
    // position writes a score of items, each looked up by id, which a walk of a tree's nodes
    // would make a good part of its time.
    struct EntryS
    {
        long lId;
        ItemS oItem;
    };
    std::vector<EntryS> m_items;
    std::vector<size_t> m_slots;
    OBS::SubjectC m_oSubject;
    bool m_bModified = false;
};
} // namespace GUI
