/*
 * Builds the line for choosing a rail job and sets its box to suit the running application.
 */
#include "CVL_RailJobConfig.h"

#include "CV_ConfigContainer.h"
#include "CV_JobComboLine.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "ODM/DbApplicationC.h"

#include <new>

namespace CVL
{
namespace
{
constexpr unsigned short TOK_RailJob = 659;
} // namespace

GUI::ComboLineCtrlC* RailJobConfig::CreateJobComboLine()
{
    auto* poLine = new (std::nothrow) CV::JobComboLineC(ODM::DbApplicationC::AT_Rail, TOK_RailJob);
    // A failed allocation goes back to the caller as null, and a line without a box is returned
    // unswitched.
    if (poLine != nullptr && poLine->GetComboBoxInputCtrl() != nullptr)
    {
        poLine->GetComboBoxInputCtrl()->SetSwitch(!CV::ConfigContainerC::Instance()->IsCheckSetoutActive());
    }
    return poLine;
}
} // namespace CVL
