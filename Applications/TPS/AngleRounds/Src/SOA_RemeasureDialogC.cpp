/*
 * Presents the four ways to go on after a series with incomplete sets.
 */
#include "SOA_RemeasureDialogC.h"

#include "GUI/TextCtrlC.h"
#include "SOA_Defs.h"

namespace SOA
{
namespace
{
constexpr long HELP_Remeasure = 411;
constexpr unsigned long TXT_Title = 186;
constexpr unsigned long TXT_Incomplete = 187;
} // namespace

// One text is needed for each value of ChoiceE, here four.
RemeasureDialogC::RemeasureDialogC() : ChoiceDialogC(HELP_Remeasure, {188, 189, 190, 191})
{
    SetTitle(StringC(APPL_TYPE, TXT_Title));
    GetInfoLine()->SetText(StringC(APPL_TYPE, TXT_Incomplete));
}
} // namespace SOA
