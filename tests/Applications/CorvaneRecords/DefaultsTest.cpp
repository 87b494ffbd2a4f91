/*
 * Runs InitDefaults for each accessor class in a table of cases and compares the stored record
 * with what that case expects: how many fields, which are absent, what some of them hold, and
 * which assertions were reported on the way. The cases are plain data built by AllDefaults, and
 * one loop works through them. The classes are handled through their common base, so a new table
 * needs only a new case. The number of fields is checked exactly, so a default that is added or
 * lost fails even when its key is not listed.
 */
#include <cmath>
#include <functional>
#include "CV_2ndDTMPointsAccessor.h"
#include "CV_2ndLinePointsAccessor.h"
#include "CV_CrownHeaderAccessor.h"
#include "CV_CrownPointsAccessor.h"
#include "CV_DTMHeaderAccessor.h"
#include "CV_DTMPointsAccessor.h"
#include "CV_LayerHeaderAccessor.h"
#include "CV_LayerPointsAccessor.h"
#include "CV_SlopeHeaderAccessor.h"
#include "CV_SlopePointsAccessor.h"
#include "CV_StringlineHeaderAccessor.h"
#include "CV_StringlinePointsAccessor.h"
#include "CV_XSlopeHeaderAccessor.h"
#include "CV_XSlopePointsAccessor.h"
#include "RecordFixture.h"

