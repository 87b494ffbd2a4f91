#pragma once
#include "GUI/ListIteratorC.h"

namespace CVN
{
// The measured profiles as the profiles table walks them: the current row is the store's
// selected profile, so walking the table selects; keyed by the chainage text, searched also
// by the profile's number.
class ProfilesIteratorC : public GUI::ListIteratorC
{
public:
    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override;
    bool IsAtLast() const override;
    bool SearchName(const StringC& strText, bool bNearest) override;
    // By the profile's number written as "%d".
    bool SearchDateTime(const StringC& strText, bool bFlag) override;
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    unsigned short GetItemCount() const override;
    ListIteratorC* Clone() const override { return new ProfilesIteratorC(); }
    bool HasItems() const override { return true; }
    // The selected profile with its points, in the job too.
    bool DeleteSelected() override;
    bool IsEmpty() const override { return GetItemCount() == 0; }

private:
    mutable StringC m_strElement;
    mutable StringC m_strNumber;
};
} // namespace CVN
