#pragma once
#include "GMP/LineC.h"
#include <cstddef>

namespace DXF
{
// A straight of a polyline as the model keeps it: a drawing makes one for nearly every vertex,
// and taking each from the heap on its own cost a third of reading the drawing. Its memory
// comes from a pool; all it is and does is a GMP::LineC's.
class PooledLineC final : public GMP::LineC
{
public:
    using GMP::LineC::LineC;
    static void* operator new(std::size_t nSize);
    static void operator delete(void* pLine);
};
} // namespace DXF
