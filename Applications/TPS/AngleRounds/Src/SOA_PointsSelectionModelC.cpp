/*
 * Holds the chosen source of the targets as a single short item.
 */
#include "SOA_PointsSelectionModelC.h"

#include "SOA_PointsSelectionDialogC.h"
#include "UTL/Report.h"

namespace SOA
{
PointsSelectionModelC::PointsSelectionModelC()
{
    // The item has to exist before it can take its value, a number from PointsSelectionDialogC's
    // ChoiceE.
    if (!AddItem(ID_POINTS_SELECTION_METHOD, GUI::GModelC::VT_Short))
    {
        UTL_ASSERT_TEXT("AddItem(ID_POINTS_SELECTION_METHOD, GUI::GModelC::VT_Short)");
    }
    if (!SetItemVal(ID_POINTS_SELECTION_METHOD, static_cast<short>(PointsSelectionDialogC::CI_NewGroup)))
    {
        UTL_ASSERT_TEXT("SetItemVal(ID_POINTS_SELECTION_METHOD, static_cast<short>(PointsSelectionDialogC::CI_NewGroup))");
    }
}
} // namespace SOA
