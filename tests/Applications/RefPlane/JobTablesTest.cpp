/*
 * Checks the accessors of the application's job tables against a real job: which fields the
 * defaults write, in which order and kind, what a missing field reads as, and that written values
 * come back. The expected fields are a list of table cases, and one test runs InitDefaults for
 * each case and compares the stored record and the trace lines with it. The accessors are attached
 * to one application object, created anew in the job for each test.
 */
#include "JobFixture.h"
#include "REP_ApplSettingsAccessor.h"
#include "REP_MeasurePntsResultAccessor.h"
#include "REP_PlaneDefPntsAccessor.h"
#include "REP_PlaneSettingsAccessor.h"
#include "REP_PolygonPerimeterPntAccessor.h"
#include "REP_ScanningInfoAccessor.h"
#include "REP_ScanningPntsResultAccessor.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One field that InitDefaults writes: its key, its value kind, its setter and its value.
struct DefaultS
{
    std::string strKey;
    short nKind;
    std::string strSetter;
    // Compared through GetDouble for the short, long and double kinds alike, so the 1 of the short
    // field _CoordType is written here as 1.0.
    double dValue = 0.0;
    // Null expects an empty text; _UseFlag and _OutOfLimit are the fields that start with a word.
    const wchar_t* pszText = nullptr;
};

// What InitDefaults has to do to one table. The class name is needed beside the table name because
// the trace lines are labelled with the class and the setter, while the record is looked up by
// table.
struct TableCaseS
{
    const char* pszClass;
    const char* pszTable;
    // Makes the accessor without a database argument, so the test also shows that attaching it to
    // the owner is enough for its defaults to reach the job.
    std::function<std::unique_ptr<ODM::DbGenericResultAccessorC>()> fnMake;
    // In the order of writing: entry n is compared with trace line n, so moving a setter inside
    // InitDefaults means moving its entry here.
    std::vector<DefaultS> vecDefaults;
    // Keys that must not be in the record after the defaults, although the accessor has a getter
    // for them.
    std::vector<const char*> vecAbsent;
};

// Hides the accessor's type behind the common base, so that accessors of different classes fit
// into one list and each is built when its case runs.
template <class T> std::function<std::unique_ptr<ODM::DbGenericResultAccessorC>()> Make()
{
    return [] { return std::make_unique<T>(); };
}

// Fields of kind double that start at 0.0, given as pairs of key and setter; the value is left to
// DefaultS.
std::vector<DefaultS> Doubles(std::initializer_list<std::pair<const char*, const char*>> aoFields)
{
    std::vector<DefaultS> vecFields;
    for (const auto& [pszKey, pszSetter] : aoFields)
    {
        vecFields.push_back({pszKey, ODM::VT_Double, pszSetter});
    }
    return vecFields;
}

// Takes the first list by value and appends to that copy, keeping the order of both. The scanning
// information nests two calls: 7 grid and spacing fields, 8 of corner 1 and 8 of corner 2 make 23
// expected trace lines.
std::vector<DefaultS> Joined(std::vector<DefaultS> vecA, const std::vector<DefaultS>& vecB)
{
    vecA.insert(vecA.end(), vecB.begin(), vecB.end());
    return vecA;
}

// The eight fields of one perimeter corner, coordinates first, then angles. For '1' the first is
// _Perimeter1X with SetPerimeter1X and the last _PM1VAngle with SetPerimeter1VAngle: the angle
// keys have a shorter prefix than their setters, so the two names can't be built from one stem.
std::vector<DefaultS> Corner(char cCorner)
{
    std::vector<DefaultS> vecFields;
    for (const char* pszAxis : {"X", "Y", "Z", "E", "N", "H"})
    {
        vecFields.push_back({std::string("_Perimeter") + cCorner + pszAxis, ODM::VT_Double,
                             std::string("SetPerimeter") + cCorner + pszAxis});
    }
    for (const char* pszAngle : {"Hz", "V"})
    {
        vecFields.push_back({std::string("_PM") + cCorner + pszAngle + "Angle", ODM::VT_Double,
                             std::string("SetPerimeter") + cCorner + pszAngle + "Angle"});
    }
    return vecFields;
}

