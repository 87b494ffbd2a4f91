/*
 * Supplies the title, task and end texts for measuring to the plane; the base class handles the
 * choice.
 */
#include "REP_SelectMeasToPlaneTaskDialog.h"

namespace REP
{
namespace
{
constexpr unsigned long TOK_Title = 132;
constexpr unsigned long TOK_Task = 124;
constexpr unsigned long TOK_End = 125;
} // namespace

SelectMeasToPlaneTaskDialogC::SelectMeasToPlaneTaskDialogC()
    : SelectOnPlaneTaskDialogC(TOK_Title, TOK_Task, TOK_End)
{
}
} // namespace REP
