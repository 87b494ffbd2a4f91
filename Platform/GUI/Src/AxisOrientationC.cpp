/*
 * Keeps one axis orientation for all callers, built on first use.
 */
#include "GUI/AxisOrientationC.h"

namespace GUI
{
AxisOrientationC& GetAxisOrientation()
{
    static AxisOrientationC s_oOrientation;
    return s_oOrientation;
}
} // namespace GUI
