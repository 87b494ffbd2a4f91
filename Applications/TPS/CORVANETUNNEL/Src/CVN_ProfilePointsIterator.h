#pragma once
#include "GUI/ListIteratorC.h"

namespace CVN
{
// The points of the selected profile as the points table walks them: the current row is
// the profile's selected point, keyed by its point id.
class ProfilePointsIteratorC : public GUI::ListIteratorC
{
public:
    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override;
    bool IsAtLast() const override;
    bool SearchName(const StringC& strText, bool bNearest) override;
    const StringC& GetElementStr() const override;
    unsigned short GetItemCount() const override;
    ListIteratorC* Clone() const override { return new ProfilePointsIteratorC(); }
    bool HasItems() const override { return true; }
    // The selected point, marked removed in the job.
    bool DeleteSelected() override;
    bool IsEmpty() const override { return GetItemCount() == 0; }

private:
    mutable StringC m_strElement;
};
} // namespace CVN
