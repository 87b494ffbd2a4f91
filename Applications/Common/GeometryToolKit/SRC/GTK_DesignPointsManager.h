#pragma once
#include "GTK_DesignPoint.h"
#include "GTK_ReferenceGeometry.h"

#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SpatialReferenceC.h"
#include "OBS/SubjectC.h"

#include <cstdint>
#include <vector>

namespace GTK
{
// Turns a reference into the points a surveyor stakes along it at one offset: key points of
// the plan (ends, joints, arc centres and mid points, the corners of the offset line at
// kinks), key points of the profile (its ends, joints, high and low points) and interval
// points in a window around the current chainage, merged in chainage order. One point is
// current; measured positions get their base point relative to its element.
class GtkDesignPointsManagerC
{
public:
    // Announced on the subject: a new current point, and a current point whose type the
    // base-point computation changed.
    static constexpr long EVT_CURRENT_POINT_SET = 5103;
    static constexpr long EVT_CURRENT_TYPE_CHANGED = 5102;

    explicit GtkDesignPointsManagerC(GtkReferenceGeometryC* poReference);
    GtkDesignPointsManagerC(GtkReferenceGeometryC* poReference, double dOffset, double dInterval,
                            std::uint32_t ulHzTypeMask, std::uint32_t ulVertTypeMask, bool bUseCurveInterval,
                            double dRadiusLimit, double dCurveInterval, bool bKeepAnglePoints);
    // A copy owns copies of the points and a subject of its own, without observers.
    GtkDesignPointsManagerC(const GtkDesignPointsManagerC& oOther);
    GtkDesignPointsManagerC& operator=(const GtkDesignPointsManagerC& oOther);
    virtual ~GtkDesignPointsManagerC();

    const DesignPointC& GetCurrentPoint() const { return m_oCurrentPoint; }
    const DesignPointC& GetBasePoint() const { return m_oBasePoint; }
    OBS::SubjectC& GetSubject() { return m_oSubject; }
    bool GetKeepAnglePoints() const { return m_bKeepAnglePoints; }
    double GetCurrentOffset() const;
    double GetCurrentPointOffset() const;
    GMP::RefCountPtrC<GMP::SpatialReferenceC>& GetSpatialReference(
        GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference) const;
    void ClearHzKeyPoints();
    void ClearVertKeyPoints();

    // Points along the reference.
    void CreateKeyPoints();
    void CreateVerticalKeyPoints();
    void CreateStepPoints(double dChainage);
    void ClearStepPoints();
    void MergeDesignPoints();
    void AddArcKeyPoints(DesignPointC oPoint, double dOffset);
    void AddVerticalExtremePoint(const GMP::SegmentC* poElement, double dStartChainage);
    void ComputeAnglePoint(const GMP::SegmentC* poPrevious, const GMP::SegmentC* poNext, DesignPointC* poAnglePoint,
                           double dChainage, double dOffset);

    // Navigation.
    void GoToChainage(double dChainage, bool bRebuild);
    void GoToChainage(double dChainage);
    const DesignPointC* GetNextPoint(bool bMove);
    const DesignPointC* GetPreviousPoint(bool bMove);
    const DesignPointC* GetFirstPoint(bool bMove);
    const DesignPointC* GetLastPoint(bool bMove);
    void SetIntervals(double dInterval, bool bUseCurveInterval, double dRadiusLimit, double dCurveInterval);
    void SetOffset(double dOffset);
    void SetTypeMasks(std::uint32_t ulHzTypeMask, std::uint32_t ulVertTypeMask);
    void SetKeepAnglePoints(bool bKeepAnglePoints);

    // Base points.
    void SetCurrentPoint(const DesignPointC& oPoint);
    ResultT ComputeBasePoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dChainage, double& dOffset,
                             double dAcceptOffset);
    bool CreateExtensionLine(const DesignPointC& oPoint, GMP::LineC& oLine) const;
    bool CreateExtensionLine(GMP::LineC& oLine) const;
    bool CreateBackwardExtensionLine(const DesignPointC& oPoint, GMP::LineC& oLine) const;
    bool CreateForwardExtensionLine(const DesignPointC& oPoint, GMP::LineC& oLine) const;
    bool GetBasePointExtensionLine(GMP::LineC& oLine) const;
    bool IsTangentialJoin(const GMP::SegmentC* poFirst, const GMP::SegmentC* poSecond) const;

