#pragma once

namespace CV
{
// The extras commands that need no screen: each works on the active road configuration's
// set-out model, method and object wizard model and runs at once from the extras menu.

// A reference peg at the current position: its height and its offset from the slope's.
void PlaceReferencePeg();
// The current offset angle to the alignment becomes the defined one.
void CurrentAngleToAlign();
// The measured chainage becomes the defined one.
void EqualiseChainage();
// Drops a slope changed by hand: the method stakes the design slope again.
void ResetSlopeToDesign();
// The next position searches the road design's lines afresh.
void ReinitialiseSearch();
} // namespace CV
