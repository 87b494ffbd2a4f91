#pragma once
#include "GUI/ModelC.h"

namespace CV
{
// The object wizard model (model 3): the one holder of the road design loaded from the
// jobs and of the task being worked on.
class ObjectWizardModelC : public GUI::ModelC
{
public:
    ObjectWizardModelC() = default;
    ~ObjectWizardModelC() override = default;

    // Resets the task data by mode (0 and 1 also drop the loaded design, 2 only the
    // shift settings).
    void Reset(int nMode);
    // Load the layers of the road job and the DTMs of the DTM job when they are not
    // loaded yet; true when there are some afterwards.
    bool GetLayerFromDb();
    bool GetDTMFromDb();
};
} // namespace CV
