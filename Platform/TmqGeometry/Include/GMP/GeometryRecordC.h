#pragma once
#include "GMP/CircularArcC.h"
#include "GMP/PolycurveC.h"
#include "GMP/Result.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace GMP
{
// One record of a geometry file: a type number and the stored forms of objects and raw
// blocks, read back in the order they were stored. Every read is checked against what the
// record holds, so a damaged record fails instead of reading or allocating past its end.
class GeometryRecordC
{
public:
    GeometryRecordC() = default;
    explicit GeometryRecordC(std::uint32_t ulType) : m_ulType(ulType) {}

    std::uint32_t GetType() const { return m_ulType; }
    const std::vector<unsigned char>& GetBytes() const { return m_vecBytes; }
    void SetContent(std::uint32_t ulType, std::vector<unsigned char> vecBytes);
    // The reads start again at the first stored item.
    void Rewind() { m_nReadPos = 0; }

    ResultT StoreBlock(const void* pData, std::size_t nSize);
    ResultT StoreArc(const CircularArcC& oArc);
    // Straight lines and circular arcs; an area or a polyline stores its segments in order.
    ResultT StorePolycurve(const PolycurveC& oCurve);
    // The straight lines from each of nLines + 1 points to the next, stored as
    // StorePolycurve stores a curve of those lines, without the lines made first: for
    // curves of many thousand sides written in one go. Nothing is stored when a line could
    // not be made (an empty point, two points at one place in plan).
    ResultT StoreLines(const Point3DC* poPoints, std::size_t nLines);

    ResultT LoadBlock(void* pData, std::size_t nSize);
    ResultT LoadArc(CircularArcC& oArc);
    // The curve's segments are replaced by the stored ones.
    ResultT LoadPolycurve(PolycurveC& oCurve);

private:
    void StoreDouble(double dValue) { StoreBlock(&dValue, sizeof dValue); }
    void StorePoint(const Point3DC& oPoint);
    ResultT LoadDouble(double& dValue) { return LoadBlock(&dValue, sizeof dValue); }
    ResultT LoadPoint(Point3DC& oPoint);
    ResultT LoadSegment(RefCountPtrC<SegmentC>& spSegment);

    std::uint32_t m_ulType = 0;
    std::vector<unsigned char> m_vecBytes;
    std::size_t m_nReadPos = 0;
};
} // namespace GMP
