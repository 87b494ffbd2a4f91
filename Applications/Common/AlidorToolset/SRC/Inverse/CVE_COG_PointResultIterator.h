#pragma once
#include "GUI/ListIteratorC.h"
#include "GUI/ModelHandlerC.h"

namespace CVE_COG
{
class LastInverseModelC;

// Walks the stored inverses of the list model; the one that a list builds reads them from
// the job, its clones walk the same rows. The row's From point is its text, its record its
// key.
class PointResultIteratorC : public GUI::ListIteratorC, public GUI::ModelHandlerC
{
public:
    explicit PointResultIteratorC(LastInverseModelC* poModel);

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override;
    bool IsAtLast() const override;
    // Exactly: the first row of that From point. Partially: the smallest From point not
    // below the key, else the first row.
    bool SearchName(const StringC& strKey, bool bPartial) override;
    bool SearchDateTime(const StringC& strKey, bool bFlag) override;
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    unsigned short GetItemCount() const override;
    GUI::ListIteratorC* Clone() const override;
    bool DeleteSelected() override;
    bool IsEmpty() const override;

private:
    struct CloneTag
    {
    };
    PointResultIteratorC(LastInverseModelC* poModel, CloneTag);
    LastInverseModelC* List() const;

    StringC m_strEmpty;
    mutable StringC m_strKey;
};
} // namespace CVE_COG
