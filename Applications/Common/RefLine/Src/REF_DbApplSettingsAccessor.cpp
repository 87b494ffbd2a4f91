/*
 * Maps the settings record of a reference-line application to typed getters and setters, and fills
 * such a record from the current model. Filling first gathers the line geometry and the task's
 * method and gives up early if either is missing. Only then does it open a transaction, attach the
 * record, write the fields and commit. Which fields are written depends on the line: a single line
 * or arc gets its points and direction, a line of several elements only the common values.
 * Database errors end in a report and a false result.
 */
#include "REF_DbApplSettingsAccessor.h"

#include "REF_LineComputations.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "DBR_FieldTable.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>
#include <string>

namespace REF
{
namespace ACS
{
namespace
{
// Each descriptor serves both the getter and the setter of its field, so the two cannot drift
// apart in key or type. The leading underscore belongs to the key.
constexpr DBR::DbFieldS F_RefOffset = DBR::DoubleField("_RefOffset", 1);
constexpr DBR::DbFieldS F_RefHtOffset = DBR::DoubleField("_RefHtOffset", 1);
constexpr DBR::DbFieldS F_RefChainage = DBR::DoubleField("_RefChainage", 1);
constexpr DBR::DbFieldS F_LineStartEast = DBR::DoubleField("_LineStartEast", 1);
constexpr DBR::DbFieldS F_LineStartNorth = DBR::DoubleField("_LineStartNorth", 1);
constexpr DBR::DbFieldS F_LineStartOrtHt = DBR::DoubleField("_LineStartOrtHt", 1);
constexpr DBR::DbFieldS F_LineEndEast = DBR::DoubleField("_LineEndEast", 1);
constexpr DBR::DbFieldS F_LineEndNorth = DBR::DoubleField("_LineEndNorth", 1);
constexpr DBR::DbFieldS F_LineEndOrtHt = DBR::DoubleField("_LineEndOrtHt", 1);
constexpr DBR::DbFieldS F_LineLength = DBR::DoubleField("_LineLength", 1);
constexpr DBR::DbFieldS F_LineAzimuth = DBR::DoubleField("_LineAzimuth", 1);
constexpr DBR::DbFieldS F_LineGrade = DBR::DoubleField("_LineGrade", 1);
constexpr DBR::DbFieldS F_ArcPt1East = DBR::DoubleField("_ArcPt1East", 1);
constexpr DBR::DbFieldS F_ArcPt1North = DBR::DoubleField("_ArcPt1North", 1);
constexpr DBR::DbFieldS F_ArcPt1OrtHt = DBR::DoubleField("_ArcPt1OrtHt", 1);
constexpr DBR::DbFieldS F_ArcPt2East = DBR::DoubleField("_ArcPt2East", 1);
constexpr DBR::DbFieldS F_ArcPt2North = DBR::DoubleField("_ArcPt2North", 1);
constexpr DBR::DbFieldS F_ArcPt2OrtHt = DBR::DoubleField("_ArcPt2OrtHt", 1);
constexpr DBR::DbFieldS F_ArcPt3East = DBR::DoubleField("_ArcPt3East", 1);
constexpr DBR::DbFieldS F_ArcPt3North = DBR::DoubleField("_ArcPt3North", 1);
constexpr DBR::DbFieldS F_ArcPt3OrtHt = DBR::DoubleField("_ArcPt3OrtHt", 1);
constexpr DBR::DbFieldS F_ArcRadius = DBR::DoubleField("_ArcRadius", 1);
constexpr DBR::DbFieldS F_ArcLength = DBR::DoubleField("_ArcLength", 1);
constexpr DBR::DbFieldS F_RefLineID = DBR::WTextField("_RefLineID");
constexpr DBR::DbFieldS F_CtrlJobName = DBR::WTextField("_CtrlJobName");
constexpr DBR::DbFieldS F_LineStartPtID = DBR::WTextField("_LineStartPtID");
constexpr DBR::DbFieldS F_LineEndPtID = DBR::WTextField("_LineEndPtID");
constexpr DBR::DbFieldS F_ArcPt1ID = DBR::WTextField("_ArcPt1ID");
constexpr DBR::DbFieldS F_ArcPt2ID = DBR::WTextField("_ArcPt2ID");
constexpr DBR::DbFieldS F_ArcPt3ID = DBR::WTextField("_ArcPt3ID");
// These two are narrow text, unlike the wide text fields above, and therefore have their own
// reader, ReadNarrow.
constexpr DBR::DbFieldS F_Method = DBR::TextField("_Method");
constexpr DBR::DbFieldS F_RefLineType = DBR::TextField("_RefLineType");

// Reads a narrow text field, giving an empty string when the field cannot be read or holds no
// text.
std::string ReadNarrow(const ODM::DbGenericResultAccessorC& oAccessor, const DBR::DbFieldS& oField)
{
    ODM::DbVariantC oValue;
    // The null test matters because a std::string must not be built from a null pointer. The
    // result copies the characters before oValue, which provides them, is destroyed.
    return oAccessor.GetField(oField.pszKey, oValue) && oValue.GetText() != nullptr ? oValue.GetText() : "";
}
} // namespace

DbApplSettingsAccessorC::DbApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase) : GenDbAccessorC(poDatabase) {}

const char* DbApplSettingsAccessorC::GetTableName() const { return "RefLineApplSettings"; }

double DbApplSettingsAccessorC::GetRefOffset() const { return DBR::DbFieldTableC::ReadDouble(*this, F_RefOffset); }
// The descriptor is named twice, once to make the value and once to address the field. Both must
// be the same constant, or a value made for one field would land in another; keep this in mind
// when copying one of these lines.
void DbApplSettingsAccessorC::SetRefOffset(double dValue) { DBR::DbFieldTableC::Write(*this, F_RefOffset, DBR::DbFieldTableC::MakeDouble(F_RefOffset, dValue)); }
double DbApplSettingsAccessorC::GetRefHtOffset() const { return DBR::DbFieldTableC::ReadDouble(*this, F_RefHtOffset); }
void DbApplSettingsAccessorC::SetRefHtOffset(double dValue) { DBR::DbFieldTableC::Write(*this, F_RefHtOffset, DBR::DbFieldTableC::MakeDouble(F_RefHtOffset, dValue)); }
double DbApplSettingsAccessorC::GetRefChainage() const { return DBR::DbFieldTableC::ReadDouble(*this, F_RefChainage); }
void DbApplSettingsAccessorC::SetRefChainage(double dValue) { DBR::DbFieldTableC::Write(*this, F_RefChainage, DBR::DbFieldTableC::MakeDouble(F_RefChainage, dValue)); }
double DbApplSettingsAccessorC::GetLineStartEast() const { return DBR::DbFieldTableC::ReadDouble(*this, F_LineStartEast); }
void DbApplSettingsAccessorC::SetLineStartEast(double dValue) { DBR::DbFieldTableC::Write(*this, F_LineStartEast, DBR::DbFieldTableC::MakeDouble(F_LineStartEast, dValue)); }
double DbApplSettingsAccessorC::GetLineStartNorth() const { return DBR::DbFieldTableC::ReadDouble(*this, F_LineStartNorth); }
void DbApplSettingsAccessorC::SetLineStartNorth(double dValue) { DBR::DbFieldTableC::Write(*this, F_LineStartNorth, DBR::DbFieldTableC::MakeDouble(F_LineStartNorth, dValue)); }
double DbApplSettingsAccessorC::GetLineStartOrtHt() const { return DBR::DbFieldTableC::ReadDouble(*this, F_LineStartOrtHt); }
void DbApplSettingsAccessorC::SetLineStartOrtHt(double dValue) { DBR::DbFieldTableC::Write(*this, F_LineStartOrtHt, DBR::DbFieldTableC::MakeDouble(F_LineStartOrtHt, dValue)); }
double DbApplSettingsAccessorC::GetLineEndEast() const { return DBR::DbFieldTableC::ReadDouble(*this, F_LineEndEast); }
void DbApplSettingsAccessorC::SetLineEndEast(double dValue) { DBR::DbFieldTableC::Write(*this, F_LineEndEast, DBR::DbFieldTableC::MakeDouble(F_LineEndEast, dValue)); }
double DbApplSettingsAccessorC::GetLineEndNorth() const { return DBR::DbFieldTableC::ReadDouble(*this, F_LineEndNorth); }
void DbApplSettingsAccessorC::SetLineEndNorth(double dValue) { DBR::DbFieldTableC::Write(*this, F_LineEndNorth, DBR::DbFieldTableC::MakeDouble(F_LineEndNorth, dValue)); }
double DbApplSettingsAccessorC::GetLineEndOrtHt() const { return DBR::DbFieldTableC::ReadDouble(*this, F_LineEndOrtHt); }
void DbApplSettingsAccessorC::SetLineEndOrtHt(double dValue) { DBR::DbFieldTableC::Write(*this, F_LineEndOrtHt, DBR::DbFieldTableC::MakeDouble(F_LineEndOrtHt, dValue)); }
double DbApplSettingsAccessorC::GetLineLength() const { return DBR::DbFieldTableC::ReadDouble(*this, F_LineLength); }
void DbApplSettingsAccessorC::SetLineLength(double dValue) { DBR::DbFieldTableC::Write(*this, F_LineLength, DBR::DbFieldTableC::MakeDouble(F_LineLength, dValue)); }
double DbApplSettingsAccessorC::GetLineAzimuth() const { return DBR::DbFieldTableC::ReadDouble(*this, F_LineAzimuth); }
void DbApplSettingsAccessorC::SetLineAzimuth(double dValue) { DBR::DbFieldTableC::Write(*this, F_LineAzimuth, DBR::DbFieldTableC::MakeDouble(F_LineAzimuth, dValue)); }
double DbApplSettingsAccessorC::GetLineGrade() const { return DBR::DbFieldTableC::ReadDouble(*this, F_LineGrade); }
void DbApplSettingsAccessorC::SetLineGrade(double dValue) { DBR::DbFieldTableC::Write(*this, F_LineGrade, DBR::DbFieldTableC::MakeDouble(F_LineGrade, dValue)); }
double DbApplSettingsAccessorC::GetArcPt1East() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcPt1East); }
void DbApplSettingsAccessorC::SetArcPt1East(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt1East, DBR::DbFieldTableC::MakeDouble(F_ArcPt1East, dValue)); }
double DbApplSettingsAccessorC::GetArcPt1North() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcPt1North); }
void DbApplSettingsAccessorC::SetArcPt1North(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt1North, DBR::DbFieldTableC::MakeDouble(F_ArcPt1North, dValue)); }
double DbApplSettingsAccessorC::GetArcPt1OrtHt() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcPt1OrtHt); }
void DbApplSettingsAccessorC::SetArcPt1OrtHt(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt1OrtHt, DBR::DbFieldTableC::MakeDouble(F_ArcPt1OrtHt, dValue)); }
double DbApplSettingsAccessorC::GetArcPt2East() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcPt2East); }
void DbApplSettingsAccessorC::SetArcPt2East(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt2East, DBR::DbFieldTableC::MakeDouble(F_ArcPt2East, dValue)); }
double DbApplSettingsAccessorC::GetArcPt2North() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcPt2North); }
void DbApplSettingsAccessorC::SetArcPt2North(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt2North, DBR::DbFieldTableC::MakeDouble(F_ArcPt2North, dValue)); }
double DbApplSettingsAccessorC::GetArcPt2OrtHt() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcPt2OrtHt); }
void DbApplSettingsAccessorC::SetArcPt2OrtHt(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt2OrtHt, DBR::DbFieldTableC::MakeDouble(F_ArcPt2OrtHt, dValue)); }
double DbApplSettingsAccessorC::GetArcPt3East() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcPt3East); }
void DbApplSettingsAccessorC::SetArcPt3East(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt3East, DBR::DbFieldTableC::MakeDouble(F_ArcPt3East, dValue)); }
double DbApplSettingsAccessorC::GetArcPt3North() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcPt3North); }
void DbApplSettingsAccessorC::SetArcPt3North(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt3North, DBR::DbFieldTableC::MakeDouble(F_ArcPt3North, dValue)); }
double DbApplSettingsAccessorC::GetArcPt3OrtHt() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcPt3OrtHt); }
void DbApplSettingsAccessorC::SetArcPt3OrtHt(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt3OrtHt, DBR::DbFieldTableC::MakeDouble(F_ArcPt3OrtHt, dValue)); }
double DbApplSettingsAccessorC::GetArcRadius() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcRadius); }
void DbApplSettingsAccessorC::SetArcRadius(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcRadius, DBR::DbFieldTableC::MakeDouble(F_ArcRadius, dValue)); }
double DbApplSettingsAccessorC::GetArcLength() const { return DBR::DbFieldTableC::ReadDouble(*this, F_ArcLength); }
void DbApplSettingsAccessorC::SetArcLength(double dValue) { DBR::DbFieldTableC::Write(*this, F_ArcLength, DBR::DbFieldTableC::MakeDouble(F_ArcLength, dValue)); }
// The text is read into a local string and returned by value, so the caller's string does not
// change when the record is written later.
StringC DbApplSettingsAccessorC::GetRefLineID() const { StringC str; DBR::DbFieldTableC::ReadString(*this, F_RefLineID, str); return str; }
void DbApplSettingsAccessorC::SetRefLineID(const StringC& strValue) { DBR::DbFieldTableC::Write(*this, F_RefLineID, DBR::DbFieldTableC::MakeString(F_RefLineID, strValue)); }
StringC DbApplSettingsAccessorC::GetCtrlJobName() const { StringC str; DBR::DbFieldTableC::ReadString(*this, F_CtrlJobName, str); return str; }
void DbApplSettingsAccessorC::SetCtrlJobName(const StringC& strValue) { DBR::DbFieldTableC::Write(*this, F_CtrlJobName, DBR::DbFieldTableC::MakeString(F_CtrlJobName, strValue)); }
StringC DbApplSettingsAccessorC::GetLineStartPtID() const { StringC str; DBR::DbFieldTableC::ReadString(*this, F_LineStartPtID, str); return str; }
void DbApplSettingsAccessorC::SetLineStartPtID(const StringC& strValue) { DBR::DbFieldTableC::Write(*this, F_LineStartPtID, DBR::DbFieldTableC::MakeString(F_LineStartPtID, strValue)); }
StringC DbApplSettingsAccessorC::GetLineEndPtID() const { StringC str; DBR::DbFieldTableC::ReadString(*this, F_LineEndPtID, str); return str; }
void DbApplSettingsAccessorC::SetLineEndPtID(const StringC& strValue) { DBR::DbFieldTableC::Write(*this, F_LineEndPtID, DBR::DbFieldTableC::MakeString(F_LineEndPtID, strValue)); }
StringC DbApplSettingsAccessorC::GetArcPt1ID() const { StringC str; DBR::DbFieldTableC::ReadString(*this, F_ArcPt1ID, str); return str; }
void DbApplSettingsAccessorC::SetArcPt1ID(const StringC& strValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt1ID, DBR::DbFieldTableC::MakeString(F_ArcPt1ID, strValue)); }
StringC DbApplSettingsAccessorC::GetArcPt2ID() const { StringC str; DBR::DbFieldTableC::ReadString(*this, F_ArcPt2ID, str); return str; }
void DbApplSettingsAccessorC::SetArcPt2ID(const StringC& strValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt2ID, DBR::DbFieldTableC::MakeString(F_ArcPt2ID, strValue)); }
StringC DbApplSettingsAccessorC::GetArcPt3ID() const { StringC str; DBR::DbFieldTableC::ReadString(*this, F_ArcPt3ID, str); return str; }
void DbApplSettingsAccessorC::SetArcPt3ID(const StringC& strValue) { DBR::DbFieldTableC::Write(*this, F_ArcPt3ID, DBR::DbFieldTableC::MakeString(F_ArcPt3ID, strValue)); }
std::string DbApplSettingsAccessorC::GetMethod() const { return ReadNarrow(*this, F_Method); }
void DbApplSettingsAccessorC::SetMethod(const char* pszValue) { DBR::DbFieldTableC::Write(*this, F_Method, DBR::DbFieldTableC::MakeText(F_Method, pszValue)); }
std::string DbApplSettingsAccessorC::GetRefLineType() const { return ReadNarrow(*this, F_RefLineType); }
void DbApplSettingsAccessorC::SetRefLineType(const char* pszValue) { DBR::DbFieldTableC::Write(*this, F_RefLineType, DBR::DbFieldTableC::MakeText(F_RefLineType, pszValue)); }

