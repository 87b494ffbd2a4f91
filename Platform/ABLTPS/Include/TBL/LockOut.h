#pragma once

namespace TBL
{
// The instrument lets go of the prism it is locked on; true once it no longer holds it.
bool LockOut();
// The framework's lock query: the instrument takes up the lock on the prism in its view;
// false when there is none to lock onto.
bool LockIn();
// Whether a prism is in the instrument's view, so that it could lock onto it.
bool IsPrismInView();
} // namespace TBL
