/*
 * Collects what a cut sheet prints of one line. LoadPoints takes the line's name from its feature
 * and gathers the matching points from the measurement job, while FillHeader formats name,
 * stations and length from the feature itself. The two are independent of each other, but both
 * need an open transaction.
 */
#include "CSWR_CutSheetLine.h"

#include "REF_ReflineLoader.h"
#include "SAO_DeltaHeight.h"
#include "SAO_LinePoints.h"

#include "ABL/JobHelperC.h"
#include "GMP/CurveC.h"
#include "GTK_FeatureAccessor.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace CSWR
{
namespace
{
// Gives an empty name when the feature cannot be loaded.
StringC FeatureName(const ODM::DbObjectC& oFeature)
{
    ODM::DbFeatureC oStored;
    return oFeature.GetDatabase()->LoadFeature(oFeature, oStored) ? oStored.GetName() : StringC();
}
} // namespace

CutSheetLineC::CutSheetLineC(const ODM::DbObjectC& oFeature, const DistanceFormatC& oFormat)
    : m_oFeature(oFeature), m_oFormat(oFormat)
{
}

bool CutSheetLineC::LoadPoints(ODM::DbDatabaseC& oLineJob, long lApplicationId)
{
    if (ODM::DbTransactionC::Current() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Cleared before anything can fail: if the walk below throws, IsLoaded stays false even though
    // some points may already be in the list.
    m_bLoaded = false;
    if (m_oFeature.IsNull())
    {
        return false;
    }
    // The points lie in another job than the line may, so they are matched by the names of line
    // job and line, not by the feature object.
    const StringC strLine = FeatureName(m_oFeature);
    ABL::JobHelperC oJobHelper;
    oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob);
    ODM::DbDatabaseC* poMeasJob = oJobHelper.GetDatabase();
    if (poMeasJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Done only once the measurement job is there. It also resets m_bLoaded, so the flag is set
    // after the walk.
    ClearPoints();
    SAO::WalkLinePoints(*poMeasJob, oLineJob.GetJobInfo().GetName(), strLine, lApplicationId,
                        [this](const ODM::DbObjectC& oPoint) {
                            m_vecPoints.push_back(std::make_unique<CutSheetPointC>(oPoint, m_oFormat));
                            return true;
                        });
    m_bLoaded = true;
    return true;
}

bool CutSheetLineC::FillHeader()
{
    if (ODM::DbTransactionC::Current() == nullptr || m_oFeature.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ODM::DbFeatureC oStored;
    if (!m_oFeature.GetDatabase()->LoadFeature(m_oFeature, oStored))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_strName = ToCutSheetText(oStored.GetName());
    GTK::GtkFeatureAccessorC oFeature(m_oFeature.GetDatabase());
    oFeature.Attach(m_oFeature);
    m_strStartStation = m_oFormat.FormatStation(oFeature.GetStartChainage()).GetString();
    double dEnd = 0.0;
    // The shape is measured only when the end chainage is missing. With a start chainage of 100
    // and a shape length of 50, the end station is formatted from 150 and the length from 50.
    double dShapeLength = 0.0;
    // A line the toolkit never stored its record for (one keyed in or imported) has its
    // chainages from its start and its own length.
    if (!oFeature.GetEndChainage(dEnd) && ReadShapeLength(*m_oFeature.GetDatabase(), oStored, dShapeLength))
    {
        m_strEndStation = m_oFormat.FormatStation(oFeature.GetStartChainage() + dShapeLength).GetString();
        m_strLength = m_oFormat.FormatDistance(dShapeLength).GetString();
        return true;
    }
    // True here means that the shape gave no length either. Name and start station are already
    // filled in when this returns false.
    if (!oFeature.GetEndChainage(dEnd))
    {
        UTL_ASSERT_TEXT("false");
        m_strEndStation = m_oFormat.FormatStation(0.0).GetString();
        m_strLength = m_oFormat.FormatDistance(0.0).GetString();
        return false;
    }
    m_strEndStation = m_oFormat.FormatStation(dEnd).GetString();
    double dLength = 0.0;
    // A missing length raises the assertion but does not fail the header, as both stations are
    // known by then.
    if (!oFeature.GetLength(dLength))
    {
        UTL_ASSERT_TEXT("oFeatureAccessor.GetLength(dTemp)");
    }
    m_strLength = m_oFormat.FormatDistance(dLength).GetString();
    return true;
}

bool CutSheetLineC::ReadShapeLength(ODM::DbDatabaseC& oJob, const ODM::DbFeatureC& oFeature, double& dLength)
{
    // The counted pointer must outlive poCurve, which points into the same shape.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
    const auto* poCurve = dynamic_cast<const GMP::CurveC*>(spShape.Get());
    // A feature without a shape, or with one that is not a curve, has no length to give; dLength
    // is then left as it was.
    if (poCurve == nullptr)
    {
        return false;
    }
    dLength = REF::ReflineLoaderC::GetLineLength(oJob, oFeature, *poCurve);
    return true;
}

void CutSheetLineC::ClearPoints()
{
    m_vecPoints.clear();
    m_bLoaded = false;
}
} // namespace CSWR