// Touches every field this accessor knows: texts become empty and numbers 0.0. A new field needs a
// line here too, or it would be left out of the reset. A height of 0.0 set here cannot be told
// from a real height of zero.
void DbApplSettingsAccessorC::InitDefaults()
{
    SetMethod("");
    SetRefLineID(StringC());
    SetRefLineType("");
    SetCtrlJobName(StringC());
    SetRefOffset(0.0);
    SetRefHtOffset(0.0);
    SetRefChainage(0.0);
    SetLineStartPtID(StringC());
    SetLineStartEast(0.0);
    SetLineStartNorth(0.0);
    SetLineStartOrtHt(0.0);
    SetLineEndPtID(StringC());
    SetLineEndEast(0.0);
    SetLineEndNorth(0.0);
    SetLineEndOrtHt(0.0);
    SetLineLength(0.0);
    SetLineAzimuth(0.0);
    SetLineGrade(0.0);
    SetArcPt1ID(StringC());
    SetArcPt1East(0.0);
    SetArcPt1North(0.0);
    SetArcPt1OrtHt(0.0);
    SetArcPt2ID(StringC());
    SetArcPt2East(0.0);
    SetArcPt2North(0.0);
    SetArcPt2OrtHt(0.0);
    SetArcPt3ID(StringC());
    SetArcPt3East(0.0);
    SetArcPt3North(0.0);
    SetArcPt3OrtHt(0.0);
    SetArcRadius(0.0);
    SetArcLength(0.0);
}
} // namespace ACS

