#pragma once
#include "GMP/CurveC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SegmentC.h"
#include <vector>

namespace GMP
{
// A chain of elements, each starting where the one before ends (the chain does not check
// it: gaps are kept as they come). Distances run along the chain from its first element.
class PolycurveC : public CurveC
{
public:
    // Appends a copy of the element; fails for an empty element.
    ResultT AddSegment(const SegmentC& oSegment);
    // Appends the element itself, no copy: a builder hands over what it has finished.
    ResultT AddSegment(RefCountPtrC<SegmentC> spSegment);
    size_t GetSegmentCount() const { return m_vecSegments.size(); }
    // The element at an index (null past the end); it stays owned by the chain.
    SegmentC* GetSegment(size_t nIndex) const;
    ResultT GetSegment(size_t nIndex, RefCountPtrC<SegmentC>& spSegment) const;
    // The element on which a distance lies (a joint belongs to the following element), its
    // index and its start distance; null outside the chain.
    SegmentC* GetSegmentAtDistance(double dDistance, size_t& nIndex, double& dStart) const;
    double GetSegmentStart(size_t nIndex) const { return m_vecStarts[nIndex]; }
    void Clear();

    bool IsEmpty() const override { return m_vecSegments.empty(); }
    void SetEmpty() override { Clear(); }
    double GetLength() const override;
    Point3DC GetFromPoint() const override;
    Point3DC GetToPoint() const override;
    double GetFromDir() const override;
    double GetToDir() const override;
    double GetFromRadius() const override;
    double GetToRadius() const override;
    ResultT ComputePointAlongCurve(double dDistance, double dOffset, Point3DC& oPoint,
                                   ProjectionModeE eProjection = eProjAlongCurve,
                                   ExtensionModeE eExtension = eExtendNone) const override;
    // The element foot with the smallest offset; beyond the ends the extension allowed.
    ResultT ProjectPoint(const Point3DC& oPoint, Point3DC& oFoot, double& dDistance, double& dOffset,
                         ProjectionModeE eProjection = eProjAlongCurve,
                         ExtensionModeE eExtension = eExtendNone) const override;
    ResultT Reverse() override;
    // The union of its elements' boxes, so that no corner between them is missed.
    ResultT GetEnvelope(EnvelopeC& oEnvelope) const override;
    void Move(double dTx, double dTy) override;
    void Rotate(double dAngle, const Point2DC& oCentre) override;

protected:
    PolycurveC() = default;
    PolycurveC(const PolycurveC& oOther);
    PolycurveC& operator=(const PolycurveC& oOther);

private:
    void RebuildStarts();

    std::vector<RefCountPtrC<SegmentC>> m_vecSegments;
    std::vector<double> m_vecStarts;
};
} // namespace GMP
