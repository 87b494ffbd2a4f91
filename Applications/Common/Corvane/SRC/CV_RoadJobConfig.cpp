/*
 * Builds the line for choosing a road job with a nothrow new, so callers must test for null.
 */
#include "CV_RoadJobConfig.h"

#include "CV_JobComboLine.h"
#include "ODM/DbApplicationC.h"

#include <new>

namespace CV
{
namespace
{
constexpr unsigned short TOK_RoadJob = 269;
} // namespace

GUI::ComboLineCtrlC* RoadJobConfigC::CreateJobComboLine()
{
    return new (std::nothrow) JobComboLineC(ODM::DbApplicationC::AT_Corvane, TOK_RoadJob);
}
} // namespace CV