namespace
{
// The reference line's own report of a job error while its settings are written.
constexpr long MSG_SETTINGS_NOT_WRITTEN = 10010001;

// Gives the method text stored for a task, or null for a number that is no task, 0 included. The
// cases match ConfigModelC::TaskE: measuring tasks share one text, stake-out tasks another, and
// the grid has its own. A new task has to be added here, otherwise its settings record is refused.
const char* MethodOf(long lTask)
{
    switch (lTask)
    {
    case 1:
    case 4:
    case 5:
    case 6:
    case 11:
        return "Measure Points";
    case 2:
    case 7:
    case 8:
    case 9:
    case 10:
        return "Stakeout Points";
    case 3:
        return "Grid Stakeout";
    default:
        return nullptr;
    }
}

// Reads a number that is expected to be in the model. A missing item, an empty one and a failed
// read are all reported with the caller's text and become 0.0, so the record is still written and
// the caller cannot tell such a 0.0 from a real one.
double ReadReal(const RefLineModelC& oModel, long lId, const char* pszAssertion)
{
    double dValue = 0.0;
    // The order counts: the item must exist before it is asked whether it is empty, and it is read
    // only when it holds something.
    if (!oModel.HasItem(lId) || oModel.IsItemEmpty(lId) || !oModel.GetItemVal(lId, dValue))
    {
        UTL_ASSERT_TEXT(pszAssertion);
        return 0.0;
    }
    return dValue;
}

// A point without height keeps no height field: the undefined marker is no height to read.
void WriteHeight(ACS::DbApplSettingsAccessorC& oRecord, void (ACS::DbApplSettingsAccessorC::*pfnSet)(double),
                 double dHeight)
{
    // The setter comes in as a member pointer so that one test serves all five height fields. When
    // the height is undefined nothing is written, and the field stays as the record had it.
    if (!GMP::IsUndefined(dHeight))
    {
        (oRecord.*pfnSet)(dHeight);
    }
}

// Writes the points of a single element under either the line or the arc fields, never both. The
// fields of the other kind are not cleared, so a reader has to go by the stored line type to know
// which set counts.
void WriteEnds(ACS::DbApplSettingsAccessorC& oRecord, const LineDescriptionC& oLine, bool bArc, double dLength)
{
    if (!bArc)
    {
        oRecord.SetLineStartEast(oLine.dStartEast);
        oRecord.SetLineStartNorth(oLine.dStartNorth);
        WriteHeight(oRecord, &ACS::DbApplSettingsAccessorC::SetLineStartOrtHt, oLine.dStartHeight);
        oRecord.SetLineStartPtID(oLine.strStartPtId);
        oRecord.SetLineEndEast(oLine.dEndEast);
        oRecord.SetLineEndNorth(oLine.dEndNorth);
        WriteHeight(oRecord, &ACS::DbApplSettingsAccessorC::SetLineEndOrtHt, oLine.dEndHeight);
        oRecord.SetLineEndPtID(oLine.strEndPtId);
        return;
    }
    // An arc takes three points: start, middle and end become points 1, 2 and 3. The end therefore
    // goes to point 3, not point 2.
    oRecord.SetArcPt1East(oLine.dStartEast);
    oRecord.SetArcPt1North(oLine.dStartNorth);
    WriteHeight(oRecord, &ACS::DbApplSettingsAccessorC::SetArcPt1OrtHt, oLine.dStartHeight);
    oRecord.SetArcPt1ID(oLine.strStartPtId);
    oRecord.SetArcPt2East(oLine.dMidEast);
    oRecord.SetArcPt2North(oLine.dMidNorth);
    WriteHeight(oRecord, &ACS::DbApplSettingsAccessorC::SetArcPt2OrtHt, oLine.dMidHeight);
    oRecord.SetArcPt2ID(oLine.strMidPtId);
    oRecord.SetArcPt3East(oLine.dEndEast);
    oRecord.SetArcPt3North(oLine.dEndNorth);
    WriteHeight(oRecord, &ACS::DbApplSettingsAccessorC::SetArcPt3OrtHt, oLine.dEndHeight);
    oRecord.SetArcPt3ID(oLine.strEndPtId);
    // The same length is also stored as the line length by the caller, so for an arc both fields
    // agree.
    oRecord.SetArcLength(dLength);
    oRecord.SetArcRadius(oLine.dRadius);
}
} // namespace

