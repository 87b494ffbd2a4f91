#pragma once
#include "Common/StringC.h"

namespace ODM
{
class JobInfoC;
}

namespace ABL
{
// The terrain model the surveyor chose in the DTM job, by its unique id; 0 while none is.
// The framework's maps draw it when they show terrain models.
unsigned long GetCurrentDtmObjectId();
void SetCurrentDtmObjectId(unsigned long ulUniqueId);

// The framework's job management: the job becomes the current DTM job and the terrain
// model of that name in it the layer heights are taken from; false, nothing changed, while
// DTM jobs report an error state or the job cannot be opened.
bool ActivateDtmJob(const ODM::JobInfoC* poInfo, unsigned long ulDevice, const StringC& strLayerName);
// The framework works without a DTM job (and layer) from then on.
void ClearDtmJob();
// The layer of the current DTM job; empty while none was chosen.
const StringC& GetCurrentDtmLayerName();
} // namespace ABL
