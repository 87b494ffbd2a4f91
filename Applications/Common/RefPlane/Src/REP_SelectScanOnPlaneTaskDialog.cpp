/*
 * Supplies just the three text tokens; the choices and their evaluation come from
 * SelectOnPlaneTaskDialogC.
 */
#include "REP_SelectScanOnPlaneTaskDialog.h"

namespace REP
{
namespace
{
constexpr unsigned long TOK_Title = 126;
constexpr unsigned long TOK_Task = 128;
constexpr unsigned long TOK_End = 129;
} // namespace

SelectScanOnPlaneTaskDialogC::SelectScanOnPlaneTaskDialogC()
    : SelectOnPlaneTaskDialogC(TOK_Title, TOK_Task, TOK_End)
{
}
} // namespace REP
