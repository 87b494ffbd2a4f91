// The construction of a reference line or arc from the input page.
#include "STO_ManageNewEditInputDlg.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/Result.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "STO_GeoReferenceConstruction.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace STO
{
namespace
{
using Lines = ACS::ManageReferenceLinesAccessorC;
using Arcs = ACS::ManageReferenceArcsAccessorC;
using GMP::GMP_E_FAIL;
using GMP::GMP_E_INVALIDARG;
using GMP::GMP_S_OK;
using GMP::ResultT;

constexpr long FT_Line = 4;
constexpr long FT_Arc = 5;
constexpr long TEXTS = 10005;

// The feature's one record is the reference's record of its table, held in memory while the
// pages build on it (also for a stored reference, which F1 writes back): what the accessor
// wrote goes back into it at the end.
class FeatureRecordC
{
public:
    // Points the record at the accessor's table before attaching, so that the setters called on
    // the accessor in BuildLine or BuildArc work on a record of the right table. The table name is
    // written just when it differs. A feature without a record is not allowed for here: GetRecord
    // must give one.
    FeatureRecordC(ODM::DbFeatureC& oFeature, ODM::DbGenericResultAccessorC& oAccessor)
        : m_oFeature(oFeature), m_oAccessor(oAccessor)
    {
        ODM::DbGenericResultC* poRecord = oFeature.GetRecord();
        if (poRecord->GetTableName() != oAccessor.GetTableName())
            poRecord->SetTableName(oAccessor.GetTableName());
        oAccessor.Attach(*poRecord);
    }
    // Runs on every way out of BuildLine and BuildArc, the early returns and a thrown DbErrorC
    // included, so fields set before a failure still reach the feature's record. Nothing is copied
    // when the record is not transient or the accessor holds no result.
    ~FeatureRecordC()
    {
        if (m_oFeature.GetRecord()->IsTransient() && m_oAccessor.GetResult() != nullptr)
            m_oFeature.GetRecord()->CopyFieldsFrom(*m_oAccessor.GetResult());
    }
    // A copy would write the same fields back a second time when it is destroyed.
    FeatureRecordC(const FeatureRecordC&) = delete;
    FeatureRecordC& operator=(const FeatureRecordC&) = delete;

private:
    // Both are references, not owned: the feature and the accessor have to outlive this object.
    // The builders therefore declare the accessor before it, as locals are destroyed in reverse
    // order.
    ODM::DbFeatureC& m_oFeature;
    ODM::DbGenericResultAccessorC& m_oAccessor;
};

// A grade as the grade line holds it (its angle from the vertical) as the vertical angle
// above the horizontal that the line rises at.
double VerticalAngleOfGrade(double dGrade) { return std::numbers::pi / 2.0 - dGrade; }

// Expects vecRead to have at least the size of vecPoints already. Stops at the first point that
// cannot be mapped and leaves the earlier ones filled in, so the contents count only when the
// answer is true.
bool ReadPointsIn(const std::vector<ODM::DbObjectC>& vecPoints, bool bLocalGrid, bool bInteractive,
                  std::vector<GMP::Point3DC>& vecRead)
{
    for (size_t n = 0; n < vecPoints.size(); ++n)
    {
        if (!ABL::DBCommonFunctionsC::MapTechPoint2GridPoint(vecPoints[n], vecRead[n], bLocalGrid, bInteractive))
            return false;
    }
    return true;
}

// Heights of different kinds are not compared as they are: all are then taken as of the
// common kind.
void AlignHeightKinds(std::vector<GMP::Point3DC>& vecPoints)
{
    constexpr short HK_Common = 2;
    bool bDiffer = false;
    for (const GMP::Point3DC& oPoint : vecPoints)
    {
        // One point without a spatial reference leaves all of them unchanged. The test also covers
        // the first point before the next statement looks through it for its height kind.
        if (!oPoint.GetSpatialReference())
            return;
        // Each kind is compared with the first point's, which is enough to find a difference
        // anywhere: with kinds 1, 1 and 3 the third point sets the flag, and it stays set.
        bDiffer = bDiffer || oPoint.GetSpatialReference()->GetHeightKind() != vecPoints[0].GetSpatialReference()->GetHeightKind();
    }
    if (!bDiffer)
        return;
    for (GMP::Point3DC& oPoint : vecPoints)
    {
        // The kind is changed on a clone, so that other holders of the same spatial reference keep
        // theirs.
        GMP::RefCountPtrC<GMP::SpatialReferenceC> spCommon(oPoint.GetSpatialReference()->Clone());
        spCommon->SetHeightKind(HK_Common);
        oPoint.SetSpatialReference(spCommon);
    }
}
} // namespace

// Reads all points in one form, never a mix: a single point that fails in the job's grid sends the
// whole set to the second pass. bStoredForm tells the caller which pass succeeded, and with it
// whether the Geo constructions are needed.
bool ManageNewEditInputDlgC::ReadPoints(const std::vector<ODM::DbObjectC>& vecPoints, bool bInteractive,
                                        std::vector<GMP::Point3DC>& vecRead, bool& bStoredForm) const
{
    vecRead.assign(vecPoints.size(), GMP::Point3DC());
    bStoredForm = false;
    try
    {
        // In the job's grid where every point can be; else each in the form it is kept in.
        bool bRead = ReadPointsIn(vecPoints, true, false, vecRead);
        // The first pass was silent because its failure is not final. The second one overwrites
        // what the first left in vecRead, and it alone passes on bInteractive, so a point is not
        // complained about twice.
        if (!bRead)
        {
            bStoredForm = true;
            bRead = ReadPointsIn(vecPoints, false, bInteractive, vecRead);
        }
        if (!bRead)
            return false;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Answering false makes the builders set bPointsMissing, and BuildReference then ends
        // without adding a message about the geometry.
        ABL::ReportDbError(oError, bInteractive);
        return false;
    }
    AlignHeightKinds(vecRead);
    return true;
}

// Fills the reference's record and builds the line from the model's values, not from the controls,
// so StoreToModel has to come first. The answer is the geometry result; bPointsMissing separates
// points that could not be read from a line that could not be constructed.
long ManageNewEditInputDlgC::BuildLine(bool bInteractive, bool& bPointsMissing)
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    ODM::DbFeatureC* poFeature = poModel->GetFeature();
    poFeature->SetType(FT_Line);
    const long lMethod = GetMethod();
    Lines oRecord;
    const FeatureRecordC oAttached(*poFeature, oRecord);
    oRecord.SetMethodLines(static_cast<short>(lMethod));
    // Emptied before anything can fail, so that a failed build does not leave the line of an
    // earlier one in the model.
    poModel->SetLineGeometry(GMP::LineC());
    std::vector<GMP::Point3DC> vecRead;
    bool bStoredForm = false;
    GMP::LineC oLine;
    ResultT eResult = GMP_S_OK;
    switch (lMethod)
    {
    case Lines::RLM_TwoPoints:
        // The point references go into the record before the points are read: they are kept even
        // if the reading fails.
        oRecord.SetStartPt(poModel->GetStartPointRef());
        oRecord.SetEndPt(poModel->GetEndPointRef());
        if (!ReadPoints({poModel->GetStartPointRef(), poModel->GetEndPointRef()}, bInteractive, vecRead, bStoredForm))
        {
            bPointsMissing = true;
            return GMP_E_FAIL;
        }
        oLine.SetSpatialReference(vecRead[0].GetSpatialReference());
        eResult = oLine.Create(vecRead[0], vecRead[1]);
        break;
    case Lines::RLM_AzimuthGrade:
    case Lines::RLM_AzimuthDHeight:
    {
        // Of grade and height difference just the one belonging to the method is written to the
        // record.
        oRecord.SetStartPt(poModel->GetStartPointRef());
        oRecord.SetAzimuth(poModel->GetAzimuth());
        oRecord.SetHDistGrid(poModel->GetHDistGrid());
        if (lMethod == Lines::RLM_AzimuthGrade)
            oRecord.SetGrade(poModel->GetGrade());
        else
            oRecord.SetDHeight(poModel->GetDHeight());
        if (!ReadPoints({poModel->GetStartPointRef()}, bInteractive, vecRead, bStoredForm))
        {
            bPointsMissing = true;
            return GMP_E_FAIL;
        }
        // Read back through the accessor, so the value tested is the one the record holds. The
        // test is written as a negated comparison to refuse a NaN as well, for which every >= is
        // false.
        const double dLength = oRecord.GetHDistGrid();
        // The distance is refused below the distance line's minimum: the height difference
        // is never divided by nothing.
        if (!(dLength >= MIN_HDIST))
            return GMP_E_INVALIDARG;
        // Both methods end in an angle above the horizontal, in radians. A held grade of pi/2
        // gives 0, a level line; a height difference of 1 over a distance of 10 gives atan(0.1),
        // about 0.0997, and a negative difference gives a falling line.
        const double dVertical = lMethod == Lines::RLM_AzimuthGrade ? VerticalAngleOfGrade(oRecord.GetGrade())
                                                                      : std::atan(oRecord.GetDHeight() / dLength);
        const double dDirection = MAT::ConvertAzimuthDirection(oRecord.GetAzimuth());
        oLine.SetSpatialReference(vecRead[0].GetSpatialReference());
        // Points in their stored form need not be plane grid coordinates, so the line is then
        // constructed by CreateGeoLine from the same four values.
        eResult = bStoredForm ? CreateGeoLine(vecRead[0], dDirection, dLength, dVertical, oLine)
                              : oLine.Create(vecRead[0], dDirection, dLength, dVertical);
        break;
    }
    default: UTL_ASSERT_TEXT("false"); break;
    }
    // A line that failed or came out empty is not stored; the model keeps the empty one set above,
    // which is what BuildReference goes by.
    if (eResult == GMP_S_OK && !oLine.IsEmpty())
        poModel->SetLineGeometry(oLine);
    return eResult;
}

