#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace GUIEx
{
class RoadJobComboBoxC;
class RoadJobComboModelC;

// The line on which the importer's road or rail job is chosen. Its owner sets the job
// type, device, new-job defaults and job to stand on in the model, then asks for the
// list (RefreshJobList); the management opens on ENTER.
class RoadJobComboLineC : public GUI::ComboLineCtrlC
{
public:
    explicit RoadJobComboLineC(long lId = 0);

    RoadJobComboModelC* GetComboModel() const;
    RoadJobComboBoxC* GetRoadJobComboBox() const;
    // The jobs of the model's type and device read again, the model's job chosen when it
    // is there.
    void RefreshJobList();
    // 1 while a job is needed and none is chosen, 2 without the box, else 0.
    int CheckInput() const;
};
} // namespace GUIEx
