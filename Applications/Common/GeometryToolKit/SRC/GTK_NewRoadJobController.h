#pragma once
#include "GTK_RoadJobPageTexts.h"
#include "GUI/ControllerC.h"

namespace GTK
{
class GtkModelC;
class RoadJobModelC;
class RoadJobTabbedDialogC;

// A new road job of the toolkit model's job-list kind: F1 makes it on the chosen memory
// device with its header, SHIFT F6 quits.
class NewRoadJobControllerC : public GUI::ControllerC
{
public:
    NewRoadJobControllerC(GtkModelC* poGtkModel, const RoadJobPageTextsS& oPageTexts);

    void OnF1Pressed() override;
    void OnShiftF6Pressed() override;

    RoadJobModelC* GetJobModel() const;
    RoadJobTabbedDialogC* GetTabbedDialog() const;
};
} // namespace GTK
