#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
class SelectElementModelC;

// The page controller of the lines page of the element selection: it owns the page's one
// dialog and is a page of the tabbed element selection.
class SelectElementLineTableControllerC : public GUI::ControllerC
{
public:
    explicit SelectElementLineTableControllerC(SelectElementModelC* poModel);
    ~SelectElementLineTableControllerC() override;

    // A page of a tabbed screen, whatever else is asked.
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
};
} // namespace CV
