#include "CV_SetoutModel.h"

namespace CV
{
void SetoutModelC::ResetData(long lDataKind)
{
    // Nothing to reset until the set-out data objects are registered with the model.
}
} // namespace CV
