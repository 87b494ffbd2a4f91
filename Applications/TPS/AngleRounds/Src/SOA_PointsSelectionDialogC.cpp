/*
 * Presents the two sources of targets, a new group or an existing one, as a choice with an
 * information line.
 */
#include "SOA_PointsSelectionDialogC.h"

#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"

namespace SOA
{
namespace
{
constexpr long HELP_PointsSelection = 408;
constexpr unsigned short SPACE_BelowInfo = 16;
} // namespace

PointsSelectionDialogC::PointsSelectionDialogC()
    : ChoiceDialogC(HELP_PointsSelection, {PointGroupTexts::TXT_NewGroup, PointGroupTexts::TXT_OldGroup},
                    SPACE_BelowInfo)
{
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_SelectionTitle));
    GetInfoLine()->SetText(StringC(APPL_TYPE, PointGroupTexts::TXT_SelectionInfo));
    // Selects the same choice that PointsSelectionModelC holds at the start, so the two should be
    // changed together.
    GetChoice(CI_NewGroup)->Select();
}
} // namespace SOA
