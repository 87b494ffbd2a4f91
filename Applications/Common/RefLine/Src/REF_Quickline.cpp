#include "REF_Quickline.h"

#include "ABL/DBCommonFunctionsC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/SpatialReferenceC.h"
#include "GUI/ClockC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

#include <exception>

namespace REF
{
namespace
{
constexpr long QUICKLINE_FEATURE_TYPE = 4;
// A plain line, as the key-in stores its lines: the toolkit loads only those as references.
constexpr long PLAIN_LINE_TYPE = 1;
constexpr short COMMON_HEIGHT_KIND = 2;

// Two points kept with heights of different kinds give their line one kind, on copies so
// that the job's other geometry keeps its own.
void BringToOneKind(GMP::Point3DC& oFirst, GMP::Point3DC& oSecond)
{
    const auto spFirst = oFirst.GetSpatialReference();
    const auto spSecond = oSecond.GetSpatialReference();
    if (!spFirst || !spSecond || spFirst->GetHeightKind() == spSecond->GetHeightKind())
    {
        return;
    }
    for (GMP::Point3DC* poPoint : {&oFirst, &oSecond})
    {
        GMP::RefCountPtrC<GMP::SpatialReferenceC> spCopy(poPoint->GetSpatialReference()->Clone());
        spCopy->SetHeightKind(COMMON_HEIGHT_KIND);
        poPoint->SetSpatialReference(spCopy);
    }
}
} // namespace

bool ProposeQuicklinePoints(ODM::DbDatabaseC* poJob, ODM::DbObjectC& oPointA, ODM::DbObjectC& oPointB)
{
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ABL::PointListIteratorC oPoints(poJob);
        oPointA = oPoints.GetCurrentPointRef();
        oPointB = oPoints.Advance() ? oPoints.GetCurrentPointRef() : oPointA;
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

bool MakeLineFromPoints(const ODM::DbObjectC& oFirst, const ODM::DbObjectC& oSecond, GMP::LineC& oLine)
{
    GMP::Point3DC oFrom;
    GMP::Point3DC oTo;
    bool bResult = ABL::DBCommonFunctionsC::MapTechPoint2GridPoint(oFirst, oFrom, true, false) &&
                   ABL::DBCommonFunctionsC::MapTechPoint2GridPoint(oSecond, oTo, true, false);
    if (bResult)
    {
        BringToOneKind(oFrom, oTo);
        oLine.SetSpatialReference(oFrom.GetSpatialReference());
        bResult = oLine.Set(oFrom, oTo) == GMP::GMP_S_OK;
    }
    if (!bResult)
    {
        oLine.SetEmpty();
    }
    return bResult;
}

bool StoreLineFeature(const StringC& strName, const GMP::LineC& oLine, ODM::DbDatabaseC* poJob)
{
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        GMP::Polyline2DC oPolyline;
        oPolyline.SetSpatialReference(oLine.GetSpatialReference());
        // A feature without its segment could never be found again as the quickline.
        if (oPolyline.AddSegment(oLine) != GMP::GMP_S_OK)
        {
            return false;
        }
        const double dNow = GUI::ClockC::Instance().GetUtcSeconds();
        ODM::DbFeatureC oFeature;
        oFeature.SetShape(oPolyline);
        oFeature.SetCreationTime(dNow);
        oFeature.SetModificationTime(dNow);
        oFeature.SetName(strName);
        oFeature.SetType(QUICKLINE_FEATURE_TYPE);
        oFeature.SetLineType(PLAIN_LINE_TYPE);
        poJob->InsertFeature(oFeature);
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The job refused the line: its box says why F1 made no quickline.
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
} // namespace REF
