#pragma once

namespace TBL
{
// The instrument lets go of the prism it is locked on; true once it no longer holds it.
bool LockOut();
} // namespace TBL
