#pragma once
#include "Common/StringC.h"
#include "OBS/SubjectC.h"
#include "UTL/RefCounterC.h"

#include <map>
#include <optional>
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
    ModelC(const ModelC& oOther)
        : UTL::RefCounterC(oOther), m_vecPlacedItems(oOther.m_vecPlacedItems), m_mapOtherItems(oOther.m_mapOtherItems),
          m_bModified(oOther.m_bModified)
    {
    }
    ModelC& operator=(const ModelC& oOther)
    {
        m_vecPlacedItems = oOther.m_vecPlacedItems;
        m_mapOtherItems = oOther.m_mapOtherItems;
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
    // The same with one look-up for a flag that may never have been set: true also for an
    // empty item (of whatever type), which leaves the value as it was.
    bool GetItemValOrKeep(long lId, bool& bValue) const;

    // False when the item is not declared or has another type; otherwise the value is
    // stored, the model is marked modified and the change is announced.
    bool SetItemVal(long lId, short nValue);
    bool SetItemVal(long lId, long lValue);
    bool SetItemVal(long lId, double dValue);
    bool SetItemVal(long lId, bool bValue);
    bool SetItemVal(long lId, const StringC& strValue);
    // A text item's value written by fnWrite(StringC&) over the text it holds, in the memory
    // that text has, as SetItemVal stores it: for a text made anew for every position.
    template <typename WriterT> bool WriteItemText(long lId, WriterT fnWrite)
    {
        StringC* poText = TextToWrite(lId);
        if (poText == nullptr)
        {
            return false;
        }
        fnWrite(*poText);
        m_bModified = true;
        NotifyChange(lId);
        return true;
    }

    bool IsItemEmpty(long lId) const;
    bool SetItemEmpty(long lId);

    void SetModified(bool bModified) { m_bModified = bModified; }
    bool IsModified() const { return m_bModified; }

    OBS::SubjectC& GetSubject() { return m_oSubject; }
    // Announces a changed item (or ITEM_All) to the bound controls.
    void NotifyChange(long lItemId) { m_oSubject.Notify(lItemId, 0); }

private:
    using ValueT = std::variant<std::monostate, short, long, double, bool, StringC>;
    struct ItemS
    {
        ValueTypeE eType;
        ValueT value;
    };

    // Ids below this are those models declare: their items sit at their id.
    static constexpr long PLACED_IDS = 1024;

    ItemS* Find(long lId);
    const ItemS* Find(long lId) const;
    template <typename T> bool Get(long lId, ValueTypeE eType, T& value) const;
    template <typename T> bool Set(long lId, ValueTypeE eType, const T& value);
    // The text of a text item, an empty one made for an empty item; null for no text item.
    StringC* TextToWrite(long lId);

    // Items are read and written for every position a survey measures: those of the small
    // ids are found by their place, without a search; an empty place holds no item.
    std::vector<std::optional<ItemS>> m_vecPlacedItems;
    std::map<long, ItemS> m_mapOtherItems;
    OBS::SubjectC m_oSubject;
    bool m_bModified = false;
};
} // namespace GUI
