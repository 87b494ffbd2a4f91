#pragma once

namespace ABL
{
// Whether the framework draws terrain models in its maps; one setting for every
// application, off until someone switches it on.
bool GetShowDtm();
void SetShowDtm(bool bShow);
} // namespace ABL
