#pragma once
#include "GTK_GapRecord.h"
#include "GTK_ReferenceGeometry.h"

#include "GMP/Polyline2DC.h"
#include "GMP/TransformC.h"
#include "GMP/TranslationC.h"

#include <vector>

namespace GTK
{
// A reference that stores its elements: a plan alignment or, built with the vertical flag,
// a profile whose x is the distance from the reference's start and whose y is the height.
// It owns one count of each element.
class GtkReference2DC : public GtkReferenceGeometryC
{
public:
    GtkReference2DC(int nReferenceType, bool bVerticalAlignment);
    ~GtkReference2DC() override;

    int GetReferenceType() const override { return m_nReferenceType; }
    GMP::Point3DC GetStartPoint() const override;
    GMP::Point3DC GetEndPoint() const override;
    double GetLength() const override;
    std::uint32_t GetSegmentCount() const override { return static_cast<std::uint32_t>(m_vecSegments.size()); }
    GMP::SegmentC* GetSegmentAtChainage(double dChainage, std::uint32_t& nIndex,
                                        double& dSegmentStartChainage) const override;
    GMP::SegmentC* GetSegment(std::uint32_t nIndex) const override;
    ResultT ComputePointAtChainage(double dChainage, double dOffset, GMP::Point3DC& oPoint) override;
    ResultT ProjectPoint(const GMP::Point3DC& oPoint, GMP::Point3DC& oFoot, double& dChainage, double& dOffset,
                         double dOffsetLimit) override;
    ResultT CompareWithCurve(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob) override;
    ResultT ExportToCurve(GMP::PolycurveC* poCurve) const override;
    ResultT ExportReversed(GMP::PolycurveC* poCurve) const override;
    ResultT ShiftParallel(double dOffset) override;
    GMP::RefCountPtrC<GMP::SpatialReferenceC>& GetSpatialReference(
        GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference) const override;
    void BuildExtensions() override;
    virtual ResultT Move(const GMP::TranslationC& oTranslation, std::uint32_t nFirst);
    // Turns the elements from nFirst on about the start of element nFirst; a positive angle
    // (an azimuth difference) turns clockwise.
    virtual ResultT Rotate(double dAngle, std::uint32_t nFirst);
    virtual ResultT ReservedTransform();
    virtual ResultT Transform(const GMP::TransformC& oTransform, std::uint32_t nFirst);
    virtual bool IsEmpty() const { return m_vecSegments.empty(); }
    virtual void Clear();
    virtual std::uint32_t GetSkippedCount() const { return m_nSkippedSegments; }
    // Refused (RES_FAIL) for a null element and for a reference that holds MAX_SEGMENTS.
    virtual ResultT AppendSegment(const GMP::SegmentC* poSegment);
    virtual ResultT InsertSegment(const GMP::SegmentC* poSegment, std::uint32_t nIndex, bool bShiftFollowing);
    virtual ResultT RemoveSegment(std::uint32_t nIndex, bool bShiftFollowing);
    virtual ResultT ReplaceSegment(std::uint32_t nIndex, const GMP::SegmentC* poSegment, bool bShiftFollowing);
    virtual bool GetSegmentRadius(const GMP::SegmentC* poSegment, double& dRadius, bool& bClockwise,
                                  bool bAtEnd) const;
    virtual void FillPolyline(GMP::Polyline2DC* poPolyline) const;

    bool IsVerticalAlignment() const { return m_bVerticalAlignment; }
    // The azimuth at the start or end of an element.
    double GetSegmentDirection(const GMP::SegmentC* poSegment, bool bAtStart) const;
    void FindPositionGap(double dTolerance, GtkGapRecordC& oRecord, std::uint32_t nFirst) const;
    void FindClosureGap(double dTolerance, GtkGapRecordC& oRecord) const;
    ResultT CopyFrom(const GtkReference2DC* poSource, bool bCopyType);
    ResultT LoadFromCurve(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob, bool bVertical);
    ResultT LoadFromCurveSegments(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob);
    bool HasOnlyLinesAndArcs() const;
    GMP::SegmentC* CloneSegment(const GMP::SegmentC* poSegment) const;
    GMP::SegmentC* DeriveSegmentFromJob(const GMP::SegmentC* poSegment);
    ResultT FitSegmentStart(std::uint32_t nIndex, const GMP::Point3DC& oStart, double dStartDirection);
    ResultT TryMove(const GMP::TranslationC& oTranslation, std::uint32_t nFirst) const;
    ResultT TryRotate(double dAngle, std::uint32_t nFirst) const;
    ResultT CheckOffsetOnArc(double dOffset);
    // The alignment editor's checks and edits. The first joint from nFirst whose direction
    // jumps by more than the tolerance; the record names the element after it.
    void FindTangentBreak(double dTolerance, GtkGapRecordC& oRecord, std::uint32_t nFirst) const;
    // The first element starts at the point in its old start direction and keeps its end.
    ResultT MoveStartTo(const GMP::Point3DC& oStart);
    bool ContainsBlossSegment() const;
    ResultT JoinOffsetElements(const GMP::SegmentC* poBefore, const GMP::SegmentC* poAfter, DesignPointC* poPoint,
                               double dOffset) const;

protected:
    // Empties the curve and adds every element to it.
    void FillCurve(GMP::PolycurveC& oCurve) const;

    std::vector<GMP::SegmentC*> m_vecSegments;
    int m_nReferenceType;
    bool m_bVerticalAlignment;
    std::uint32_t m_nSkippedSegments = 0;

public:
    // The most elements a reference holds; appending or inserting more is refused.
    static constexpr std::uint32_t MAX_SEGMENTS = 65000;

private:

    ResultT LoadCurve(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob, bool bVertical, bool bFromSegments);
    // The kind of an element met inside a line or arc (0x2000, 0x4000; 1 otherwise).
    static std::uint32_t InsideKind(const GMP::SegmentC* poSegment);
    // The kind of the joint from element i to element i+1.
    std::uint32_t JointKind(const GMP::SegmentC* poBefore, const GMP::SegmentC* poAfter) const;
    void NoteAppended(const GMP::SegmentC* poSegment);
    bool IsMovable(const GMP::SegmentC* poSegment) const;
    // Moves or turns everything after an index so that it continues from a point in a direction.
    ResultT ShiftFollowing(std::uint32_t nIndex, const GMP::Point3DC& oTarget, double dTargetDirection);
    ResultT BuildShiftedElement(const GMP::SegmentC* poElement, DesignPointC& oFrom, DesignPointC& oTo, double dOffset,
                                GtkReference2DC& oWork) const;
    ResultT CompareElement(const GMP::SegmentC* poStored, const GMP::SegmentC* poOwn) const;
    ResultT ReplaceInPlace(GMP::SegmentC* poOld, const GMP::SegmentC* poNew);
    // Empties the curve and gives it the reference's spatial reference.
    ResultT PrepareExport(GMP::PolycurveC* poCurve) const;
};
} // namespace GTK
