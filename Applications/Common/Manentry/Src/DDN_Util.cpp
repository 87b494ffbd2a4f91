/*
 * Turns keyed-in values into lines and arcs built on job points, and writes points, measurements
 * and line features into the job database. The compute functions read their points through
 * ReadJobPoints and hand back a filled or an emptied segment, which the line stores then wrap in a
 * new polyline or add to a stored one. Each write runs in a transaction that is committed as the
 * last step, and a database error comes back as a null object or false, so callers must test the
 * result. StoreTogether puts several such stores under one outer transaction. No state is kept
 * here between calls.
 */
#include "DDN_Util.h"

#include "DDN_ModelData.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointIdModelC.h"
#include "ABL/ReportDbError.h"
#include "GMP/Polyline2DC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ClockC.h"
#include "GUI/AppC.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbMeasurementS.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
// This token is looked up in text table 0, the two after it in TEXTS, so a token and the table
// named in ShowStoreMessage have to change together.
constexpr unsigned long TOK_PointStored = 7649;
constexpr unsigned long TOK_LineStored = 27;
constexpr unsigned long TOK_Appended = 28;
// The feature kind of a job line.
constexpr long FT_Line = 1;
constexpr long LINE_TYPE_Plain = 1;
constexpr long STATE_Stored = 1;
constexpr short CS_Grid = 3;

// Writes the error to the log and shows the user nothing; ReadJobPoints uses it, so its caller
// learns of the error only as false.
void LogError(const ODM::DbErrorC& oError)
{
    UTL_LOG(UTL::LOG_Error, "Exception catched (%ld)\n", oError.GetCode());
    UTL_LOG(UTL::LOG_Error, "Error string: (%s)\n", oError.GetText());
}

// A point id follows the rule of every name the surveyor types; a refused one is said on
// the information line and stores nothing.
bool IsPointIdAccepted(const StringC& strId)
{
    // The database layer supplies both the rule and the wording: an empty text means accepted,
    // anything else is shown with a full stop added.
    const std::string strFault = ODM::DbStorageC::GetPointIdFault(strId);
    if (strFault.empty())
        return true;
    GUI::AppC::ShowMessage(StringC::FromUtf8(strFault + "."));
    return false;
}

// Common end of the compute functions: success needs both the S_OK result and a segment that is
// not empty. Otherwise the segment is emptied, so a caller that reuses one object cannot go on
// with the geometry of an earlier call.
template <class SegmentT> bool Done(GMP::ResultT eResult, SegmentT& oSegment)
{
    if (eResult == GMP::GMP_S_OK && !oSegment.IsEmpty())
        return true;
    oSegment.SetEmpty();
    return false;
}

// A keyed-in place as a job's point or measurement holds it: grid coordinates, 2D without
// a height.
template <class StoredT> void SetGridPosition(StoredT& oStored, const GMP::Point3DC& oPoint)
{
    oStored.m_dEast = oPoint.GetX();
    oStored.m_dNorth = oPoint.GetY();
    oStored.m_dHeight = oPoint.GetZ();
    // An undefined Z makes the record 2D, but the undefined value is still written to the height,
    // and HasHeight later tests that value, not the dimension.
    oStored.m_nDimension = GMP::IsUndefined(oPoint.GetZ()) ? 2 : 3;
    oStored.m_nCoordSystemKind = CS_Grid;
}
} // namespace

