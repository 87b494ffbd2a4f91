#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
class ViewDataModelC;

// The page of the view-data screen with the values of one line (its dialog 1).
class ViewDataLineInfoControllerC : public GUI::ControllerC
{
public:
    explicit ViewDataLineInfoControllerC(ViewDataModelC* poModel);
    ~ViewDataLineInfoControllerC() override;
    // A page: its keys and screen are the tabbed controller's.
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == GUI::ControllerC::CF_Page; }
};
} // namespace CV
