#pragma once
#include "Common/StringC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/JobLoaderC.h"
#include "KRT/StringlineC.h"

namespace GMP
{
class CurveC;
} // namespace GMP

namespace ODM
{
class DbDatabaseC;
class DbFeatureC;
class DbObjectC;
} // namespace ODM

namespace REF
{
// The chosen reference line as a stringline of the road computation, its multipoint
// curves made chains of straights for the computations on it. The direction of use, the
// segment and the start chainage are the callers'.
class ReflineLoaderC : public KRT::JobLoaderC
{
public:
    ReflineLoaderC() = default;
    ~ReflineLoaderC() override;

    using KRT::JobLoaderC::LoadStringline;
    // Null when the job holds no line of that id or it cannot be loaded.
    void LoadRefLine(GMP::RefCountPtrC<KRT::StringlineC>& spLine, ODM::DbDatabaseC* poJob, unsigned long ulLineId);
    // The line of that id as it is stored; a database error is raised again.
    void LoadStringline(GMP::RefCountPtrC<KRT::StringlineC>& spLine, ODM::DbDatabaseC* poJob, unsigned long ulDevice,
                        unsigned long ulLineId);
    void LoadObject(GMP::RefCountPtrC<KRT::StringlineC>& spLine, ODM::DbDatabaseC* poJob, unsigned long ulDevice,
                    const ODM::DbObjectC& oLine);
    // The length of the job's line as it is loaded: a design keeps its elements beside the
    // chords the job draws it with, which fall short of its arcs. The shape's own length
    // when the line cannot be loaded. Database errors go to the caller.
    static double GetLineLength(ODM::DbDatabaseC& oJob, const ODM::DbFeatureC& oFeature, const GMP::CurveC& oShape);
    // The folder of the job's point-related databases on the device (1, 2, 8 or 16).
    static bool GetJobFolder(StringC& strFolder, ODM::DbDatabaseC* poJob, unsigned long ulDevice);
    static bool HasMultipointCurve(const KRT::StringlineC* poLine);
    // A new stringline whose multipoint curves are straights from vertex to vertex.
    static GMP::RefCountPtrC<KRT::StringlineC> SplitMultipointCurves(const KRT::StringlineC& oLine);

private:
    // The loaded line feature as a stringline, with the stored shape's own elements.
    void LoadFeatureLine(GMP::RefCountPtrC<KRT::StringlineC>& spLine, ODM::DbDatabaseC* poJob, unsigned long ulDevice,
                         const ODM::DbFeatureC& oFeature);
    // The stored shape's own elements (arcs, multipoint curves) in place of the chords
    // the library reads between the line's vertices.
    GMP::RefCountPtrC<KRT::StringlineC> WithShapeElements(const KRT::StringlineC& oLoaded,
                                                          const GMP::RefCountPtrC<GMP::GeometryBaseC>& spShape);
    GMP::RefCountPtrC<KRT::StringlineC> MakeLike(const KRT::StringlineC& oLine);
};
} // namespace REF