// The points as they are stored, each naming its job point; heights of different kinds are all taken as of the
// common kind, so that they can be compared.
bool ReadJobPoints(const std::vector<ODM::DbObjectC>& vecRefs, std::vector<GMP::Point3DC>& vecPoints)
{
    constexpr short HK_Common = 2;
    // Sized up front so that vecPoints[n] belongs to vecRefs[n]; the compute functions index by
    // that order. After a false return the vector may be only partly filled.
    vecPoints.assign(vecRefs.size(), GMP::Point3DC());
    try
    {
        for (size_t n = 0; n < vecRefs.size(); ++n)
        {
            if (vecRefs[n].IsNull() || !ABL::DBCommonFunctionsC::MapTechPoint2GeoPoint(vecRefs[n], vecPoints[n]))
                return false;
            // A vertex made of a job point names it: an extension starts at a line's end point.
            vecPoints[n].SetJobPointId(vecRefs[n].GetId());
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        LogError(oError);
        return false;
    }
    bool bDiffer = false;
    for (const GMP::Point3DC& oPoint : vecPoints)
    {
        // Point 0 is tested first, so the comparison below can dereference the reference of
        // vecPoints[0]. A single point without a spatial reference ends the check, and the points
        // are returned as they were read.
        if (!oPoint.GetSpatialReference())
            return true;
        bDiffer = bDiffer || oPoint.GetSpatialReference()->GetHeightKind() != vecPoints[0].GetSpatialReference()->GetHeightKind();
    }
    for (GMP::Point3DC& oPoint : bDiffer ? vecPoints : std::vector<GMP::Point3DC>())
    {
        GMP::RefCountPtrC<GMP::SpatialReferenceC> spCommon(oPoint.GetSpatialReference()->Clone());
        spCommon->SetHeightKind(HK_Common);
        oPoint.SetSpatialReference(spCommon);
    }
    return true;
}

bool ComputeLine(long lMethod, const LineInputC& oInput, GMP::LineC& oLine)
{
    std::vector<GMP::Point3DC> vecPoints;
    const bool bTwoPoints = lMethod == LM_TwoPoints;
    // An unknown method fails here before a point is read. Otherwise the method decides whether
    // one point or two are loaded, so vecPoints[1] exists only for LM_TwoPoints.
    if ((!bTwoPoints && lMethod != LM_AzimuthZenith && lMethod != LM_AzimuthDHeight) ||
        !ReadJobPoints(bTwoPoints ? std::vector<ODM::DbObjectC>{oInput.m_oRefStartPoint, oInput.m_oRefEndPoint}
                               : std::vector<ODM::DbObjectC>{oInput.m_oRefStartPoint},
                    vecPoints))
        return Done(GMP::GMP_E_FAIL, oLine);
    oLine.SetSpatialReference(vecPoints[0].GetSpatialReference());
    if (bTwoPoints)
        return Done(oLine.Create(vecPoints[0], vecPoints[1]), oLine);
    // The rise over the horizontal distance: a fall runs down along the azimuth too, never
    // back over the start.
    const double dVertical = lMethod == LM_AzimuthZenith
                                 ? std::numbers::pi / 2.0 - oInput.m_dZenithAngle
                                 : std::atan2(oInput.m_dHeightDifference, oInput.m_dDistance);
    // Both methods end in one vertical angle in radians, measured from the horizontal: a zenith
    // angle of pi/3 gives pi/6 upwards, and a height difference of -5 over a distance of 5 gives
    // atan2(-5, 5), which is -pi/4.
    return Done(oLine.Create(vecPoints[0], MAT::ConvertAzimuthDirection(oInput.m_dAzimuth), oInput.m_dDistance, dVertical),
                oLine);
}

// A case leaves the switch when its points cannot be read, so a read failure and an unknown method
// share the failing Done at the end, which empties the arc.
bool ComputeArc(long lMethod, const ArcInputC& oInput, GMP::CircularArcC& oArc)
{
    std::vector<GMP::Point3DC> vecPoints;
    switch (lMethod)
    {
    case AM_ThreePoints:
        if (!ReadJobPoints({oInput.m_oRefStartPoint, oInput.m_oRefSecondPoint, oInput.m_oRefEndPoint}, vecPoints))
            break;
        oArc.SetSpatialReference(vecPoints[0].GetSpatialReference());
        return Done(oArc.Create(vecPoints[0], vecPoints[1], vecPoints[2]), oArc);
    case AM_Radius:
        if (!ReadJobPoints({oInput.m_oRefStartPoint, oInput.m_oRefEndPoint}, vecPoints))
            break;
        oArc.SetSpatialReference(vecPoints[0].GetSpatialReference());
        // The sign of the radius carries the turning direction and its size the radius: -25 is
        // passed as 25 with false, 25 as 25 with true. Zero goes through as 0 with false and is
        // left for Create to judge.
        return Done(oArc.Create(vecPoints[0], vecPoints[1], std::fabs(oInput.m_dRadius), oInput.m_dRadius > 0.0), oArc);
    default: break;
    }
    return Done(GMP::GMP_E_FAIL, oArc);
}

bool GetNewestPoints(unsigned nCount, const ODM::DbDatabaseC* poDatabase, ODM::DbObjectC& oFirst,
                     ODM::DbObjectC& oSecond, ODM::DbObjectC& oThird)
{
    if (nCount == 0 || poDatabase == nullptr)
        return false;
    std::vector<ODM::DbObjectC> vecPoints;
    try
    {
        ODM::DbPointFilterS oFilter;
        oFilter.m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
        oFilter.m_ulMaxCount = nCount;
        vecPoints = poDatabase->FindPoints(oFilter);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
    if (vecPoints.empty())
        return false;
    // With nCount 3 and only points A and B found, A the newest, the index stops at 1 and the
    // result is A, B, B. With nCount 1 only oFirst is written, and the other two keep what the
    // caller had in them.
    ODM::DbObjectC* apoRefs[] = {&oFirst, &oSecond, &oThird};
    for (size_t n = 0; n < nCount && n < 3; ++n)
        *apoRefs[n] = vecPoints[std::min(n, vecPoints.size() - 1)];
    return true;
}

// The id is cleared first, so no earlier id survives a failed load. A removed point still gets its
// id filled in while the answer is false, so the return value decides, not whether the id is
// empty.
bool GetPointId(StringC& strId, const ODM::DbObjectC& oPoint)
{
    strId = StringC();
    if (oPoint.IsNull() || oPoint.GetDatabase() == nullptr)
        return false;
    try
    {
        ODM::DbPointS oStored;
        if (!oPoint.GetDatabase()->LoadPoint(oPoint, oStored))
            return false;
        strId = oStored.m_strId;
        return (oStored.m_ulFlags & ODM::PF_Removed) == 0;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// A point that cannot be loaded answers like one without a height. The removed flag, which
// GetPointId tests, is not looked at here.
bool HasHeight(const ODM::DbObjectC& oPoint)
{
    if (oPoint.IsNull() || oPoint.GetDatabase() == nullptr)
        return false;
    try
    {
        ODM::DbPointS oStored;
        return oPoint.GetDatabase()->LoadPoint(oPoint, oStored) && !GMP::IsUndefined(oStored.m_dHeight);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

// An optional that holds false still converts to true in a condition, so a caller has to test
// first whether there is a value and then read it.
std::optional<bool> IsIdTaken(const std::function<bool()>& fnFind)
{
    try
    {
        return fnFind();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return std::nullopt;
    }
}

// A missing database or a refused id ends the call before a transaction is opened, and pfnReport
// is not called for either. It is called without a null test on an error, so a caller that names a
// report must pass a real function.
ODM::DbObjectC StorePoint(const StringC& strId, const GMP::Point3DC& oPoint, ODM::DbDatabaseC* poDatabase,
                          DbErrorReportT pfnReport)
{
    if (poDatabase == nullptr || !IsPointIdAccepted(strId))
        return ODM::DbObjectC();
    ODM::DbPointS oStored;
    oStored.m_strId = strId;
    SetGridPosition(oStored, oPoint);
    try
    {
        ODM::DbTransactionC oTransaction;
        // If the store throws, Commit is skipped and the transaction is destroyed uncommitted
        // before the handler below reports the error.
        oTransaction.Begin(1, 0);
        const ODM::DbObjectC oRef = poDatabase->StorePoint(oStored);
        oTransaction.Commit();
        return oRef;
    }
    catch (const ODM::DbErrorC& oError)
    {
        pfnReport(oError);
        return ODM::DbObjectC();
    }
}

ODM::DbObjectC StorePosition(const StringC& strId, const GMP::Point3DC& oPoint, ODM::DbDatabaseC* poDatabase,
                             DbErrorReportT pfnReport)
{
    if (poDatabase == nullptr || !IsPointIdAccepted(strId))
        return ODM::DbObjectC();
    try
    {
        // A point id stands for one point: a second position of it is one more measurement.
        const ODM::DbObjectC oExisting = poDatabase->FindPoint(strId);
        // The lookup comes before the transaction because the new-point path leaves through
        // StorePoint, which opens its own and reports its own errors. A failure there comes back
        // as null and is not reported a second time here.
        if (oExisting.IsNull())
            return StorePoint(strId, oPoint, poDatabase, pfnReport);
        // The coordinates go into the measurement alone, and the point itself is returned, so the
        // result does not tell the caller whether a point was created or measured again.
        ODM::DbMeasurementS oMeasurement;
        SetGridPosition(oMeasurement, oPoint);
        oMeasurement.m_dTime = GUI::ClockC::Instance().GetUtcSeconds();
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        poDatabase->CreateMeasurement(oExisting, oMeasurement);
        oTransaction.Commit();
        return oExisting;
    }
    catch (const ODM::DbErrorC& oError)
    {
        pfnReport(oError);
        return ODM::DbObjectC();
    }
}

// Makes a polyline of this one segment and leaves the null database test, the transaction and the
// error message to StoreNewPolyline. A segment the polyline refuses ends the call before the
// database is touched.
ODM::DbObjectC StoreNewLine(const StringC& strId, const GMP::SegmentC& oSegment, ODM::DbDatabaseC* poDatabase)
{
    GMP::Polyline2DC oPolyline;
    oPolyline.SetSpatialReference(oSegment.GetSpatialReference());
    if (oPolyline.AddSegment(oSegment) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("0 == poPolyLine2D->AddSegment(oSegment)");
        return ODM::DbObjectC();
    }
    return StoreNewPolyline(strId, oPolyline, poDatabase);
}

// The id is stored as given, without a test here for a feature that already has it; a caller that
// needs a free id has to find one beforehand, for example with SkipTakenFeatureIds.
ODM::DbObjectC StoreNewPolyline(const StringC& strId, const GMP::Polyline2DC& oPolyline, ODM::DbDatabaseC* poDatabase)
{
    if (poDatabase == nullptr)
        return ODM::DbObjectC();
    ODM::DbFeatureC oFeature;
    oFeature.SetType(FT_Line);
    oFeature.SetName(strId);
    // Drawn as a plain line and stored, as the toolkit's own lines: only those the toolkit
    // loads as references, so that a line keyed in can be offset.
    oFeature.SetLineType(LINE_TYPE_Plain);
    oFeature.SetState(STATE_Stored);
    oFeature.SetShape(oPolyline);
    // Read once, so that a new feature has equal creation and modification times; AppendToLine
    // later moves only the modification time.
    const double dNow = GUI::ClockC::Instance().GetUtcSeconds();
    oFeature.SetCreationTime(dNow);
    oFeature.SetModificationTime(dNow);
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        const ODM::DbObjectC oRef = poDatabase->InsertFeature(oFeature);
        oTransaction.Commit();
        return oRef;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return ODM::DbObjectC();
    }
}

// Tries one id after another until no feature is found under it: with L1 and L2 taken and
// Increment leading from L1 to L2 to L3, the model ends on L3. A database error is only logged and
// leaves the id tried last, which may be taken.
void SkipTakenFeatureIds(ABL::PointIdModelC& oIds, const ODM::DbDatabaseC* poDatabase)
{
    if (poDatabase == nullptr)
        return;
    try
    {
        while (!poDatabase->FindFeature(oIds.GetPointId()).IsNull())
            oIds.SetPointId(ABL::IdGeneratorC::Increment(oIds.GetPointId()));
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "Exception catched (%ld)\n", oError.GetCode());
        UTL_LOG(UTL::LOG_Error, "Error string: (%s)\n", oError.GetText());
    }
}

bool SwitchLineIdSequence(ABL::IdGeneratorC& oGenerator, ABL::PointIdModelC& oIds, const ODM::DbDatabaseC* poDatabase)
{
    if (!oGenerator.SwitchIdMode())
        return false;
    // Has to follow the switch, since the search starts from the id oIds holds at that moment.
    SkipTakenFeatureIds(oIds, poDatabase);
    return true;
}

// Makes the same tests as AppendToLine without writing, so an entry can learn beforehand whether a
// line can be continued. AppendToLine still makes them itself.
bool HasPlanPolyline(const ODM::DbObjectC& oLine)
{
    ODM::DbDatabaseC* poDatabase = oLine.GetDatabase();
    if (oLine.IsNull() || poDatabase == nullptr)
        return false;
    try
    {
        ODM::DbFeatureC oFeature;
        if (!poDatabase->LoadFeature(oLine, oFeature))
            return false;
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
        // A dynamic_cast of a null pointer gives null, so a feature without a shape answers false
        // as well.
        return dynamic_cast<const GMP::Polyline2DC*>(spShape.Get()) != nullptr;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

bool AppendToLine(const GMP::SegmentC& oSegment, const ODM::DbObjectC& oLine)
{
    ODM::DbDatabaseC* poDatabase = oLine.GetDatabase();
    if (oLine.IsNull() || poDatabase == nullptr)
        return false;
    try
    {
        ODM::DbTransactionC oTransaction;
        // Opened before the load, so that reading the old shape and writing the longer one belong
        // to one transaction. The early returns below leave it uncommitted.
        oTransaction.Begin(1, 0);
        ODM::DbFeatureC oFeature;
        if (!poDatabase->LoadFeature(oLine, oFeature))
            return false;
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
        const auto* poPolyline = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get());
        if (poPolyline == nullptr)
            return false;
        // The loaded shape is const, so the segment is added to a copy. The feature gets the copy
        // only after the segment was accepted.
        GMP::Polyline2DC oLonger(*poPolyline);
        if (oLonger.AddSegment(oSegment) != GMP::GMP_S_OK)
            return false;
        oFeature.SetShape(oLonger);
        oFeature.SetModificationTime(GUI::ClockC::Instance().GetUtcSeconds());
        poDatabase->UpdateFeature(oLine, oFeature);
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

bool AppendToLastLine(const GMP::SegmentC& oSegment, const DMDataNewModelDataC& oData)
{
    return AppendToLine(oSegment, oData.m_oRefLastNewLine);
}

// The stores above catch their own database errors and answer null or false, so the handler here
// does not see those. fnStores has to pass such a failure on as false; if a point is stored and
// its line fails, returning true would commit the point without the line.
bool StoreTogether(const std::function<bool()>& fnStores)
{
    try
    {
        // Destroyed uncommitted, the transaction takes back whatever the stores wrote.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        if (!fnStores())
            return false;
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

// SK_Appended makes no use of strId, and an unknown kind clears the status text instead of leaving
// an earlier confirmation standing.
void ShowStoreMessage(const StringC& strId, long lKind)
{
    switch (lKind)
    {
    case SK_Point: GUI::AppC::ShowStatusText(StringC::InsertArguments(StringC(0, TOK_PointStored), {strId})); break;
    case SK_Line: GUI::AppC::ShowStatusText(StringC::InsertArguments(StringC(TEXTS, TOK_LineStored), {strId})); break;
    case SK_Appended: GUI::AppC::ShowStatusText(StringC(TEXTS, TOK_Appended)); break;
    default: GUI::AppC::ShowStatusText(StringC()); break;
    }
}
// A database already set stays as it is. This has to run before the stores, which answer null for
// a missing database without any message.
void UseDataJobWhenNone(DMDataNewModelDataC& oData)
{
    if (oData.m_poDatabase == nullptr)
    {
        oData.m_poDatabase = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    }
}
} // namespace DDN
