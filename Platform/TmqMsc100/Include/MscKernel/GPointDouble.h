/*
 * A plain aggregate position, brace-built as {x, y, z}, the origin by default.
 */
#pragma once

namespace MscKernel::Point
{
struct GPointDouble
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
} // namespace MscKernel::Point
