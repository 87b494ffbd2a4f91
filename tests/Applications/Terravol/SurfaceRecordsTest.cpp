/*
 * Checks the accessors that keep surface, boundary and volume values as keyed fields of job
 * records. A table of cases lists the defaults for each accessor, and one loop writes them, then
 * compares the trace lines and the stored fields with the list. The other tests write through
 * setters and read back through getters or straight from the record, which pins down the keys, the
 * value kinds and the answers for absent fields. An accessor has to be attached to a job object
 * before use, and its errors reach the caller as exceptions.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "ODM/DbErrorC.h"
#include "SUV_BoundaryPointResultsAccessor.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "SUV_SurfaceAppSettingsAccessor.h"
#include "SUV_VolumeAppResultsAccessor.h"
#include "SurfaceJobFixture.h"

namespace
{
using namespace SUV::ACS;

// One field that InitDefaults writes: its key, its value kind and the label of its setter.
struct DefaultS
{
    const char* pszKey;
    // Compared with DbVariantC::GetKind() of the stored value, so a setter that changes its value
    // type fails the test.
    short nKind;
    const char* pszSetter;
};

// What one accessor is expected to write. The table name serves three times: as the answer of
// GetTableName(), as the key to find the record and as the first part of the trace label.
struct TableCaseS
{
    const char* pszTable;
    // Gives a new accessor, attached to nothing; the test attaches it itself.
    std::function<std::unique_ptr<ODM::DbGenericResultAccessorC>()> fnMake;
    std::vector<DefaultS> vecDefaults;  // in the order InitDefaults writes them
    std::vector<const char*> vecAbsent; // fields of the table that the defaults leave out
};

// Wraps the construction of one accessor type in a function that returns the common base, so that
// different types fit into one list of cases.
template <class T> std::function<std::unique_ptr<ODM::DbGenericResultAccessorC>()> Make()
{
    return [] { return std::make_unique<T>(); };
}

// Keys, kinds and setter names are spelled out here instead of being taken from the accessors, so
// a changed key shows up as a failure. Jobs already stored would not be readable under a new key.
std::vector<TableCaseS> AllTables()
{
    // The thirteen number fields of the volume table; they come after its five text fields.
    const DefaultS aVolumeDoubles[] = {
        {"_S_V_RefHeight", 8, "SetReferenceHeight"},    {"_S_V_VolumeCut", 8, "SetVolumeCut"},
        {"_S_V_VolumeFill", 8, "SetVolumeFill"},        {"_S_V_VolumeTotal", 8, "SetVolumeTotal"},
        {"_S_V_Area2DCut", 8, "SetArea2DCut"},          {"_S_V_Area2DFill", 8, "SetArea2DFill"},
        {"_S_V_Area2DTotal", 8, "SetArea2DTotal"},      {"_S_V_Area3DCut", 8, "SetArea3DCut"},
        {"_S_V_Area3DFill", 8, "SetArea3DFill"},        {"_S_V_Area3DTotal", 8, "SetArea3DTotal"},
        {"_S_V_Perimeter2D", 8, "SetPerimeter2D"},      {"_S_V_Perimeter3D", 8, "SetPerimeter3D"},
        {"_S_V_AvgThicknes", 8, "SetAverageThickness"},
    };
    std::vector<DefaultS> vecVolume = {{"_S_V_EngineVer", 9, "SetDTMEngineVersion"},
                                       {"_S_V_Method", 9, "SetMethod"},
                                       {"_S_V_Surface1", 9, "SetSurfaceName1"},
                                       {"_S_V_Surface2", 9, "SetSurfaceName2"},
                                       {"_S_V_RefPointID", 9, "SetRefPointID"}};
    // Appended at the end because the test compares entry n with trace line n: the volume table
    // has 5 + 13 = 18 entries, with the reference height at index 5.
    vecVolume.insert(vecVolume.end(), std::begin(aVolumeDoubles), std::end(aVolumeDoubles));
    // The order within each list is part of the expectation. An empty last list means that the
    // defaults leave out none of the table's fields.
    return {
        {"SurfaceAppSettingsAccessorC",
         Make<SurfaceAppSettingsAccessorC>(),
         {{"_S_V_DTMJobName", 9, "SetDTMJobName"}, {"_S_V_DTMJobDev", 5, "SetDTMJobDevice"}},
         {"_S_V_SurfPtCode", "_S_V_BndPtCode"}},
        {"SurfaceAppResultsAccessorC",
         Make<SurfaceAppResultsAccessorC>(),
         {{"_S_V_EngineVer", 9, "SetDTMEngineVersion"},
          {"_S_V_SurfaceName", 9, "SetSurfaceName"},
          {"_S_V_TotalPts", 6, "SetNoTotalPoints"},
          {"_S_V_SurfacePts", 6, "SetNoSurfacePoints"},
          {"_S_V_BoundaryPts", 6, "SetNoBoundaryPoints"},
          {"_S_V_LastPtID", 9, "SetLastAddedPointID"},
          {"_S_V_LastPtTime", 8, "SetLastAddedPointDateTime"},
          {"_S_V_DTMIsValid", 11, "TriangulationIsValid"},
          {"_S_V_NoTriangles", 6, "SetNoTriangles"},
          {"_S_V_Area2D", 8, "SetArea2D"},
          {"_S_V_Area3D", 8, "SetArea3D"},
          {"_S_V_Perimeter2D", 8, "SetPerimeter2D"},
          {"_S_V_Perimeter3D", 8, "SetPerimeter3D"},
          {"_S_V_LongSide2D", 8, "SetLongestTriangleSide2D"},
          {"_S_V_LongSide3D", 8, "SetLongestTriangleSide3D"},
          {"_S_V_MinEast", 8, "SetEastMin"},
          {"_S_V_MaxEast", 8, "SetEastMax"},
          {"_S_V_MinNorth", 8, "SetNorthMin"},
          {"_S_V_MaxNorth", 8, "SetNorthMax"},
          {"_S_V_MinElev", 8, "SetElevationMin"},
          {"_S_V_MaxElev", 8, "SetElevationMax"},
          {"_S_V_VolToZeroHt", 8, "SetVolumeToZeroHeight"},
          {"_S_V_FirstBndPt", 12, "SetFirstBoundaryPoint"},
          {"_S_V_LastBndPt", 12, "SetLastBoundaryPoint"}},
         {}},
        {"BoundaryPointResultsAccessorC",
         Make<BoundaryPointResultsAccessorC>(),
         {{"_S_V_NextPt", 12, "SetNextPoint"},
          {"_S_V_PrevPt", 12, "SetPreviousPoint"},
          {"_S_V_NextPtRes", 6, "SetNextPointResultUniqueId"},
          {"_S_V_PrevPtRes", 6, "SetPreviousPointResultUniqueId"}},
         {}},
        {"VolumeAppResultsAccessorC", Make<VolumeAppResultsAccessorC>(), vecVolume, {}},
    };
}

class SurfaceRecordsTest : public SurfaceJobFixture
{
protected:
    // The debug lines written while the call runs.
    // The log's lines of the call, its debug lines (the accessors' trace) among them.
    std::vector<std::string> LinesOf(const std::function<void()>& fnCall)
    {
        std::vector<std::string> vecLines;
        // The sink writes into a local vector, so it has to be taken off again before the function
        // returns.
        UTL::SetReportSink([&](const std::string& strLine) { vecLines.push_back(strLine); });
        UTL::SetLogLevel(UTL::LOG_Debug);
        fnCall();
        // Sets the level to Info, not to the one found on entry.
        UTL::SetLogLevel(UTL::LOG_Info);
        UTL::SetReportSink(nullptr);
        return vecLines;
    }
};

TEST_F(SurfaceRecordsTest, DefaultsWriteEachTableInRowOrderWithTheFieldTypesAndSetterLabels)
{
    for (const TableCaseS& oCase : AllTables())
    {
        SCOPED_TRACE(oCase.pszTable);
        std::unique_ptr<ODM::DbGenericResultAccessorC> poAccessor = oCase.fnMake();
        EXPECT_STREQ(oCase.pszTable, poAccessor->GetTableName());
        // The four accessors are attached to the same application in turn; their records stay
        // apart because they are found by table name.
        poAccessor->Attach(m_oSurface);
        const std::vector<std::string> vecLines = LinesOf([&] { poAccessor->InitDefaults(); });

        // One trace line per default. The check must stop the test on failure, as the loop below
        // uses the same index for both lists.
        ASSERT_EQ(oCase.vecDefaults.size(), vecLines.size());
        const ODM::DbGenericResultC oRecord = m_poDb->FindRecord(m_oSurface, oCase.pszTable);
        ASSERT_FALSE(oRecord.IsNull());
        // Together with the loop this proves that nothing beyond the list was written: the
        // settings record has 2 fields, not 4.
        EXPECT_EQ(oCase.vecDefaults.size(), oRecord.GetFieldKeys().size());
        for (size_t n = 0; n < oCase.vecDefaults.size(); ++n)
        {
            const DefaultS& oDefault = oCase.vecDefaults[n];
            const std::string strLabel = std::string(oCase.pszTable) + "::" + oDefault.pszSetter + "()";
            // For the first settings field the label is
            // "SurfaceAppSettingsAccessorC::SetDTMJobName()". It may stand anywhere in the line.
            EXPECT_NE(std::string::npos, vecLines[n].find(strLabel)) << vecLines[n];
            ODM::DbVariantC oValue;
            ASSERT_TRUE(oRecord.GetField(oDefault.pszKey, oValue)) << oDefault.pszKey;
            EXPECT_EQ(oDefault.nKind, oValue.GetKind()) << oDefault.pszKey;
            // Holds for every kind in the table, so empty texts and empty point references must
            // also convert to 0.
            EXPECT_EQ(0.0, oValue.GetDouble()) << oDefault.pszKey;
            if (oValue.IsText())
            {
                EXPECT_STREQ(L"", oValue.GetWText()) << oDefault.pszKey;
            }
        }
        for (const char* pszAbsent : oCase.vecAbsent)
        {
            ODM::DbVariantC oValue;
            // An absent field is answered with false and not with an exception.
            EXPECT_FALSE(oRecord.GetField(pszAbsent, oValue)) << pszAbsent;
        }
    }
}

TEST_F(SurfaceRecordsTest, AbsentFieldsReadAsTheirAbsentValues)
{
    SurfaceAppSettingsAccessorC oSettings;
    oSettings.Attach(m_oSurface);
    oSettings.InitDefaults();
    // The old text proves that the getter empties its output when the field is absent, instead of
    // leaving it as it was.
    StringC strCode(L"stale");
    oSettings.GetSurfacePointCode(strCode);
    EXPECT_EQ(StringC(), strCode);
    oSettings.GetBoundaryPointCode(strCode);
    EXPECT_EQ(StringC(), strCode);

    SurfaceAppResultsAccessorC oResults;
    // No defaults are written this time, so the getters must cope without any stored field.
    oResults.Attach(m_oSurface);
    EXPECT_EQ(0u, oResults.GetNoTotalPoints());
    EXPECT_FALSE(oResults.IsTriangulationValid());
    EXPECT_EQ(0.0, oResults.GetLastAddedPointDateTime());
    // Starts as a real point, so a null at the end can come only from the getter.
    ODM::DbObjectC oEnd = m_oPoint1;
    oResults.GetFirstBoundaryPoint(oEnd);
    EXPECT_TRUE(oEnd.IsNull());

    BoundaryPointResultsAccessorC oLinks;
    // This accessor is given a record of its own, not the application: boundary links are kept
    // once per point.
    oLinks.Attach(m_poDb->CreateRecord(m_oSurface, SUV::JobLayout::BOUNDARY_POINT_RECORD));
    EXPECT_EQ(0u, oLinks.GetNextPointResultUniqueId());
    EXPECT_EQ(0u, oLinks.GetPreviousPointResultUniqueId());
}

TEST_F(SurfaceRecordsTest, EveryFieldTypeReadsBackWhatWasWritten)
{
    SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_oSurface);
    // The accented letter shows that names are stored without loss beyond ASCII.
    oResults.SetSurfaceName(L"Pile \u00e9");
    // Larger than the highest signed 32-bit value, 2147483647; read back as signed it would turn
    // into -294967296.
    oResults.SetNoTotalPoints(4000000000UL);
    oResults.SetLastAddedPointDateTime(46000.25);
    // The setter is TriangulationIsValid(bool) and the getter IsTriangulationValid(); the names
    // are easily confused.
    oResults.TriangulationIsValid(true);
    oResults.SetFirstBoundaryPoint(m_oPoint2);
    StringC strName;
    oResults.GetSurfaceName(strName);
    EXPECT_EQ(StringC(L"Pile \u00e9"), strName);
    EXPECT_EQ(4000000000UL, oResults.GetNoTotalPoints());
    EXPECT_EQ(46000.25, oResults.GetLastAddedPointDateTime());
    EXPECT_TRUE(oResults.IsTriangulationValid());
    ODM::DbObjectC oEnd;
    oResults.GetFirstBoundaryPoint(oEnd);
    EXPECT_EQ(m_oPoint2, oEnd);

    SurfaceAppSettingsAccessorC oSettings;
    oSettings.Attach(m_oSurface);
    // A negative number checks that the sign survives. It is read from the record by its key, past
    // the accessor.
    oSettings.SetDTMJobDevice(-2);
    ODM::DbVariantC oDevice;
    ASSERT_TRUE(m_poDb->FindRecord(m_oSurface, "SurfaceAppSettingsAccessorC").GetField("_S_V_DTMJobDev", oDevice));
    EXPECT_EQ(-2, oDevice.GetLong());
}

TEST_F(SurfaceRecordsTest, APointReferenceToADeletedJobPointOrAClearedOneReadsEmpty)
{
    SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_oSurface);
    oResults.SetFirstBoundaryPoint(m_oPoint1);
    oResults.SetLastBoundaryPoint(m_oPoint2);
    // Deleted after the reference was stored, so the field still exists and points to nothing. The
    // last point is cleared the other way, by storing a null object.
    m_poDb->DeletePoint(m_oPoint1);
    oResults.SetLastBoundaryPoint(ODM::DbObjectC());
    // Both outputs start with a point that still exists, so a getter that left them alone would
    // fail the test.
    ODM::DbObjectC oFirst = m_oPoint2;
    ODM::DbObjectC oLast = m_oPoint2;
    oResults.GetFirstBoundaryPoint(oFirst);
    oResults.GetLastBoundaryPoint(oLast);
    EXPECT_TRUE(oFirst.IsNull());
    EXPECT_TRUE(oLast.IsNull());
}

TEST_F(SurfaceRecordsTest, TheAverageThicknessKeepsItsShortenedKey)
{
    const ODM::DbObjectC oVolume = m_poDb->CreateApplication(
        ODM::DbApplicationC(SUV::JobLayout::APPLICATION_NAME, 1, SUV::JobLayout::VOLUME_APPLICATION_TYPE));
    VolumeAppResultsAccessorC oVolumeResults;
    oVolumeResults.Attach(oVolume);
    oVolumeResults.SetAverageThickness(1.25);
    const ODM::DbGenericResultC oRecord = m_poDb->FindRecord(oVolume, "VolumeAppResultsAccessorC");
    ODM::DbVariantC oValue;
    // This key has 16 characters and the full word would make 17. Correcting the spelling would
    // therefore break every write of the field.
    ASSERT_TRUE(oRecord.GetField("_S_V_AvgThicknes", oValue));
    EXPECT_EQ(1.25, oValue.GetDouble());
    // The full word is one character beyond what a key can hold: the job refuses it.
    EXPECT_THROW(oRecord.GetField("_S_V_AvgThickness", oValue), ODM::DbErrorC);
}

TEST_F(SurfaceRecordsTest, DatabaseErrorsReachTheCaller)
{
    SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_oSurface);
    // Gives the area a stored 0.0, the value it must still have after the failed write.
    oResults.InitDefaults();
    ODM::DbFaultC::FailAt("SetField");
    // The accessor passes the error on without handling it, so its callers have to catch it.
    EXPECT_THROW(oResults.SetArea2D(3.0), ODM::DbErrorC);
    EXPECT_EQ(0.0, oResults.GetArea2D());
    SurfaceAppResultsAccessorC oUnbound;
    // An accessor that was never attached throws the same type, so one handler covers both cases.
    EXPECT_THROW(oUnbound.SetArea2D(3.0), ODM::DbErrorC);
}
} // namespace
