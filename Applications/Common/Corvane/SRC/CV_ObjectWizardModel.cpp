#include "CV_ObjectWizardModel.h"

namespace CV
{
void ObjectWizardModelC::Reset(int nMode)
{
    // No task data and no design are held until the road loader fills the model.
}

bool ObjectWizardModelC::GetLayerFromDb()
{
    // Without a road loader there are no layers.
    return false;
}

bool ObjectWizardModelC::GetDTMFromDb()
{
    return false;
}
} // namespace CV
