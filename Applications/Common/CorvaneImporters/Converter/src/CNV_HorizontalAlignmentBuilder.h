#pragma once
#include "GMP/PathC.h"
#include "GMP/Point3DC.h"
#include <memory>

namespace GMP
{
class CircularArcC;
}

namespace CNV
{
class AlignmentElmC;

// Builds the plan of one alignment from tangent points: each point carries its chainage,
// the radius of the element that begins there (positive turning clockwise) and that
// element's geometry type. Values come in the file's unit.
class HorizontalAlignmentBuilderC
{
public:
    HorizontalAlignmentBuilderC(AlignmentElmC* pAlignment, int nLinearUnit);
    virtual ~HorizontalAlignmentBuilderC();
    HorizontalAlignmentBuilderC(const HorizontalAlignmentBuilderC&) = delete;
    HorizontalAlignmentBuilderC& operator=(const HorizontalAlignmentBuilderC&) = delete;

    // Starts a new path of the alignment at the point.
    bool AddFirstTangent(int nType, GMP::Point3DC& oPoint, double& dChainage, double& dRadius, double& dParameter);
    // Builds the element from the last point to this one.
    bool AddTangent(int nType, GMP::Point3DC& oPoint, double& dChainage, double& dRadius, double& dParameter);

    static bool ComputeCircularLength(double& dLength, const GMP::Point3DC& oStart, const GMP::Point3DC& oEnd,
                                      double& dRadius);
    static bool ComputeCircularAngle(double& dAngle, const GMP::Point3DC& oStart, const GMP::Point3DC& oEnd,
                                     double& dRadius);
    static bool ComputeClothoidLength(double& dLength, double& dStartRadius, double& dEndRadius, double& dParameter);

private:
    struct HzTangent
    {
        GMP::Point3DC Point;
        double Chainage = 0.0;
        double Radius = 0.0;
        int Type = 0;
    };

    GMP::Point3DC ToMetres(const GMP::Point3DC& oPoint) const;
    void CheckLength(const GMP::SegmentC& oSegment, double dDifference) const;
    GMP::ResultT AddToPlan(const GMP::SegmentC& oSegment);
    bool AppendLine(const GMP::Point3DC& oTo, double dDifference, double dChainage);
    bool AppendArc(const GMP::Point3DC& oTo, double dDifference);
    // The arc in pieces shorter than the limit, cut along its own length.
    bool AppendSplitArc(const GMP::CircularArcC& oArc, double dLimit);
    bool AppendSpiral(const GMP::Point3DC& oTo, double dDifference, double dRadius, double dGivenRadius);
    bool AppendReverseSpiral(const GMP::Point3DC& oTo, double dDifference, double dRadius);
    static bool ComputeArcCenter(GMP::Point3DC& oCentre, const GMP::Point3DC& oStart, const GMP::Point3DC& oEnd,
                                 double dRadius, double dLength);

    std::unique_ptr<HzTangent> m_pLastHz;
    GMP::PathC* m_pPath = nullptr;
    AlignmentElmC* m_pAlignment = nullptr;
    double m_dFactorConversion = 1.0;
    double m_dLengthTolerance = 0.01;
};
} // namespace CNV
