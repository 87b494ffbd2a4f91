#pragma once
#include "GMP/Point3DC.h"
#include "GMP/RefCountC.h"
#include "KRT/Types.h"
#include "KRT/ValueC.h"
#include <cstddef>

namespace KRT
{
// Where a search on a stringline ended, per alignment: the current element, its start
// distance and length, the extension status there and the element's end points (vertical:
// x the distance, y the height). A later search starts from it.
class Polyline3DInfoI : public virtual GMP::RefCountC
{
public:
    ~Polyline3DInfoI() override = default;
    virtual size_t GetElementIndex(AlignmentE eAlignment) const = 0;
    virtual ValueC GetStartDistance(AlignmentE eAlignment) const = 0;
    virtual ValueC GetLength(AlignmentE eAlignment) const = 0;
    virtual int GetExtStatus(AlignmentE eAlignment) const = 0;
    virtual GMP::Point3DC GetStartPoint(AlignmentE eAlignment) const = 0;
    virtual GMP::Point3DC GetEndPoint(AlignmentE eAlignment) const = 0;
    virtual size_t GetPathIndex() const = 0;
    virtual bool IsFirst(AlignmentE eAlignment) const = 0;
    virtual bool IsLast(AlignmentE eAlignment) const = 0;
};
} // namespace KRT