std::vector<TableCaseS> AllTables()
{
    using namespace REP;
    // A new default field needs an entry at its place in the writing order, or the count of trace
    // lines no longer matches. A field without a default belongs in the last list of its case, as
    // _OriginPointRef and _OffsetVal do.
    return {
        {"MeasurePntsResultAccessorC", "REPMeasurePnts", Make<MeasurePntsResultAccessorC>(),
         Doubles({{"_DeltaD", "SetDeltaDFromPlane"},
                  {"_DeltaHt", "SetDeltaHtFromPlane"},
                  {"_XCoordinate", "SetXCoordinate"},
                  {"_YCoordinate", "SetYCoordinate"},
                  {"_ZCoordinate", "SetZCoordinate"}}),
         {}},
        {"ApplSettingsAccessorC", "REPApplSettings", Make<ApplSettingsAccessorC>(),
         {{"_TaskName", ODM::VT_Text, "SetTaskName"},
          {"_StationX", ODM::VT_Double, "SetStationX"},
          {"_StationY", ODM::VT_Double, "SetStationY"},
          {"_StationZ", ODM::VT_Double, "SetStationZ"},
          {"_PlaneID", ODM::VT_WText, "SetPlaneId"},
          {"_DeltaDLimit", ODM::VT_Double, "SetDeltaDLimit"},
          {"_DeltaDMax", ODM::VT_Double, "SetDeltaDMax"},
          {"_StdDev", ODM::VT_Double, "SetStdDev"},
          {"_NoOfPnts", ODM::VT_Long, "SetNoOfPoints"},
          {"_OriginPntID", ODM::VT_WText, "SetOriginPntId"},
          {"_OriginPntX", ODM::VT_Double, "SetOriginX"},
          {"_OriginPntY", ODM::VT_Double, "SetOriginY"},
          {"_OriginPntZ", ODM::VT_Double, "SetOriginZ"},
          {"_OffsetPntRef", ODM::VT_PointRef, "SetOffsetPntRef"},
          {"_OffsetValue", ODM::VT_Double, "SetOffsetValue"}},
         {}},
        {"PlaneDefPntsAccessorC", "REPPlaneDefPnts", Make<PlaneDefPntsAccessorC>(),
         {{"_XCoordinate", ODM::VT_Double, "SetXCoordinate"},
          {"_YCoordinate", ODM::VT_Double, "SetYCoordinate"},
          {"_ZCoordinate", ODM::VT_Double, "SetZCoordinate"},
          {"_UseFlag", ODM::VT_WText, "SetUseFlag", 0.0, L"Yes"},
          {"_OutOfLimit", ODM::VT_WText, "SetOutOfLimit", 0.0, L"No"},
          {"_DeltaDFromPlane", ODM::VT_Double, "SetDeltaDFromPlane"}},
         {}},
        {"PlaneSettingsAccessorC", "REPPlaneSettings", Make<PlaneSettingsAccessorC>(),
         {{"_+SidePointRef", ODM::VT_PointRef, "SetPositiveSidePointRef"},
          {"_CoordType", ODM::VT_Short, "SetCoordType", 1.0},
          {"_OriginLocalX", ODM::VT_Double, "SetOriginLocalX"},
          {"_OriginLocalZ", ODM::VT_Double, "SetOriginLocalZ"},
          {"_OffsetDefKind", ODM::VT_Short, "SetOffsetDefKind"},
          {"_OffsetPointRef", ODM::VT_PointRef, "SetOffsetPointRef"},
          {"_OrientGridType", ODM::VT_Short, "SetOrientationGridType"},
          {"_OrientPointRef", ODM::VT_PointRef, "SetOrientationPointRef"}},
         {"_OriginPointRef", "_OffsetVal"}},
        {"ScanningInfoAccessorC", "REPScanningInfo", Make<ScanningInfoAccessorC>(),
         Joined(Joined(Doubles({{"_HzXGrid", "SetGridHzX"},
                                {"_UpZGrid", "SetGridUpZ"},
                                {"_SpacingHzAngle", "SetSpacingHzAngle"},
                                {"_SpacingVAngle", "SetSpacingVAngle"},
                                {"_SpacingRange", "SetSpacingDistRange"},
                                {"_SpacingDistHz", "SetSpacingDistHz"},
                                {"_SpacingDistV", "SetSpacingDistV"}}),
                       Corner('1')),
                Corner('2')),
         {"_NoPntsScanned", "_NoPntsSkipped"}},
        {"PolygonPerimeterPntAccessorC", "REPPolygonPerimeterPnt", Make<PolygonPerimeterPntAccessorC>(),
         Joined({{"_PeriPntCounter", ODM::VT_Long, "SetPerimeterPntCounter"}},
                Doubles({{"_PeriPntX", "SetPerimeterX"},
                         {"_PeriPntY", "SetPerimeterY"},
                         {"_PeriPntZ", "SetPerimeterZ"},
                         {"_PeriPntE", "SetPerimeterE"},
                         {"_PeriPntN", "SetPerimeterN"},
                         {"_PeriPntH", "SetPerimeterH"},
                         {"_PeriPntHzAngle", "SetPerimeterHzAngle"},
                         {"_PeriPntVAngle", "SetPerimeterVAngle"}})),
         {}},
        {"ScanningPntsResultAccessorC", "REPScanningRes", Make<ScanningPntsResultAccessorC>(),
         Joined({{"_Counter", ODM::VT_Long, "SetCounter"}}, Doubles({{"_DeltaD", "SetDeltaDFromPlane"},
                                                          {"_DeltaHt", "SetDeltaHtFromPlane"},
                                                          {"_XCoordinate", "SetXCoordinate"},
                                                          {"_YCoordinate", "SetYCoordinate"},
                                                          {"_ZCoordinate", "SetZCoordinate"}})),
         {}},
    };
}

class JobTablesTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        // The job is new for each test, so this owner starts without any record and what a test
        // finds under it was written by that test.
        m_oOwner = m_poDb->CreateApplication(ODM::DbApplicationC(L"Plane", 1, 10035));
    }

    // The debug lines written while the call runs.
    // The log's lines of the call, its debug lines (the accessors' trace) among them.
    std::vector<std::string> LinesOf(const std::function<void()>& fnCall)
    {
        std::vector<std::string> vecLines;
        // The sink refers to a local vector, so it has to be taken out before the function
        // returns. The level goes back to LOG_Info whatever it was before the call.
        UTL::SetReportSink([&](const std::string& strLine) { vecLines.push_back(strLine); });
        UTL::SetLogLevel(UTL::LOG_Debug);
        fnCall();
        UTL::SetLogLevel(UTL::LOG_Info);
        UTL::SetReportSink(nullptr);
        return vecLines;
    }

    ODM::DbObjectC m_oOwner;
};
} // namespace

TEST_F(JobTablesTest, DefaultsWriteEachTableInItsOrderWithKindsValuesAndTraceLines)
{
    for (const TableCaseS& oCase : AllTables())
    {
        SCOPED_TRACE(oCase.pszTable);
        std::unique_ptr<ODM::DbGenericResultAccessorC> poAccessor = oCase.fnMake();
        EXPECT_STREQ(oCase.pszTable, poAccessor->GetTableName());
        poAccessor->Attach(m_oOwner);
        // One trace line per setter is expected, so the number of lines equals the number of
        // defaults. The assertion on it also guards the indexing by n below.
        const std::vector<std::string> vecLines = LinesOf([&] { poAccessor->InitDefaults(); });
        ASSERT_EQ(oCase.vecDefaults.size(), vecLines.size());
        const ODM::DbGenericResultC oRecord = m_poDb->FindRecord(m_oOwner, oCase.pszTable);
        ASSERT_FALSE(oRecord.IsNull());
        // The loop below looks up the expected keys and would not notice an extra one; the count
        // of keys does.
        EXPECT_EQ(oCase.vecDefaults.size(), oRecord.GetFieldKeys().size());
        for (size_t n = 0; n < oCase.vecDefaults.size(); ++n)
        {
            const DefaultS& oDefault = oCase.vecDefaults[n];
            const std::string strLabel = std::string(oCase.pszClass) + "::" + oDefault.strSetter + "()";
            EXPECT_NE(std::string::npos, vecLines[n].find(strLabel)) << vecLines[n];
            ODM::DbVariantC oValue;
            ASSERT_TRUE(oRecord.GetField(oDefault.strKey.c_str(), oValue)) << oDefault.strKey;
            EXPECT_EQ(oDefault.nKind, oValue.GetKind()) << oDefault.strKey;
            if (oValue.IsText())
            {
                // Narrow and wide texts are both compared as StringC; the kind checked above is
                // what tells them apart.
                EXPECT_EQ(StringC(oDefault.pszText ? oDefault.pszText : L""), StringC(oValue.GetWText()))
                    << oDefault.strKey;
            }
            else if (oDefault.nKind != ODM::VT_PointRef)
            {
                // Point references are checked for their kind alone, as the expected list has no
                // value for them. The numeric kinds are converted by GetDouble, and exact equality
                // is fine for 0.0 and 1.0.
                EXPECT_EQ(oDefault.dValue, oValue.GetDouble()) << oDefault.strKey;
            }
        }
        for (const char* pszAbsent : oCase.vecAbsent)
        {
            ODM::DbVariantC oValue;
            EXPECT_FALSE(oRecord.GetField(pszAbsent, oValue)) << pszAbsent;
        }
    }
}

