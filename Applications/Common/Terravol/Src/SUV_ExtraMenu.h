#pragma once
#include "GUI/MenuDialogC.h"

namespace SUV
{
// The boundary page's menu of operations on the whole boundary; choosing an item closes
// it, and its owner reads the chosen item.
class ExtraMenuC : public GUI::MenuDialogC
{
public:
    enum ItemE : long
    {
        EM_AddPoints = 1,
        EM_RemoveBoundary = 2,
        EM_SortByTime = 3,
        EM_SortByNearest = 4,
        EM_ConvexHull = 5
    };

    ExtraMenuC();

    void OnItemChosen(long lValue) override;
    virtual void BuildMenu();

    long GetChosenItem() const { return m_lChosen; }

private:
    long m_lChosen = NO_ENTRY;
};
} // namespace SUV
