/*
 * Puts a job combo box into a dialog line and returns it by a checked cast, which gives null for
 * any other control.
 */
#include "ABL/JobComboLineC.h"

#include "ABL/JobComboBoxC.h"

namespace ABL
{
JobComboLineC::JobComboLineC(long lId, JobComboBoxC* poBox) : GUI::ComboLineCtrlC(IC_ComboBoxDyn, lId)
{
    SetInputCtrl(poBox, IC_ComboBoxDyn);
}

JobComboBoxC* JobComboLineC::GetJobBox() const { return dynamic_cast<JobComboBoxC*>(GetComboBoxInputCtrl()); }
} // namespace ABL
