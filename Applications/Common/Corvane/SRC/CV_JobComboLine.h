#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace CV
{
class JobComboBoxC;

// The line with which a road-type application's own job is chosen: its input is the
// road-job combo box of the jobs of one job application type.
class JobComboLineC : public GUI::ComboLineCtrlC
{
public:
    JobComboLineC(long lJobApplType, const StringC& strLabel);
    // The label is a text of the road module (10040).
    JobComboLineC(long lJobApplType, unsigned short unLabelTok);
    ~JobComboLineC() override;

    // Null when the line refused the box.
    JobComboBoxC* GetJobComboBox() const;

private:
    void InstallJobComboBox(long lJobApplType);
};
} // namespace CV