// Follows the steps of BuildLine for an arc: type, record, emptied geometry, points, construction.
// The results mean the same to BuildReference.
long ManageNewEditInputDlgC::BuildArc(bool bInteractive, bool& bPointsMissing)
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    ODM::DbFeatureC* poFeature = poModel->GetFeature();
    poFeature->SetType(FT_Arc);
    const long lMethod = GetMethod();
    Arcs oRecord;
    const FeatureRecordC oAttached(*poFeature, oRecord);
    oRecord.SetMethodArcs(static_cast<short>(lMethod));
    poModel->SetArcGeometry(GMP::CircularArcC());
    std::vector<GMP::Point3DC> vecRead;
    bool bStoredForm = false;
    GMP::CircularArcC oArc;
    ResultT eResult = GMP_S_OK;
    switch (lMethod)
    {
    case Arcs::RAM_ThreePoints:
        if (!ReadPoints({poModel->GetStartPointRef(), poModel->GetSecondPointRef(), poModel->GetEndPointRef()}, bInteractive,
                        vecRead, bStoredForm))
        {
            bPointsMissing = true;
            return GMP_E_FAIL;
        }
        oArc.SetSpatialReference(vecRead[0].GetSpatialReference());
        // The indexes follow the order in which the points were handed to ReadPoints: start,
        // second, end.
        eResult = bStoredForm ? CreateGeoArcThreePoints(vecRead[0], vecRead[1], vecRead[2], oArc)
                              : oArc.Create(vecRead[0], vecRead[1], vecRead[2]);
        oRecord.SetSecondPt(poModel->GetSecondPointRef());
        // Descriptor and coordinates describe the second point, so they are written only when
        // there is one.
        if (!poModel->GetSecondPointRef().IsNull())
        {
            oRecord.SetSecondPtInfo(poModel->GetSecondPointDescriptor());
            oRecord.SetSecondPtPos(poModel->GetSecondPointCoordinates());
        }
        break;
    case Arcs::RAM_Radius:
    {
        if (!ReadPoints({poModel->GetStartPointRef(), poModel->GetEndPointRef()}, bInteractive, vecRead, bStoredForm))
        {
            bPointsMissing = true;
            return GMP_E_FAIL;
        }
        const double dRadius = poModel->GetRadius();
        oArc.SetSpatialReference(vecRead[0].GetSpatialReference());
        // The sign of the radius carries the choice between the two arcs through the same end
        // points, its size the radius itself. A radius of -25 reaches Create as 25 with false, one
        // of 25 as 25 with true.
        eResult = bStoredForm ? CreateGeoArcRadius(vecRead[0], vecRead[1], dRadius, dRadius > 0.0, oArc)
                              : oArc.Create(vecRead[0], vecRead[1], std::fabs(dRadius), dRadius > 0.0);
        break;
    }
    default: UTL_ASSERT_TEXT("false"); break;
    }
    if (eResult == GMP_S_OK && !oArc.IsEmpty())
        poModel->SetArcGeometry(oArc);
    return eResult;
}

