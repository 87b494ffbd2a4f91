#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace SUV
{
class PointListCtrlC;

// The table of every point of the surface. Points the last check left out because their
// job points are gone are counted on its message line.
class TriSurfPointsDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    TriSurfPointsDialogC(GUI::ModelC* poModel, PointListCtrlC* poList);

    bool SetModel(GUI::ModelC* poModel) override;
    void UpdateCtrls() override;
};
} // namespace SUV
