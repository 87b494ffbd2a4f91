#pragma once
#include "CV_SelectElementModel.h"
#include "GUI/ListIteratorC.h"
#include "GUI/ModelHandlerC.h"

#include <cstdint>

namespace CV
{
class ViewDataModelC;

// Walks the lines of the view-data model at the chainage; the row it stands on is the
// model's selected line. A row's key is the line's unique id in decimal.
class LinesListIteratorC : public GUI::ListIteratorC, public GUI::ModelHandlerC
{
public:
    explicit LinesListIteratorC(ViewDataModelC* poModel);
    ~LinesListIteratorC() override;

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_unIndex == 0; }
    bool IsAtLast() const override { return IsEmpty() || m_unIndex + 1 == GetItemCount(); }
    bool SearchName(const StringC& strText, bool bNearest) override;
    // Only an exact key: false when nearest is asked for.
    bool SearchDateTime(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    unsigned short GetItemCount() const override;
    bool IsEmpty() const override { return GetItemCount() == 0; }

    // The line the iterator stands on; false when there is none.
    bool GetCurrentItem(ListItemPtrT& spItem) const;

private:
    ViewDataModelC* Model() const;
    void Synchronise();

    std::uint16_t m_unIndex = 0;
    mutable StringC m_strName;
    mutable StringC m_strKey;
};
} // namespace CV
