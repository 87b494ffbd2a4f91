#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
class ViewDataModelC;

// The page of the view-data screen with the lines at the chainage (its dialog 2).
class ViewDataLinesControllerC : public GUI::ControllerC
{
public:
    explicit ViewDataLinesControllerC(ViewDataModelC* poModel);
    ~ViewDataLinesControllerC() override;
    // A page: its keys and screen are the tabbed controller's.
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == GUI::ControllerC::CF_Page; }
};
} // namespace CV
