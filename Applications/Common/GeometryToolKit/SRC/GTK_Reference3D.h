#pragma once
#include "GTK_Reference2D.h"

#include "GMP/Polyline3DC.h"

namespace GTK
{
// A reference with heights: the plan (this reference) and an owned profile whose x counts
// from 0 at the reference's start, so that chainage c lies at x = c - start chainage.
class GtkReference3DC : public GtkReference2DC
{
public:
    explicit GtkReference3DC(int nReferenceType);
    ~GtkReference3DC() override;

    ResultT CompareWithCurve(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob) override;
    ResultT ExportToCurve(GMP::PolycurveC* poCurve) const override;
    ResultT ExportReversed(GMP::PolycurveC* poCurve) const override;
    ResultT ShiftParallel(double dOffset) override;
    void SetStartChainage(double dChainage) override;
    virtual void FillPolyline3D(GMP::Polyline3DC* pPolyline3D) const;
    virtual bool GetHeightAtChainage(double dChainage, double& dHeight) const;

    // Null only when it could not be made.
    GtkReference2DC* GetVerticalAlignment() const { return m_poVerticalAlignment; }
    double GetVerticalStartChainage() const;
    ResultT LoadFromPolyline3D(const GMP::Polyline3DC* poPolyline, ODM::DbDatabaseC* poJob);
    ResultT CreateFrom2D(const GtkReference2DC* poSource);
    // The kind of a chainage on the profile and the profile element there.
    std::uint32_t ClassifyVerticalChainage(double dChainage, GMP::SegmentC*& poElement) const;
    // A plan or 3D reference copied with its profile (a plan one leaves this one without).
    ResultT CopyFromReference(const GtkReference2DC* poSource);
    using GtkReference2DC::IsEmpty;
    bool IsEmpty(bool bPlanOnly) const;

private:
    bool HasProfile() const { return m_poVerticalAlignment != nullptr && !m_poVerticalAlignment->IsEmpty(); }

    GtkReference2DC* m_poVerticalAlignment;
};
} // namespace GTK