namespace
{
using namespace CV;

// A field value expected in a record written by InitDefaults alone.
struct ExpectedS
{
    const char* pszKey;
    ODM::DbVariantC oValue;
};

// The unit is part of the expected value, since the same number may be stored as a length, an
// angle or a plain ratio.
ODM::DbVariantC D(double d, int nUnit) { return ODM::DbVariantC(ODM::VT_Double, d, nUnit); }
ODM::DbVariantC W(const wchar_t* psz) { return ODM::DbVariantC(ODM::VT_WText, psz, -1); }
ODM::DbVariantC N(const char* psz) { return ODM::DbVariantC(ODM::VT_Text, psz, -1); }
ODM::DbVariantC S(short n) { return ODM::DbVariantC(ODM::VT_Short, n, 0); }

// Used as the expected value of the grade and cross-slope fields in several tables. The last test
// in this file derives it from a slope of 3 percent.
const double s_dGrade = 1.5408053219380187;
// Compared as a whole string with the file named in each report, so the path must have exactly
// this form.
const char* const s_psz2ndDtmHeader = "Applications/Common/Corvane/Hdr/CV_2ndDTMPointsAccessor.h";
const char* const s_pszDtmHeader = "Applications/Common/Corvane/Hdr/CV_DTMPointsAccessor.h";

struct DefaultsCaseS
{
    const char* pszTable;
    // Creates a fresh accessor for the case. The classes differ in type, so the case stores a
    // function that returns the common base.
    std::function<std::unique_ptr<ODM::DbGenericResultAccessorC>()> fnMake;
    // An exact count. The CVPoints case expects 36, which with its 6 absent fields gives the 42
    // fields that the round-trip test lists for that table.
    size_t nFields;                              // fields the defaults write
    std::vector<const char*> vecAbsent;          // fields that stay absent
    std::vector<ExpectedS> vecValues;            // some written values
    // File and line of each report. The order is that of the calls, not of the header: in the
    // CV2ndDTMPoints case 146 comes after 155.
    std::vector<std::pair<const char*, int>> vecAssertions;  // reported, in order
};

template <class T>
std::function<std::unique_ptr<ODM::DbGenericResultAccessorC>()> Make()
{
    // The lambda returns a pointer to T, and std::function converts it to the base pointer named
    // in the return type.
    return [] { return std::make_unique<T>(); };
}

std::vector<DefaultsCaseS> AllDefaults()
{
    // The counts can be worked out from the field lists in the round-trip test. CVCrownPoints has
    // the 36 defaults of CVPoints plus 20 fields of its own, less 2 that stay absent, which is 54.
    // CVLayerPoints has 36 plus 10 less 1, which is 45. In CV2ndDTMPoints and CVDTMPoints many of
    // the shared fields are stubs that report an assertion instead of writing, hence the low
    // counts of 18 and 19. A change to the defaults of CVPoints can therefore move several of
    // these numbers at once.
    return {
        {"CVPoints", Make<DbPointsAccessorC>(), 36,
         {"_ActHgtEndVtlPnt", "_DelHgtEndVtlPnt", "_NearestVtTangPt", "_OffDirMethod", "_DefAngleToAlgn",
          "_ActAngleToAlgn"},
         {{"_CentreLineGrade", D(s_dGrade, 9)}, {"_CLineType", S(2)}, {"_CurrentChainage", D(579.789, 1)},
          {"_CutFill", N("Cut")}, {"_DesignPtEasting", D(750000.0, 1)}, {"_RoadScaleFactor", D(1.0, 0)},
          {"_SquSlopeDist", D(0.0, 1)}},
         {}},
        {"CV2ndLinPoints", Make<Db2ndLinePointsAccessorC>(), 6, {}, {{"_2nd_Lin_Name", W(L"")}}, {}},
        {"CV2ndDTMPoints", Make<Db2ndDTMPointsAccessorC>(), 18,
         {"_CLineHeight", "_CurrentChainage", "_StakeDiffNorth", "_ActHgtEndVtlPnt"},
         {{"_2nd_DTM_Height", D(340.0, 1)}, {"_2nd_DTM_Name", W(L"My2ndDTM")}, {"_2nd_DTM_FlDir", D(54.0, 9)},
          {"_2nd_DTM_FlRat", D(1.0 / 2.145, 0)}, {"_CutFill", N("Cut")}, {"_CentreLineGrade", D(s_dGrade, 9)}},
         {{s_psz2ndDtmHeader, 92},  {s_psz2ndDtmHeader, 95},  {s_psz2ndDtmHeader, 98},  {s_psz2ndDtmHeader, 101},
          {s_psz2ndDtmHeader, 104}, {s_psz2ndDtmHeader, 107}, {s_psz2ndDtmHeader, 110}, {s_psz2ndDtmHeader, 113},
          {s_psz2ndDtmHeader, 116}, {s_psz2ndDtmHeader, 119}, {s_psz2ndDtmHeader, 122}, {s_psz2ndDtmHeader, 125},
          {s_psz2ndDtmHeader, 128}, {s_psz2ndDtmHeader, 131}, {s_psz2ndDtmHeader, 134}, {s_psz2ndDtmHeader, 137},
          {s_psz2ndDtmHeader, 140}, {s_psz2ndDtmHeader, 143}, {s_psz2ndDtmHeader, 149}, {s_psz2ndDtmHeader, 152},
          {s_psz2ndDtmHeader, 155}, {s_psz2ndDtmHeader, 146}, {s_psz2ndDtmHeader, 158}}},
        {"CVDTMPoints", Make<DbDTMPointsAccessorC>(), 19, {"_DTMDelHgt", "_CLineRadius", "_StakeOffset"},
         {{"_StakeHeightDiff", D(1.5, 1)}, {"_DTMName", W(L"MyDTM")}, {"_FlowRatio", D(1.0 / 2.145, 0)}},
         {{s_pszDtmHeader, 111}, {s_pszDtmHeader, 114}, {s_pszDtmHeader, 117}, {s_pszDtmHeader, 120},
          {s_pszDtmHeader, 123}, {s_pszDtmHeader, 126}, {s_pszDtmHeader, 129}, {s_pszDtmHeader, 132},
          {s_pszDtmHeader, 135}, {s_pszDtmHeader, 138}, {s_pszDtmHeader, 141}, {s_pszDtmHeader, 144},
          {s_pszDtmHeader, 147}, {s_pszDtmHeader, 150}, {s_pszDtmHeader, 153}, {s_pszDtmHeader, 156},
          {s_pszDtmHeader, 159}, {s_pszDtmHeader, 165}, {s_pszDtmHeader, 168}, {s_pszDtmHeader, 171},
          {s_pszDtmHeader, 162}, {s_pszDtmHeader, 174}}},
        {"CVCrownPoints", Make<DbCrownPointsAccessorC>(), 54, {"_DeltaHeightLeft", "_DeltaHeightRght"},
         {{"_ActXSlope", W(L"Left")}, {"_LXSlopeRatio", D(s_dGrade, 9)}, {"_MStrlineName", W(L"MyMiddleStringline")}},
         {}},
        {"CVStringlinePoints", Make<DbStringlinePointsAccessorC>(), 39, {}, {{"_StrlineName", W(L"MyStringline")}}, {}},
        {"CVSlopePoints", Make<DbSlopePointsAccessorC>(), 51,
         {"_DesignPtEasting", "_DesPtEllHeight", "_DesPtNorthing", "_DesPtOrtHeight", "dRefOffset"},
         {{"_2ndLineName", W(L"2ndStringLine")}, {"_CurrentRatio", D(1.0 / 2.145, 9)}, {"_SlopeRatio", D(0.5, 9)},
          {"_SlpMan", W(L"Design")}, {"_SlopeType", S(1)}},
         {}},
        {"CVXSlopePoints", Make<DbXSlopePointsAccessorC>(), 50, {"_OffsetRfStrline", "_XSlopeHgtDiff"},
         {{"_XSlopeRatio", D(s_dGrade, 9)}, {"_XSlopeWidth", D(3.5, 1)}, {"_RtStrlineName", W(L"MyRightStringline")}},
         {}},
        {"CVLayerPoints", Make<DbLayerPointsAccessorC>(), 45, {"_ChainageInc"},
         {{"_HDiffLStrline", D(12.45, 1)}, {"_HDiffRStrline", D(12.45, 1)}, {"_XSlopeRatio", D(s_dGrade, 9)}},
         {}},
        {"RoadHeaderBase", Make<DbHeaderAccessorBaseC>(), 6, {}, {{"_ProjectName", W(L"MyProject")}}, {}},
        {"CVHeader", Make<DbHeaderAccessorC>(), 8, {},
         {{"_TaskType", N("Stake Centerline")}, {"_LayerName", W(L"MyLayer")}}, {}},
        {"CVDTMHeader", Make<DbDTMHeaderAccessorC>(), 9, {"_RoadJobName"},
         {{"_DTM_JobName", W(L"MyDTMJob")}, {"_DTMJobName", W(L"MyDTMJob")}, {"_DTMTask", W(L"DTMTask")}}, {}},
        {"CVCrownHeader", Make<DbCrownHeaderAccessorC>(), 12, {}, {{"_CrownTask", W(L"MyCrown")}}, {}},
        {"CVStringlineHeader", Make<DbStringlineHeaderAccessorC>(), 10, {},
         {{"_StringlineTask", W(L"MyStringline")}}, {}},
        {"CVSlopeHeader", Make<DbSlopeHeaderAccessorC>(), 11, {}, {{"_2ndLineName", W(L"2ndStringline")}}, {}},
        {"CVXSlopeHeader", Make<DbXSlopeHeaderAccessorC>(), 11, {}, {{"_XSlopeTask", W(L"MyXSlope")}}, {}},
        {"CVLayerHeader", Make<DbLayerHeaderAccessorC>(), 11, {}, {{"_LayerTask", W(L"LayerTask")}}, {}},
    };
}
} // namespace