bool ManageNewEditInputDlgC::BuildReference(bool bInteractive)
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    if (!UTL_VERIFY(0 != poModel))
        return false;
    // First of all, because the builders take method values and points from the model.
    StoreToModel();
    ODM::DbFeatureC* poFeature = poModel->GetFeature();
    if (!UTL_VERIFY(0 != poFeature) || GetLine(LINE_RefId) == nullptr || GetLine(LINE_Method) == nullptr)
        return false;
    GUI::ComboLineStringInputC* poId = GetLine(LINE_RefId)->GetStringInputCtrl();
    // Taken before the feature is written to and put back at the end, so that building, also the
    // silent kind, does not itself decide whether the reference counts as modified.
    const bool bModified = poModel->IsModified() || poId->IsUserModified();
    poFeature->SetName(poId->GetString());
    bool bPointsMissing = false;
    long lResult = GMP_S_OK;
    try
    {
        lResult = IsLine() ? BuildLine(bInteractive, bPointsMissing) : BuildArc(bInteractive, bPointsMissing);
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The job's own reason, not a geometry that cannot be built; the length shown
        // while the surveyor types stays empty until the reference is taken.
        ABL::ReportDbError(oError, bInteractive);
        return false;
    }
    // Applies to a silent call too: the feature's shape and times are left as they were.
    if (bPointsMissing)
        return false;
    // A silent call goes on after a failed construction and reaches the branch below that gives
    // the feature an empty polyline.
    if (lResult != GMP_S_OK && bInteractive)
    {
        // For a line by direction an invalid argument is put down to the distance, so its line
        // shows the refusal and gets the focus. A line by two points has no such input and falls
        // to the general message.
        if (lResult == GMP_E_INVALIDARG && IsLine() && GetMethod() != Lines::RLM_TwoPoints)
        {
            GetLine(LINE_HDistGrid)->GetDistanceInputCtrl()->ShowRangeRefused();
            SetFocus(LINE_HDistGrid);
        }
        else if (lResult == GMP::GMP_E_ARC_POINTS && !IsLine())
        {
            if (GetLine(LINE_SecondPt) == nullptr)
            {
                UTL_ASSERT_TEXT("0!=m_poSecondPtCtrl");
            }
            else
            {
                ABL::MessageBoxC(2, 5404, TEXTS, 111, GUI::MessageDialogC::BTN_Ok).Run();
                SetFocus(LINE_SecondPt);
            }
        }
        else
        {
            ABL::MessageBoxC(2, 465, 0, 465, GUI::MessageDialogC::BTN_Ok).Run();
        }
        return false;
    }
    GMP::Polyline2DC oPolyline;
    GMP::LineC oLine;
    GMP::CircularArcC oArc;
    // The model is asked rather than lResult, since the builders store only geometry that was
    // built and is not empty.
    if (IsLine() ? poModel->GetLineGeometry(oLine) : poModel->GetArcGeometry(oArc))
    {
        // The cast gives both branches the common base type; the reference then binds to the local
        // line or arc without copying it.
        const GMP::SegmentC& oSegment = IsLine() ? static_cast<const GMP::SegmentC&>(oLine) : oArc;
        oPolyline.SetSpatialReference(oSegment.GetSpatialReference());
        if (oPolyline.AddSegment(oSegment) != GMP_S_OK)
            UTL_ASSERT_TEXT(IsLine() ? "0==poPolyLine->AddSegment(oLine)" : "0==poPolyLine->AddSegment(oArc)");
        poFeature->SetShape(oPolyline);
    }
    else
    {
        poFeature->SetGeometry(ODM::DbFeatureC::GK_Polyline, {});
    }
    // Read once, so that both times are exactly equal.
    const double dNow = GUI::ClockC::Instance().GetUtcSeconds();
    poFeature->SetCreationTime(dNow);
    poFeature->SetModificationTime(dNow);
    poFeature->SetAttributeInfo(poModel->GetFeatureAttribute());
    poModel->SetModified(bModified);
    return true;
}
} // namespace STO
