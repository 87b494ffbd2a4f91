#pragma once
#include "GUI/ListIteratorC.h"
#include "GUI/ModelHandlerC.h"

namespace SOA
{
class SetsModelC;

// The rows of every list of sets or targets: the result view, the measured summary and
// the computed points. It keeps no place of its own but moves the sets model's current
// set (views 0 and 2) or current target (the other views), so that a chosen row is the
// element the keys act on. The row's key is its set or target number.
class ResultListIteratorC : public GUI::ListIteratorC, public GUI::ModelHandlerC
{
public:
    explicit ResultListIteratorC(SetsModelC* poSetsModel);

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override;
    bool IsAtLast() const override;
    // bNearest: the typed text is the beginning of the set number or point id.
    bool SearchName(const StringC& strText, bool bNearest) override;
    bool SearchDateTime(const StringC& strKey, bool bFlag) override;
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    unsigned short GetItemCount() const override;
    bool IsEmpty() const override;

    // The prefix search and the exact one of the result lists.
    bool Search(const StringC& strText, bool bPrefix);

private:
    SetsModelC* Model() const;
    // The list the view walks: LIST_Set or LIST_Target; false for a view out of range.
    bool ListKind(int& eList) const;

    mutable StringC m_strElement;
    mutable StringC m_strKey;
};
} // namespace SOA
