#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
class SelectElementModelC;

// The page controller of the alignment page of the element selection: it owns the page's one
// dialog and is a page of the tabbed element selection.
class SelectElementAlignTableControllerC : public GUI::ControllerC
{
public:
    explicit SelectElementAlignTableControllerC(SelectElementModelC* poModel);
    ~SelectElementAlignTableControllerC() override;

    // A page of a tabbed screen, whatever else is asked.
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
};
} // namespace CV
