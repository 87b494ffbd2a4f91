#include "DXF_PooledLine.h"
#include "CNV_BlockPool.h"

namespace DXF
{
namespace
{
// Never destroyed: a line held by an object of static duration may be freed after the pool
// would have been.
CNV::BlockPoolC& LinePool()
{
    static CNV::BlockPoolC* const pPool = new CNV::BlockPoolC(sizeof(PooledLineC));
    return *pPool;
}
} // namespace

// The class is final: every object asked for here is one of its own size.
void* PooledLineC::operator new(std::size_t)
{
    return LinePool().Allocate();
}

void PooledLineC::operator delete(void* pLine)
{
    LinePool().Free(pLine);
}
} // namespace DXF