TEST_F(JobTablesTest, MissingFieldsReadAsTheirKindsAbsentValues)
{
    // Nothing has been written under the owner yet, so these three reads show the values for
    // absent fields: 1 for the coordinate type, a null object for a reference and 0.0 for a
    // number.
    REP::PlaneSettingsAccessorC oSettings(m_poDb.get());
    oSettings.Attach(m_oOwner);
    EXPECT_EQ(1, oSettings.GetCoordType());
    EXPECT_TRUE(oSettings.GetOriginPointRef().IsNull());
    EXPECT_EQ(0.0, oSettings.GetOffsetVal());
    oSettings.InitDefaults();
    // Now the 1 comes from the stored default, while the origin reference is still absent. Both
    // ways have to give the same answer, so a change of the default must be made in the getter's
    // absent value as well.
    EXPECT_EQ(1, oSettings.GetCoordType());
    EXPECT_TRUE(oSettings.GetOriginPointRef().IsNull());
    REP::ScanningInfoAccessorC oScan(m_poDb.get());
    oScan.Attach(m_oOwner);
    oScan.InitDefaults();
    // The defaults leave both counters out, so the zeros come from the getters and not from the
    // record.
    EXPECT_EQ(0, oScan.GetScannedPntsCount());
    EXPECT_EQ(0, oScan.GetSkippedPntsCount());
    REP::ApplSettingsAccessorC oTask(m_poDb.get());
    oTask.Attach(m_oOwner);
    // This accessor gets no InitDefaults: a missing text has to read as an empty string and not as
    // a null pointer, in the narrow and the wide form.
    EXPECT_STREQ("", oTask.GetTaskName());
    EXPECT_STREQ(L"", oTask.GetPlaneId());
    EXPECT_EQ(0, oTask.GetNoOfPoints());
    EXPECT_TRUE(oTask.GetOffsetPntRef().IsNull());
}

TEST_F(JobTablesTest, FieldsReadBackWhatWasWritten)
{
    const ODM::DbObjectC oPoint = StorePoint(L"W1", 10, 20, 30);
    REP::ApplSettingsAccessorC oTask(m_poDb.get());
    oTask.Attach(m_oOwner);
    oTask.SetTaskName(REP::TASK_SCAN_PLANE_TEXT);
    // The accented letter shows that the plane's name passes through the job as wide text without
    // loss.
    oTask.SetPlaneId(L"Wall \u00e91");
    oTask.SetNoOfPoints(12);
    oTask.SetStdDev(0.0125);
    oTask.SetOffsetPntRef(oPoint);
    EXPECT_STREQ("Scan Plane", oTask.GetTaskName());
    EXPECT_STREQ(L"Wall \u00e91", oTask.GetPlaneId());
    EXPECT_EQ(12, oTask.GetNoOfPoints());
    EXPECT_EQ(0.0125, oTask.GetStdDev());
    EXPECT_EQ(oPoint, oTask.GetOffsetPntRef());
    REP::PlaneSettingsAccessorC oSettings(m_poDb.get());
    oSettings.Attach(m_oOwner);
    // Zero is the telling value here: a missing field reads as 1, so a write that got lost would
    // show. The kind 2 and the offset -0.25 differ from their defaults for the same reason.
    oSettings.SetCoordType(0);
    oSettings.SetOriginPointRef(oPoint);
    oSettings.SetOffsetDefKind(2);
    oSettings.SetOffsetVal(-0.25);
    EXPECT_EQ(0, oSettings.GetCoordType());
    EXPECT_EQ(oPoint, oSettings.GetOriginPointRef());
    EXPECT_EQ(2, oSettings.GetOffsetDefKind());
    EXPECT_EQ(-0.25, oSettings.GetOffsetVal());
    // Bound to the record itself, the accessor names itself.
    const ODM::DbGenericResultC oRecord = m_poDb->FindRecord(m_oOwner, "REPPlaneSettings");
    // The accessor is given the record instead of being attached to an owner. It has to read the 0
    // written above through another accessor, and the whole call may log one line, labelled with
    // the constructor's name; a second line from the read would break the count.
    const std::vector<std::string> vecLines =
        LinesOf([&] { EXPECT_EQ(0, REP::PlaneSettingsAccessorC(m_poDb.get(), oRecord).GetCoordType()); });
    ASSERT_EQ(1u, vecLines.size());
    EXPECT_NE(std::string::npos, vecLines[0].find("PlaneSettingsAccessorC::PlaneSettingsAccessorC()"));
    EXPECT_STREQ(L"measured", REP::ScanningPntsResultAccessorC::GetMeasuredText());
}
