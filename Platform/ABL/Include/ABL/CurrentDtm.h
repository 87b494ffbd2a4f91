#pragma once

namespace ABL
{
// The terrain model the surveyor chose in the DTM job, by its unique id; 0 while none is.
// The framework's maps draw it when they show terrain models.
unsigned long GetCurrentDtmObjectId();
void SetCurrentDtmObjectId(unsigned long ulUniqueId);
} // namespace ABL
