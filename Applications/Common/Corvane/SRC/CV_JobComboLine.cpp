/*
 * Puts a JobComboBoxC into a combo line and attaches it to the line's subject, so that the line's
 * events reach the box; both constructors share this and differ only in the label.
 */
#include "CV_JobComboLine.h"

#include "CV_JobComboBox.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
JobComboLineC::JobComboLineC(long lJobApplType, const StringC& strLabel) : ComboLineCtrlC(IC_ComboBoxDyn)
{
    InstallJobComboBox(lJobApplType);
    SetLabel(strLabel);
}

JobComboLineC::JobComboLineC(long lJobApplType, unsigned short unLabelTok) : ComboLineCtrlC(IC_ComboBoxDyn)
{
    InstallJobComboBox(lJobApplType);
    SetLabel(ODM::DbApplicationC::AT_Corvane, unLabelTok);
}

JobComboLineC::~JobComboLineC() = default;

void JobComboLineC::InstallJobComboBox(long lJobApplType)
{
    auto* poJobComboBox = new JobComboBoxC();
    poJobComboBox->SetJobApplType(lJobApplType);
    // Until the line accepts the box it belongs to this method, so a refused box is deleted and
    // not attached.
    if (!UTL_VERIFY(SetInputCtrl(poJobComboBox, GUI::ComboLineCtrlC::IC_ComboBoxDyn)))
    {
        delete poJobComboBox;
        return;
    }
    // The list key of the line opens the box's job management.
    GetSubject().Attach(poJobComboBox);
}

JobComboBoxC* JobComboLineC::GetJobComboBox() const
{
    return dynamic_cast<JobComboBoxC*>(GetComboBoxInputCtrl());
}
} // namespace CV
