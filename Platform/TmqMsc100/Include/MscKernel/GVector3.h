/*
 * A direction type distinct from GPointDouble, without implicit conversion; its default, zero, is
 * a direction BoxClean refuses.
 */
#pragma once

namespace MscKernel::Math
{
struct GVector3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
} // namespace MscKernel::Math
