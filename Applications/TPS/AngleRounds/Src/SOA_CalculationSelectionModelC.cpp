/*
 * Holds the choice of the calculation selection as a single short item.
 */
#include "SOA_CalculationSelectionModelC.h"

#include "SOA_CalculationSelectionDialogC.h"
#include "UTL/Report.h"

namespace SOA
{
CalculationSelectionModelC::CalculationSelectionModelC()
{
    if (!AddItem(ID_CALCULATION_SELECTION_METHOD, GUI::GModelC::VT_Short))
    {
        UTL_ASSERT_TEXT("AddItem(ID_CALCULATION_SELECTION_METHOD, GUI::GModelC::VT_Short)");
    }
    // The item has to exist before it can take a value. Starting with DS_MeasureMoreSets matches
    // the button that the dialog selects in its constructor.
    if (!SetItemVal(ID_CALCULATION_SELECTION_METHOD, static_cast<short>(CalculationSelectionDialogC::DS_MeasureMoreSets)))
    {
        UTL_ASSERT_TEXT("SetItemVal(ID_CALCULATION_SELECTION_METHOD, "
                        "static_cast<short>(CalculationSelectionDialogC::DS_MeasureMoreSets))");
    }
}
} // namespace SOA
