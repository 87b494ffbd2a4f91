#include "GMP/Area2DC.h"

namespace GMP
{
bool Area2DC::IsClosed(double dTolerance) const
{
    return !IsEmpty() && GetFromPoint().GetDistance2D(GetToPoint()) <= dTolerance;
}
} // namespace GMP
