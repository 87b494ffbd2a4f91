/*
 * Holds the choice of the remeasure page as a single short item.
 */
#include "SOA_RemeasureModelC.h"

#include "SOA_RemeasureDialogC.h"
#include "UTL/Report.h"

namespace SOA
{
RemeasureModelC::RemeasureModelC()
{
    if (!AddItem(ID_REMEASURE_METHOD, GUI::GModelC::VT_Short))
    {
        UTL_ASSERT_TEXT("AddItem(ID_REMEASURE_METHOD, GUI::GModelC::VT_Short)");
    }
    // Starts with a valid ChoiceE value, so F1 works without a prior selection.
    if (!SetItemVal(ID_REMEASURE_METHOD, static_cast<short>(RemeasureDialogC::CI_MeasureMoreSets)))
    {
        UTL_ASSERT_TEXT("SetItemVal(ID_REMEASURE_METHOD, static_cast<short>(RemeasureDialogC::CI_MeasureMoreSets))");
    }
}
} // namespace SOA
