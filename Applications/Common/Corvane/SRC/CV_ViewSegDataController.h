#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The segment view of the road data, started from the view-data controller; its pages
// come with the segment data views.
class ViewSegDataControllerC : public GUI::ControllerC
{
};
} // namespace CV
