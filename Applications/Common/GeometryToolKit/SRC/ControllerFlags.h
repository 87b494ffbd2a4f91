#pragma once

// The controller-flags test that the reference-line controllers and the toolkit's map
// controllers share: they are pages (flag 2) wherever a tabbed controller holds them.
bool TestControllerFlags(unsigned long ulFlags);