using DefaultsTest = RecordFixture;

TEST_F(DefaultsTest, EveryTableWritesItsDefaultsThroughItsOwnSlots)
{
    for (const DefaultsCaseS& oCase : AllDefaults())
    {
        SCOPED_TRACE(oCase.pszTable);
        // Some cases report on purpose, so the log is emptied per case. Otherwise the 23 reports
        // of CV2ndDTMPoints would be counted again for the next table.
        UTL::ClearAssertionReports();
        auto poAccessor = oCase.fnMake();
        // Header accessors are attached to the point as well, which is why Record is called below
        // without its second argument. The records share one parent and are told apart by table
        // name.
        poAccessor->Attach(m_oPoint.GetHandle());
        poAccessor->InitDefaults();
        const ODM::DbGenericResultC oRecord = Record(oCase.pszTable);
        // A failed ASSERT ends the whole test, so the tables after this one are not checked in
        // that run.
        ASSERT_FALSE(oRecord.IsNull());
        EXPECT_EQ(oCase.nFields, oRecord.GetFieldKeys().size());
        ODM::DbVariantC oValue;
        for (const char* pszKey : oCase.vecAbsent)
        {
            EXPECT_FALSE(oRecord.GetField(pszKey, oValue)) << pszKey;
        }
        for (const ExpectedS& oExpected : oCase.vecValues)
        {
            ASSERT_TRUE(oRecord.GetField(oExpected.pszKey, oValue)) << oExpected.pszKey;
            EXPECT_TRUE(oValue == oExpected.oValue) << oExpected.pszKey;
        }
        const auto& vecReports = UTL::GetAssertionReports();
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(oCase.vecAssertions.size(), vecReports.size());
        for (size_t n = 0; n < vecReports.size(); ++n)
        {
            EXPECT_EQ("false", vecReports[n].strExpression);
            EXPECT_EQ(oCase.vecAssertions[n].first, vecReports[n].strFile);
            EXPECT_EQ(oCase.vecAssertions[n].second, vecReports[n].nLine) << "report " << n;
        }
    }
}

TEST_F(DefaultsTest, TheCrossSlopeDefaultIsAThreePercentSlopeFromTheVertical)
{
    // The grade is an angle in radians measured from the vertical. A slope of 3 percent rises 0.03
    // over a run of 1, so its angle from the vertical is atan(1 / 0.03), about 1.5408.
    EXPECT_DOUBLE_EQ(std::atan(1.0 / 0.03), s_dGrade);
    // The same angle reached from the horizontal: a quarter turn, 1.5708, less atan(0.03), which
    // is about 0.0300.
    EXPECT_DOUBLE_EQ(M_PI / 2.0 - std::atan(0.03), s_dGrade);
}
