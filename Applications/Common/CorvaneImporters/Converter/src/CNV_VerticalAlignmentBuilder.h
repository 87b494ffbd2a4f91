/*
 * Takes profile points one at a time and appends lines, arcs and parabolas to a polyline it does
 * not own. Tangent points are joined pairwise, so only the last one is kept. A PVI's curve needs
 * the points on both sides of it, so PVIs wait in a queue, and End must follow the last one to
 * write what is left.
 */
#pragma once
#include "GMP/Point3DC.h"
#include "GMP/Polyline2DC.h"
#include <deque>
#include <memory>

namespace CNV
{
class AlignmentElmC;

// Builds the profile of one alignment, either from tangent points (chainage, height, grade
// and the radius of the curve that begins there) or from points of vertical intersection.
// Values come in the file's unit; grades are ratios.
class VerticalAlignmentBuilderC
{
public:
    VerticalAlignmentBuilderC(AlignmentElmC* pAlignment, int nLinearUnit);
    VerticalAlignmentBuilderC(GMP::Polyline2DC& oVerticalAlignment, int nLinearUnit);
    virtual ~VerticalAlignmentBuilderC();
    VerticalAlignmentBuilderC(const VerticalAlignmentBuilderC&) = delete;
    VerticalAlignmentBuilderC& operator=(const VerticalAlignmentBuilderC&) = delete;

    bool AddFirstTangent(double& dChainage, double& dHeight, double& dGrade, double& dRadius);
    bool AddTangent(double& dChainage, double& dHeight, double& dGrade, double& dRadius);

    bool AddPvi(double& dChainage, double& dHeight);
    bool AddPviPara(double& dChainage, double& dHeight, double& dLength);
    bool AddPviParaAsym(double& dChainage, double& dHeight, double& dLengthBefore, double& dLengthAfter);
    bool AddPviArc(double& dChainage, double& dHeight, double& dRadius);
    // A curve on the last PVI has no grade after it, so the profile runs straight to that point.
    bool End();

private:
    struct VtTangent
    {
        double Chainage = 0.0;
        double Height = 0.0;
        double Grade = 0.0;
        double Radius = 0.0;
    };
    struct Pvi
    {
        double Chainage = 0.0;
        double Height = 0.0;
        // Length of a parabola (the part before the PVI if asymmetric) or radius of an arc; zero
        // or less means no curve.
        double Parameter = 0.0;
        // Length after the PVI; above zero it selects the asymmetric parabola, unless Circular is
        // set.
        double Parameter2 = 0.0;
        bool Circular = false;
    };

    void StoreTangent(double dChainage, double dHeight, double dGrade, double dRadius);
    bool Append(const GMP::SegmentC& oSegment);
    bool AddPviEntry(double dChainage, double dHeight, const Pvi& oCurve);
    bool ProcessPvis();
    GMP::Point3DC PviPoint(size_t nIndex) const;
    bool AppendCurve(const GMP::SegmentC& oCurve);
    bool BuildParabola();
    bool BuildArc();
    bool BuildAsymParabola();
    bool AppendStraightTo(const GMP::Point3DC& oEnd);

    std::unique_ptr<VtTangent> m_pLastVt;
    // At most two stay between calls: a third builds the curve of the middle one and drops the
    // first.
    std::deque<Pvi> m_Pvis;
    GMP::Point3DC m_StartPoint;
    GMP::Polyline2DC* m_pVerticalAlignment = nullptr;
    double m_dFactorConversion = 1.0;
};
} // namespace CNV
