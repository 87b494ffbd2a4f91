#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class BaseDialogC;
class ModelC;
class ModelHandlerC;
}

namespace CV
{
// The hinge-offset page of the tabbed define controller of the manual-slope methods: a
// page controller of the hinge-offset dialog (53) on the define controller's selection
// model. Its line events reach the define controller through the dialog's subject.
class RoadDefineManualSlopeHingeOffControllerC : public GUI::ControllerC
{
public:
    // The dialog's model handler gets the selection model; the controller owns the dialog.
    RoadDefineManualSlopeHingeOffControllerC(GUI::ModelC* poSelectionModel, GUI::BaseDialogC* pDialog);
    ~RoadDefineManualSlopeHingeOffControllerC() override;

    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
};
} // namespace CV
