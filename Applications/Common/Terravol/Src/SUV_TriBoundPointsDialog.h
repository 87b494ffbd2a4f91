#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace SUV
{
class PointListCtrlC;

// The table of the boundary points in boundary order.
class TriBoundPointsDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    TriBoundPointsDialogC(GUI::ModelC* poModel, PointListCtrlC* poList);

    bool SetModel(GUI::ModelC* poModel) override;
};
} // namespace SUV
