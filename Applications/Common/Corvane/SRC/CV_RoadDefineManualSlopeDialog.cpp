#include "CV_RoadDefineManualSlopeDialog.h"

#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"

#include <iterator>

namespace CV
{
namespace
{
constexpr long LINES_MANUAL_SLOPE[] = {3, 4, 5, 17, 18, 19, 20, 21};
// The individual manual slope chooses its line before the chainage along it.
constexpr long LINES_INDIVIDUAL_MANUAL_SLOPE[] = {3, 5, 4, 17, 18, 19, 20, 21};
} // namespace

long RoadDefineManualSlopeDialogC::GetCtrlLineId(unsigned short unIndex)
{
    const long lMethod = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if (lMethod == 4 || lMethod == 504)
    {
        return LineAt(LINES_MANUAL_SLOPE, std::size(LINES_MANUAL_SLOPE), unIndex);
    }
    if (lMethod != 8 && lMethod != 509)
    {
        return LINE_End;
    }
    // Without an alignment job the layer line is left out.
    return JobSelectionInfoC::Instance()->GetAlignJobDatabase() != nullptr
               ? LineAt(LINES_INDIVIDUAL_MANUAL_SLOPE, std::size(LINES_INDIVIDUAL_MANUAL_SLOPE), unIndex)
               : LineAt(LINES_INDIVIDUAL_MANUAL_SLOPE + 1, std::size(LINES_INDIVIDUAL_MANUAL_SLOPE) - 1, unIndex);
}
} // namespace CV
