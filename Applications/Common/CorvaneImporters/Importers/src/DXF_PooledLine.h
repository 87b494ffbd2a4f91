#pragma once
#include "GMP/LineC.h"
#include <cstddef>

namespace DXF
{
// A straight of a polyline as the model keeps it. A drawing makes one for nearly every vertex:
// cut from blocks of many, they cost less to make and to free than one by one from the heap,
// and 16 bytes less each. All it is and does is a GMP::LineC's.
class PooledLineC final : public GMP::LineC
{
public:
    using GMP::LineC::LineC;
    static void* operator new(std::size_t nSize);
    static void operator delete(void* pLine);
};
} // namespace DXF
