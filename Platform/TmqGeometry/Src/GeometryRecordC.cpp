/*
 * Turns points, arcs and polycurves into a flat run of bytes and back. Store methods append at the
 * end, while Load methods read from m_nReadPos onward and move it, so values must be loaded in the
 * order they were stored. A polycurve is a 32-bit segment count followed by segments, each with a
 * kind byte before its data. Values are copied as they lie in memory, with no change of byte
 * order. Loading checks sizes and kinds and builds each segment through its Create method, so a
 * bad record ends in an error code.
 */
#include "GMP/GeometryRecordC.h"

#include "GMP/LineC.h"

#include <cmath>
#include <cstring>

namespace GMP
{
namespace
{
// These values are written into the records, so changing one makes stored segments unreadable.
enum SegmentKindE : unsigned char
{
    SEG_Line = 1,
    SEG_Arc = 2
};
// The smallest stored segment: its kind and two points.
constexpr std::size_t kMinSegmentBytes = 1 + 6 * sizeof(double);

// Whether LineC::Create makes a line between the points: both not empty and apart in plan.
// Finite differences are apart unless both are zero, which spares the length.
bool MakesLine(const Point3DC& oFrom, const Point3DC& oTo)
{
    // The three tests must agree with LineC::Create, or StoreLines would write a line that
    // LoadSegment later refuses.
    if (oFrom.IsEmpty() || oTo.IsEmpty())
        return false;
    const double dX = oTo.GetX() - oFrom.GetX();
    const double dY = oTo.GetY() - oFrom.GetY();
    if (std::isfinite(dX) && std::isfinite(dY))
        return dX != 0.0 || dY != 0.0;
    return std::hypot(dX, dY) > 0.0;
}

unsigned char* PutDouble(unsigned char* pAt, double dValue)
{
    std::memcpy(pAt, &dValue, sizeof dValue);
    return pAt + sizeof dValue;
}
} // namespace

// Reading starts over at the first byte, since a position kept from longer contents could lie past
// the new end.
void GeometryRecordC::SetContent(std::uint32_t ulType, std::vector<unsigned char> vecBytes)
{
    m_ulType = ulType;
    m_vecBytes = std::move(vecBytes);
    m_nReadPos = 0;
}

// Appends only and leaves the read position alone. A null pointer is accepted only with a size of
// zero.
ResultT GeometryRecordC::StoreBlock(const void* pData, std::size_t nSize)
{
    if (nSize > 0 && pData == nullptr)
        return GMP_E_INVALIDARG;
    const auto* pBytes = static_cast<const unsigned char*>(pData);
    m_vecBytes.insert(m_vecBytes.end(), pBytes, pBytes + nSize);
    return GMP_S_OK;
}

ResultT GeometryRecordC::LoadBlock(void* pData, std::size_t nSize)
{
    // The read position never passes the end, so the difference cannot wrap; adding nSize to the
    // position instead could overflow for a huge size. A refused read leaves the position unmoved.
    if (nSize > m_vecBytes.size() - m_nReadPos)
        return GMP_E_FAIL;
    if (nSize > 0)
        std::memcpy(pData, m_vecBytes.data() + m_nReadPos, nSize);
    m_nReadPos += nSize;
    return GMP_S_OK;
}

void GeometryRecordC::StorePoint(const Point3DC& oPoint)
{
    StoreDouble(oPoint.GetX());
    StoreDouble(oPoint.GetY());
    StoreDouble(oPoint.GetZ());
}

ResultT GeometryRecordC::LoadPoint(Point3DC& oPoint)
{
    // Read into locals first, so the caller's point changes only once all three values are there.
    double dX = 0.0, dY = 0.0, dZ = 0.0;
    if (LoadDouble(dX) != GMP_S_OK || LoadDouble(dY) != GMP_S_OK || LoadDouble(dZ) != GMP_S_OK)
        return GMP_E_FAIL;
    oPoint.Set(dX, dY, dZ);
    return GMP_S_OK;
}

// Both end points go in with x, y and z, the centre with x and y only. LoadArc reads the same
// order, and the two must change together.
ResultT GeometryRecordC::StoreArc(const CircularArcC& oArc)
{
    if (!oArc.Validate())
        return GMP_E_INVALIDARG;
    StorePoint(oArc.GetFromPoint());
    StorePoint(oArc.GetToPoint());
    const Point3DC oCentre = oArc.GetCenterPoint();
    StoreDouble(oCentre.GetX());
    StoreDouble(oCentre.GetY());
    StoreDouble(oArc.GetRadius());
    StoreDouble(oArc.GetLength());
    // Stored as a byte of 0 or 1; LoadArc takes any other value as a damaged record.
    const unsigned char ucClockwise = oArc.IsClockwise() ? 1 : 0;
    return StoreBlock(&ucClockwise, 1);
}

ResultT GeometryRecordC::LoadArc(CircularArcC& oArc)
{
    Point3DC oFrom, oTo;
    double dCx = 0.0, dCy = 0.0, dRadius = 0.0, dLength = 0.0;
    unsigned char ucClockwise = 0;
    if (LoadPoint(oFrom) != GMP_S_OK || LoadPoint(oTo) != GMP_S_OK || LoadDouble(dCx) != GMP_S_OK ||
        LoadDouble(dCy) != GMP_S_OK || LoadDouble(dRadius) != GMP_S_OK || LoadDouble(dLength) != GMP_S_OK ||
        LoadBlock(&ucClockwise, 1) != GMP_S_OK || ucClockwise > 1)
        return GMP_E_FAIL;
    // Radius and length are handed over as stored, not worked out again from the points.
    return oArc.CreateExact(oFrom, oTo, Point3DC(dCx, dCy), dRadius, dLength, ucClockwise == 1);
}

ResultT GeometryRecordC::StorePolycurve(const PolycurveC& oCurve)
{
    // The count goes first because LoadPolycurve needs it to know where the segments end.
    const auto ulCount = static_cast<std::uint32_t>(oCurve.GetSegmentCount());
    StoreBlock(&ulCount, sizeof ulCount);
    for (std::size_t i = 0; i < oCurve.GetSegmentCount(); ++i)
    {
        const SegmentC* pSegment = oCurve.GetSegment(i);
        if (const auto* pArc = dynamic_cast<const CircularArcC*>(pSegment))
        {
            const unsigned char ucKind = SEG_Arc;
            StoreBlock(&ucKind, 1);
            if (StoreArc(*pArc) != GMP_S_OK)
                return GMP_E_FAIL;
        }
        else if (const auto* pLine = dynamic_cast<const LineC*>(pSegment))
        {
            const unsigned char ucKind = SEG_Line;
            StoreBlock(&ucKind, 1);
            StorePoint(pLine->GetFromPoint());
            StorePoint(pLine->GetToPoint());
        }
        else
            return GMP_E_INVALIDARG;
    }
    return GMP_S_OK;
}

// Writes nLines joined lines in the layout StorePolycurve gives a polycurve of lines, without
// building segment objects. The caller must supply nLines + 1 points, as line k runs from point k
// to point k + 1: 3 lines need 4 points.
ResultT GeometryRecordC::StoreLines(const Point3DC* poPoints, std::size_t nLines)
{
    if ((nLines > 0 && poPoints == nullptr) || nLines > UINT32_MAX)
        return GMP_E_INVALIDARG;
    // All lines are checked before the first byte is added, so a refusal leaves the record
    // unchanged.
    for (std::size_t k = 0; k < nLines; ++k)
        if (!MakesLine(poPoints[k], poPoints[k + 1]))
            return GMP_E_INVALIDARG;
    const auto ulCount = static_cast<std::uint32_t>(nLines);
    StoreBlock(&ulCount, sizeof ulCount);
    const std::size_t nStart = m_vecBytes.size();
    // The room is made in one step: with 8-byte doubles a line takes 49 bytes, its kind and six
    // coordinates. The loop below fills exactly that much, so its layout and kMinSegmentBytes must
    // stay in step.
    m_vecBytes.resize(nStart + nLines * kMinSegmentBytes);
    unsigned char* pAt = m_vecBytes.data() + nStart;
    for (std::size_t k = 0; k < nLines; ++k)
    {
        *pAt++ = SEG_Line;
        for (const Point3DC* poPoint : {&poPoints[k], &poPoints[k + 1]})
        {
            pAt = PutDouble(pAt, poPoint->GetX());
            pAt = PutDouble(pAt, poPoint->GetY());
            pAt = PutDouble(pAt, poPoint->GetZ());
        }
    }
    return GMP_S_OK;
}

// Sets spSegment only on success. The read position may have moved past the kind byte or more when
// it fails.
ResultT GeometryRecordC::LoadSegment(RefCountPtrC<SegmentC>& spSegment)
{
    unsigned char ucKind = 0;
    if (LoadBlock(&ucKind, 1) != GMP_S_OK)
        return GMP_E_FAIL;
    if (ucKind == SEG_Arc)
    {
        RefCountPtrC<CircularArcC> spArc(new CircularArcC);
        if (LoadArc(*spArc) != GMP_S_OK)
            return GMP_E_FAIL;
        spSegment = spArc;
        return GMP_S_OK;
    }
    Point3DC oFrom, oTo;
    if (ucKind != SEG_Line || LoadPoint(oFrom) != GMP_S_OK || LoadPoint(oTo) != GMP_S_OK)
        return GMP_E_FAIL;
    RefCountPtrC<LineC> spLine(new LineC);
    if (spLine->Create(oFrom, oTo) != GMP_S_OK)
        return GMP_E_FAIL;
    spSegment = spLine;
    return GMP_S_OK;
}

ResultT GeometryRecordC::LoadPolycurve(PolycurveC& oCurve)
{
    std::uint32_t ulCount = 0;
    // Bounds the count by the bytes left before any segment is built: 98 bytes can hold at most
    // two segments of 49. A refusal here leaves the curve as it was.
    if (LoadBlock(&ulCount, sizeof ulCount) != GMP_S_OK ||
        ulCount > (m_vecBytes.size() - m_nReadPos) / kMinSegmentBytes)
        return GMP_E_FAIL;
    oCurve.Clear();
    for (std::uint32_t i = 0; i < ulCount; ++i)
    {
        RefCountPtrC<SegmentC> spSegment;
        if (LoadSegment(spSegment) != GMP_S_OK || oCurve.AddSegment(spSegment) != GMP_S_OK)
        {
            // A curve is never handed back half loaded: a failure at any segment empties it.
            oCurve.Clear();
            return GMP_E_FAIL;
        }
    }
    return GMP_S_OK;
}
} // namespace GMP
