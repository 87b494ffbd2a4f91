/*
 * Holds the chosen way of adding points as one short item, which the dialog writes and the
 * controller reads; it has to be added before its starting value can be set.
 */
#include "SOA_AddPointsToGroupModelC.h"

#include "SOA_AddPointsToGroupDialogC.h"
#include "UTL/Report.h"

namespace SOA
{
AddPointsToGroupModelC::AddPointsToGroupModelC()
{
    if (!AddItem(ID_POINTS_IMPORT_METHOD, GUI::GModelC::VT_Short))
    {
        UTL_ASSERT_TEXT("AddItem(ID_POINTS_IMPORT_METHOD, GUI::GModelC::VT_Short)");
    }
    if (!SetItemVal(ID_POINTS_IMPORT_METHOD, static_cast<short>(AddPointsToGroupDialogC::CI_MeasPoints)))
    {
        UTL_ASSERT_TEXT("SetItemVal(ID_POINTS_IMPORT_METHOD, static_cast<short>(AddPointsToGroupDialogC::CI_MeasPoints))");
    }
}
} // namespace SOA