    // What the walk holds (read by the callers that list the points).
    const std::vector<DesignPointC*>& GetMergedPoints() const { return m_vecMergedPoints; }
    const std::vector<DesignPointC*>& GetHzKeyPoints() const { return m_vecHzKeyPoints; }
    const std::vector<DesignPointC*>& GetVertKeyPoints() const { return m_vecVertKeyPoints; }
    const std::vector<DesignPointC*>& GetStepPoints() const { return m_vecStepPoints; }
    double GetMinChainage() const { return m_dMinChainage; }
    double GetMaxChainage() const { return m_dMaxChainage; }
    bool IsOffList() const { return m_bOffList; }
    GtkReferenceGeometryC* GetReference() const { return m_poReference; }

private:
    // The state of one pass of the interval walk.
    struct PassS;

    void CopySettingsFrom(const GtkDesignPointsManagerC& oOther);
    static void DeleteAll(std::vector<DesignPointC*>& vecPoints);
    static void RemoveUnmasked(std::vector<DesignPointC*>& vecPoints, std::uint32_t ulMask, bool bVertical);
    bool IsValidInterval(double dInterval) const;
    // Rebuilds the key points and the window at a chainage under the busy indicator.
    void Rebuild(bool bKeyPoints, double dChainage);
    double IntervalOf(const GMP::SegmentC* poElement) const;
    void ReportPointError() const;
    // The neighbouring list point forwards or backwards, made current when asked.
    const DesignPointC* StepPoint(bool bForward, bool bMove);
    // The horizontal key point at a chainage, or the point computed there; false when neither.
    bool FindHzKeyPoint(double dChainage, DesignPointC& oPoint);
    void SetTypeAndNotify(std::uint32_t eType);
    // "Set the base point" from a projection on an element.
    void SetBasePoint(const GMP::SegmentC* poElement, std::uint32_t nIndex, double dStartChainage,
                      std::uint32_t eType, const GMP::Point3DC& oFoot, double dAlong);
    bool ProjectOnto(const GMP::SegmentC& oElement, const GMP::Point3DC& oPosition, int nMode, GMP::Point3DC& oFoot,
                     double& dAlong, double& dOffset) const;
    bool IsStartOpen(std::uint32_t nIndex) const;
    bool IsEndOpen(std::uint32_t nIndex) const;
    // The steps of ComputeBasePoint by the current point's type; false: go on to the global projection.
    bool BaseOnLine(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset);
    bool BaseOnExtension(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset);
    bool BaseAtEnd(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset, bool bStart);
    bool BaseAtArcJoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset);
    bool BaseAtRadiusPoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset);
    bool BaseOnArc(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset);
    bool BaseAtBreakPoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dOffset);
    // Lengthens the base point's tangent so that it reaches dLow and dHigh (chainages).
    void ReachAlongTangent(double dLow, double dHigh);

    GtkReferenceGeometryC* m_poReference;
    DesignPointC m_oCurrentPoint;
    bool m_bOffList = false;
    double m_dOffset = 0.0;
    double m_dInterval = 1.0;
    bool m_bUseCurveInterval = false;
    double m_dRadiusLimit = 1.0;
    double m_dCurveInterval = 1.0;
    bool m_bKeepAnglePoints = false;
    std::uint32_t m_nCurrentIndex = 0;
    std::vector<DesignPointC*> m_vecHzKeyPoints;
    std::vector<DesignPointC*> m_vecVertKeyPoints;
    std::vector<DesignPointC*> m_vecStepPoints;
    std::vector<DesignPointC*> m_vecMergedPoints;
    std::uint32_t m_ulHzTypeMask = 0;
    std::uint32_t m_ulVertTypeMask = 0;
    double m_dMinChainage = 0.0;
    double m_dMaxChainage = 0.0;
    double m_dCurrentOffset = 0.0;
    OBS::SubjectC m_oSubject;
    DesignPointC m_oBasePoint;
    GMP::LineC m_oBasePointExtensionLine;
};
} // namespace GTK
