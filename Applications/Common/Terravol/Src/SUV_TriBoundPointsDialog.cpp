/*
 * Shows the boundary points in a table and accepts no model other than a SurVolModelC.
 */
#include "SUV_TriBoundPointsDialog.h"

#include "SUV_Model.h"
#include "SUV_PointListCtrl.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long DIALOG_NUMBER = 474;
} // namespace

TriBoundPointsDialogC::TriBoundPointsDialogC(GUI::ModelC* poModel, PointListCtrlC* poList)
{
    SetModel(poModel);
    SetDialogNumber(DIALOG_NUMBER);
    SetTable(poList);
}

bool TriBoundPointsDialogC::SetModel(GUI::ModelC* poModel)
{
    // A null model fails the cast too, so it is refused and the model set before stays.
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}
} // namespace SUV
