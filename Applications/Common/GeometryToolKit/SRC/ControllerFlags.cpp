/*
 * Tests one bit and ignores the rest: 3 passes, 5 fails.
 */
#include "ControllerFlags.h"

bool TestControllerFlags(unsigned long ulFlags)
{
    return (ulFlags & 2UL) != 0;
}