// Fills the settings record of an application object from the model and returns true only after
// the commit. A null model, missing geometry and an unknown task are reported as assertions, while
// a null application object returns false quietly.
bool CreateDbApplSettings(const ODM::DbObjectC& oApplication, RefLineModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // No record: the job refused it, and its store tells when it refuses the points.
    if (oApplication.IsNull())
    {
        return false;
    }
    LinePtrT spUsed;
    LinePtrT spWhole;
    GetLineGeometry(poModel, spUsed, spWhole, nullptr, nullptr, nullptr);
    // The element count must be tested before the last element is fetched below: with no elements,
    // count - 1 would wrap round to the largest size_t.
    if (!spUsed || !spWhole || spUsed->GetHorizontalCount() == 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const long lTask = poModel->GetTask();
    const char* pszMethod = MethodOf(lTask);
    // Checked before the transaction opens, so an unknown task leaves the record untouched.
    if (pszMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    LineDescriptionC oLine;
    GetLineEndpoints(poModel, spWhole, oLine);
    // Counted on the whole line, not the used part: this number later decides whether the record
    // describes a line of several elements.
    const size_t nElements = spWhole->GetHorizontalCount();
    const GMP::SegmentC* poFirst = spUsed->GetHorizontalElement(0);
    const GMP::SegmentC* poLast = spUsed->GetHorizontalElement(spUsed->GetHorizontalCount() - 1);
    // Only the first used element is examined. That is enough because the answer is used just for
    // records that describe a single element.
    const bool bStraight = poFirst->GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment;
    const bool bReverse = poModel->IsReverseLine();
    // A reversed line begins at the far end of its last element, so the end direction is turned by
    // half a circle. An end direction of 0.5 becomes about 3.64; values beyond a full circle are
    // brought back into range before storing.
    const double dDirection = bReverse ? poLast->GetToDir() + std::numbers::pi : poFirst->GetFromDir();
    // Stays 0.0 when either height is undefined or the used line has no length. A computed angle
    // does not come out as 0.0, since a level line already gives pi / 2.
    double dZenith = 0.0;
    if (!GMP::IsUndefined(oLine.dStartHeight) && !GMP::IsUndefined(oLine.dEndHeight) && spUsed->GetLength() > 0.0)
    {
        // The angle is measured from the vertical, in radians. A rise of 1 over a length of 100
        // gives 1.5708 - 0.0100 = 1.5608, and a fall of 1 gives 1.5808.
        dZenith = std::numbers::pi / 2.0 - std::atan2(oLine.dEndHeight - oLine.dStartHeight, spUsed->GetLength());
    }
    const bool bSegmentTask = IsSegmentTask(lTask);
    try
    {
        // Everything that can be refused without the database has been checked by now, so the
        // transaction spans only the writing of the record.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ACS::DbApplSettingsAccessorC oRecord(oApplication.GetDatabase());
        // The accessor has to be attached to the application object before the first setter, as
        // the setters write through it.
        oRecord.Attach(oApplication);
        oRecord.SetMethod(pszMethod);
        // With three elements, a line task gives "RefLine", while a segment task picks out one
        // element and gives "Line" or "Arc" by its shape. A line of one element is also stored as
        // "Line" or "Arc".
        const bool bRefLine = !bSegmentTask && nElements > 1;
        oRecord.SetRefLineType(bRefLine ? "RefLine" : (bStraight ? "Line" : "Arc"));
        const bool bShifts = poModel->GetApplyShifts();
        // With shifts switched off 0.0 is stored and the item is not read at all, so an empty
        // shift item raises no report in that case. The height shift below works the same way.
        oRecord.SetRefOffset(bShifts ? ReadReal(*poModel, RefLineModelC::MI_LEFTRIGHT_SHIFT,
                                                "poModel->GetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, dHorizontalShift)")
                                     : 0.0);
        oRecord.SetRefHtOffset(bShifts ? ReadReal(*poModel, RefLineModelC::MI_VERTICAL_SHIFT,
                                                  "poModel->GetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, dVerticalShift)")
                                       : 0.0);
        // Without a database behind the job helper the name field is left alone and the rest of
        // the record is still written.
        if (ODM::DbDatabaseC* poJob = poModel->GetJobHelper()->GetDatabase())
        {
            oRecord.SetCtrlJobName(poJob->GetJobInfo().GetName());
        }
        StringC strName;
        // A line without a name is no error: the field is skipped instead of being overwritten
        // with an empty text.
        if (poModel->GetItemVal(RefLineModelC::MI_LINE_NAME, strName) && !strName.IsEmpty())
        {
            oRecord.SetRefLineID(strName);
        }
        // A segment task stores the length of its segment, the other tasks that of the line. The
        // value is kept because an arc needs it a second time in WriteEnds.
        const double dLength =
            bSegmentTask ? ReadReal(*poModel, RefLineModelC::MI_SEGMENT_LENGTH,
                                    "poModel->GetItemVal(poModel->MI_SEGMENT_LENGTH, dLength)")
                         : ReadReal(*poModel, RefLineModelC::MI_LINE_LENGTH,
                                    "poModel->GetItemVal(poModel->MI_LINE_LENGTH, dLength)");
        oRecord.SetLineLength(dLength);
        oRecord.SetRefChainage(ReadReal(*poModel, RefLineModelC::MI_LINE_START_CHAINAGE,
                                        "poModel->GetItemVal(poModel->MI_LINE_START_CHAINAGE, dStartChainage)"));
        // A line of several elements has no single shape or direction, so its points, azimuth and
        // grade are not written.
        if (!bRefLine)
        {
            // The flag is inverted: WriteEnds asks whether the element is an arc.
            WriteEnds(oRecord, oLine, !bStraight, dLength);
            // Stored bearings are grid azimuths.
            double dAzimuth = std::fmod(MAT::ConvertAzimuthDirection(dDirection), 2.0 * std::numbers::pi);
            // std::fmod keeps the sign of its first argument, so a negative angle needs a full
            // circle added. -0.5 becomes about 5.78, while 7.0 has already been reduced to about
            // 0.72.
            oRecord.SetLineAzimuth(dAzimuth < 0.0 ? dAzimuth + 2.0 * std::numbers::pi : dAzimuth);
            // The grade field receives the angle from the vertical worked out above, not a ratio
            // or a percentage: a level line is stored as about 1.5708.
            oRecord.SetLineGrade(dZenith);
        }
        // Must stay the last step. An exception from any write above skips it, so a partly filled
        // record is never committed here.
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Only database errors are handled here; any other exception passes on to the caller. The
        // user sees the report, and the caller learns of the failure from the false result.
        ABL::ShowNumberedErrorReport(oError, MSG_SETTINGS_NOT_WRITTEN);
        return false;
    }
}
} // namespace REF
