// The road configuration model: defaults, the archive record, versions, damaged
// archives, reloading on the framework's request and the change announcements.
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_InfoPageConfig.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"

#include "ABL/AppConfigModelC.h"
#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

using RM = CV::RoadConfigModelC;

namespace
{
using ValueT = std::variant<short, bool, double, std::wstring>;

// One row per item of the model, shared by the default checks and the archive tests. The
// alternative held by the variant matters as much as the value: it selects the archive call in
// WriteValue and the GetItemVal overload in ItemValue.
struct ItemCaseS
{
    // Also gives the row's place: StoredValue takes row lId - 1, so ids start at 1 and rise
    // without a gap.
    long lId;
    const char* pszName;
    ValueT oDefault;
    // A value other than the default, as a configuration page could have stored it.
    ValueT oStored;
};

const std::vector<ItemCaseS>& ItemCases()
{
    // The casts pick the variant's alternative; a bare 7 is an int, which is none of them. Item 3
    // has equal columns because s_vRecord leaves it out, so a load cannot change it. In the other
    // rows the two values differ, so an item that was not read shows up.
    static const std::vector<ItemCaseS> s_v = {
        {1, "MI_nTPSOrientateType", short(7), short(3)},
        {2, "MI_nGPSOrientateType", short(7), short(2)},
        {3, "MI_strLastPoint", std::wstring(), std::wstring()},
        {4, "MI_strKnowPoint", std::wstring(), std::wstring(L"KP-\u00e4 17")},
        {5, "MI_nStakeModeType", short(2), short(0)},
        {6, "MI_bBullsEyeNearestHalfMeter", true, false},
        {7, "MI_bBeepFaster", false, true},
        {8, "MI_nBeepFasterDistType", short(1), short(2)},
        {9, "MI_dBeepStartDistance", 0.5, 1.25},
        {10, "MI_dWorkingCorridor", 200.0, 35.5},
        {11, "MI_bShowTangetPoint", true, false},
        {12, "MI_nTangetsType", short(3), short(2)},
        {13, "MI_nSlopeSignsType", short(2), short(1)},
        {14, "MI_bExtendLine", true, false},
        {15, "MI_nExtendSlopesType", short(2), short(0)},
        {16, "MI_bApplyScaleFactor", false, true},
        {17, "MI_dScaleFactor", 1.0, 0.9996},
        {18, "MI_bQualityCheck", false, true},
        {19, "MI_nQualityCheckType", short(1), short(4)},
        {20, "MI_dChainageLimit", 0.02, 0.031},
        {21, "MI_dOffsetLimit", 0.02, 0.032},
        {22, "MI_dPositionLimit", 0.02, 0.033},
        {23, "MI_dHeightLimitUp", 0.02, 0.034},
        {24, "MI_dHeightLimitDown", -0.02, -0.035},
        {25, "MI_bShowDisplayMask", false, true},
        {26, "MI_bUpdateOnlyIsDistance", true, false},
        {27, "MI_bAutoPosition", true, false},
        {28, "MI_nAutoPositionType", short(1), short(3)},
        {29, "MI_dAutoPositLimit", 0.02, 0.041},
        {30, "MI_dAutoPositHgtLimit", 0.005, 0.006},
        {31, "MI_dAutoPositChainLimit", 0.02, 0.043},
        {32, "MI_dAutoPositOffsetLimit", 0.02, 0.044},
        {33, "MI_nAutoPositLayerOn", short(0), short(2)},
        {34, "MI_nAutoPositIterationsMax", short(4), short(8)}};
    return s_v;
}

// Fields of the record that belong to the configuration-model base.
constexpr long FLD_MaskName = -1, FLD_LogOn = -2, FLD_LogFile = -3, FLD_FormatFile = -4;
// Negative ids keep these four fields clear of the item ids 1 to 34, so one list of longs can
// describe the whole record.
const std::map<long, ValueT> s_oBaseStored = {{FLD_MaskName, std::wstring(L"Road mask")},
                                              {FLD_LogOn, true},
                                              {FLD_LogFile, std::wstring(L"road.log")},
                                              {FLD_FormatFile, std::wstring(L"road.frt")}};

// The record as the configuration controller writes it.
const std::vector<long> s_vRecord = {1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                     14, 15, 18, 19, 20, 21, 22, 23, 24, 25, FLD_MaskName,
                                     26, 27, 28, 29, 30, 31, 32, 33, 34, FLD_LogOn, FLD_LogFile,
                                     FLD_FormatFile, 16, 17};

ValueT StoredValue(long lId)
{
    // Base fields are looked up first, and any other id is taken as a row number. Id -1 gives
    // "Road mask"; id 5 gives row 4, short 0. An id that is neither in the map nor within 1 to 34
    // would index outside the table.
    const auto it = s_oBaseStored.find(lId);
    return it != s_oBaseStored.end() ? it->second : ItemCases()[lId - 1].oStored;
}

void WriteValue(ConfigSetArchiveC& oArchive, const ValueT& oValue)
{
    // The alternative decides the type written, so an override that holds a bool for a short field
    // really puts a bool into the archive. The read-failure test depends on that.
    std::visit(
        [&oArchive](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, short>) oArchive.WriteShort(value);
            else if constexpr (std::is_same_v<T, bool>) oArchive.WriteBool(value);
            else if constexpr (std::is_same_v<T, double>) oArchive.WriteDouble(value);
            else oArchive.WriteString(StringC(value));
        },
        oValue);
}

// Writes the first nFields fields of the record; an override replaces one field's value.
void StoreRecord(unsigned long ulVersion, size_t nFields = s_vRecord.size(),
                 const std::map<long, ValueT>& oOverrides = {})
{
    // 10040 and 9 are the type and configuration number that a default-built model reports, so the
    // next model built in the test finds this record.
    ConfigSetArchiveC oArchive(10040, 9, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(ulVersion);
    for (size_t n = 0; n < nFields; ++n)
    {
        // Overrides go by field id, not by position. {10, x} replaces the working corridor, which
        // is the ninth field because item 3 is left out.
        const auto it = oOverrides.find(s_vRecord[n]);
        WriteValue(oArchive, it != oOverrides.end() ? it->second : StoredValue(s_vRecord[n]));
    }
    // A failed Store ends this helper alone; the calling test carries on with the failure
    // recorded. ASSERT_TRUE also needs the function to return void.
    ASSERT_TRUE(oArchive.Store());
}

// oLike lends only its type; its value is not read. Callers pass the expected value or any value
// of the right type, such as short(0).
ValueT ItemValue(const RM& oModel, long lId, const ValueT& oLike)
{
    return std::visit(
        [&oModel, lId](const auto& like) -> ValueT {
            using T = std::decay_t<decltype(like)>;
            if constexpr (std::is_same_v<T, std::wstring>)
            {
                // The result of GetItemVal is not checked here. If the call leaves the string
                // untouched, "<unset>" comes back and the comparison fails with a readable text.
                StringC str(L"<unset>");
                oModel.GetItemVal(lId, str);
                return std::wstring(str.GetWStr());
            }
            else
            {
                T value{};
                // An item without a value comes back as a text even for a number, so it cannot
                // pass for a real 0 or false: Show then compares "<no value>" with, say, "7".
                if (!oModel.GetItemVal(lId, value))
                {
                    return std::wstring(L"<no value>");
                }
                return value;
            }
        },
        oLike);
}

// Turns values into text so that different alternatives can be compared and printed.
// std::to_string gives a double six decimals, 0.9996 becoming "0.999600", so smaller differences
// do not show; true and short 1 both give "1".
std::string Show(const ValueT& oValue)
{
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::wstring>) return StringC(value).ToUtf8();
            else return std::to_string(value);
        },
        oValue);
}

void ExpectDefaults(const RM& oModel)
{
    // The checks do not stop at the first failure, so one run names each wrong item. Item 3 is
    // included although it is not archived.
    for (const ItemCaseS& oCase : ItemCases())
    {
        EXPECT_EQ(Show(oCase.oDefault), Show(ItemValue(oModel, oCase.lId, oCase.oDefault))) << oCase.pszName;
    }
    EXPECT_TRUE(oModel.GetConfigSetName().IsEmpty());
    EXPECT_FALSE(oModel.IsLogEnabled());
}

// Matches the whole expression text against the reports collected so far. Clear the reports before
// the step under test, or one from an earlier step answers for it.
bool WasReported(const std::string& strExpression)
{
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        if (oReport.strExpression == strExpression)
        {
            return true;
        }
    }
    return false;
}

class RoadConfigModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets its own empty folder. It must be set before a model is built, since
        // building one already reads the archive.
        m_folder = std::filesystem::temp_directory_path() /
                   ("roadcfg_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        ConfigSetArchiveC::SetSettingsFolder(m_folder.string());
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_folder;
};

TEST_F(RoadConfigModelTest, WithoutArchiveEveryItemHasItsDefault)
{
    // No archive counts as a successful load, not as an error: the model says it is loaded, a
    // repeated load returns true and nothing is reported.
    RM oModel;
    ExpectDefaults(oModel);
    EXPECT_TRUE(oModel.IsLoaded());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    EXPECT_EQ(10040, oModel.GetApplType());
    EXPECT_EQ(9u, oModel.GetConfigNumber());
    EXPECT_EQ(4u, oModel.GetVersionNumber());
    EXPECT_EQ(RM::SK_TPS, oModel.GetSensorKind());
    EXPECT_TRUE(oModel.LoadConfigData());
}

TEST_F(RoadConfigModelTest, SensorKindIsTheMeasuringSystemInUse)
{
    ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    const std::pair<ABL::SystemStateC::MeasSensorE, ABL::AppConfigModelC::SensorKindE> aCases[] = {
        {ABL::SystemStateC::SENSOR_GNSS, RM::SK_GNSS},
        {ABL::SystemStateC::SENSOR_TPS, RM::SK_TPS},
        {ABL::SystemStateC::SENSOR_None, RM::SK_None},
    };
    for (const auto& [eSensor, eKind] : aCases)
    {
        // The sensor is set before the model is built, and each case builds a fresh one, so no
        // kind can carry over from the case before.
        poState->SetMeasSensor(eSensor);
        EXPECT_EQ(eKind, RM().GetSensorKind()) << eSensor;
    }
    // The system state is shared by the whole process, and the test of the defaults expects
    // SK_TPS, so the sensor is put back.
    poState->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
}

TEST_F(RoadConfigModelTest, StoredRecordIsReadIntoEveryArchivedItem)
{
    StoreRecord(4);
    // Building the model is enough to load the record; LoadConfigData is not called here.
    RM oModel;
    EXPECT_TRUE(oModel.IsLoaded());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    for (const ItemCaseS& oCase : ItemCases())
    {
        EXPECT_EQ(Show(oCase.oStored), Show(ItemValue(oModel, oCase.lId, oCase.oStored))) << oCase.pszName;
    }
    EXPECT_EQ("Road mask", oModel.GetConfigSetName().ToUtf8());
    EXPECT_TRUE(oModel.IsLogEnabled());
    EXPECT_EQ("road.log", oModel.GetLogFileName().ToUtf8());
    EXPECT_EQ("road.frt", oModel.GetFormatFileName().ToUtf8());
}

TEST_F(RoadConfigModelTest, LastPointLivesInMemoryOnly)
{
    RM oModel;
    // Set before the load on purpose. The record has no field for item 3, so a load that succeeds
    // must leave "P12" alone, while SetDefaults below does clear it.
    ASSERT_TRUE(oModel.SetItemVal(RM::MI_strLastPoint, StringC(L"P12")));
    StoreRecord(4);
    EXPECT_TRUE(oModel.LoadConfigData());
    StringC strLast;
    EXPECT_TRUE(oModel.GetItemVal(RM::MI_strLastPoint, strLast));
    EXPECT_EQ("P12", strLast.ToUtf8());
    oModel.SetDefaults();
    EXPECT_TRUE(oModel.GetItemVal(RM::MI_strLastPoint, strLast));
    EXPECT_TRUE(strLast.IsEmpty());
}

TEST_F(RoadConfigModelTest, ArchiveOfAnotherVersionKeepsTheDefaults)
{
    // One version below the current 4, one above it, and 0. Each pass overwrites the archive of
    // the pass before.
    for (const unsigned long ulVersion : {3ul, 5ul, 0ul})
    {
        StoreRecord(ulVersion);
        RM oModel;
        ExpectDefaults(oModel);
        EXPECT_TRUE(oModel.IsLoaded()) << ulVersion;
        // A version the model does not take is no failure: the stored values are passed over, yet
        // the load returns true and reports nothing. An unreadable record of version 4 gives false
        // instead.
        EXPECT_TRUE(oModel.LoadConfigData()) << ulVersion;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A record cut anywhere, or with a field of the wrong type, loads nothing of itself.
TEST_F(RoadConfigModelTest, RecordThatCannotBeReadKeepsTheDefaultsAndFails)
{
    struct CaseS
    {
        const char* pszName;
        size_t nFields;
        std::map<long, ValueT> oOverrides;
    };
    // The record has 37 fields. The first 22 end with item 25, just before the mask name, and 36
    // leave out only item 17. The last case has full length but fails at item 5, the fourth field:
    // items 1, 2 and 4 are readable by then, yet item 1 must show its default 7 and not the stored
    // 3.
    const std::vector<CaseS> vCases = {{"empty record", 0, {}},
                                       {"one field", 1, {}},
                                       {"cut before the display mask", 22, {}},
                                       {"scale factor missing", s_vRecord.size() - 1, {}},
                                       {"a bool where a short belongs", s_vRecord.size(), {{5, true}}}};
    for (const CaseS& oCase : vCases)
    {
        // Cleared for each case, so the report found below comes from this case's load.
        UTL::ClearAssertionReports();
        StoreRecord(4, oCase.nFields, oCase.oOverrides);
        RM oModel;
        ExpectDefaults(oModel);
        EXPECT_FALSE(oModel.IsLoaded()) << oCase.pszName;
        EXPECT_TRUE(WasReported("RoadConfigModelC::LoadConfigData()")) << oCase.pszName;
        // Edits made since are dropped as well: the load does not leave half of them.
        ASSERT_TRUE(oModel.SetItemVal(RM::MI_nTPSOrientateType, short(0)));
        EXPECT_FALSE(oModel.LoadConfigData()) << oCase.pszName;
        ExpectDefaults(oModel);
    }
}

TEST_F(RoadConfigModelTest, DamagedOrUnreadableArchiveKeepsTheDefaultsAndFails)
{
    const std::string strPath = ConfigSetArchiveC::GetArchivePath(10040, 9);
    const struct
    {
        const char* pszName;
        // The damage is done after a good record has been stored, so the file is sound up to that
        // step and the failure comes from the damage alone.
        std::function<void()> fnDamage;
    } aCases[] = {
        {"cut short", [&] { std::filesystem::resize_file(strPath, std::filesystem::file_size(strPath) - 7); }},
        {"a folder in its place",
         [&] {
             std::filesystem::remove(strPath);
             // Creates the folder and one below it, so the archive's path exists but cannot be
             // read as a file.
             std::filesystem::create_directories(strPath + "/sub");
         }},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // The path may be a folder left by another case, where a file could not be written.
        // remove_all handles both kinds and accepts a path that does not exist.
        std::filesystem::remove_all(strPath);
        StoreRecord(4);
        oCase.fnDamage();
        UTL::ClearAssertionReports();
        RM oModel;
        ExpectDefaults(oModel);
        EXPECT_FALSE(oModel.IsLoaded());
        EXPECT_FALSE(oModel.LoadConfigData());
        EXPECT_TRUE(WasReported("RoadConfigModelC::LoadConfigData()"));
    }
    std::filesystem::remove_all(strPath);
}

TEST_F(RoadConfigModelTest, LongTextIsReadBoundedToItsBuffer)
{
    const std::wstring strLong(300, L'k');
    // Covers both sides of the limit: 300 characters are cut to 255, and a text of exactly 255
    // arrives whole. The cut is not a failure, so the model still counts as loaded.
    StoreRecord(4, s_vRecord.size(), {{4, strLong}, {FLD_MaskName, std::wstring(255, L'm')}});
    RM oModel;
    StringC strKnown;
    ASSERT_TRUE(oModel.GetItemVal(RM::MI_strKnowPoint, strKnown));
    EXPECT_EQ(std::wstring(255, L'k'), std::wstring(strKnown.GetWStr()));
    EXPECT_EQ(255u, oModel.GetConfigSetName().Length());
    EXPECT_TRUE(oModel.IsLoaded());
}

TEST_F(RoadConfigModelTest, EmptyWorkingCorridorStaysEmpty)
{
    // The empty value is stored data, not a missing field. It must come back as empty instead of
    // being replaced by the default 200.0.
    StoreRecord(4, s_vRecord.size(), {{10, GMP::EmptyValue()}});
    RM oModel;
    EXPECT_TRUE(oModel.IsItemEmpty(RM::MI_dWorkingCorridor));
    EXPECT_TRUE(oModel.IsLoaded());
}

TEST_F(RoadConfigModelTest, NullArchiveIsRefused)
{
    RM oModel;
    // Cleared after the model is built, so the report can only come from the null call. Its
    // expression is the bare word "false", not the name of the load function.
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oModel.ReadConfigData(nullptr));
    EXPECT_TRUE(WasReported("false"));
}

TEST_F(RoadConfigModelTest, FrameworkReloadRequestReadsTheArchiveAgain)
{
    // Built before the record is stored, so it starts with the default 7. Event 0xFFFD leaves that
    // 7 in place; 0xFFFE makes the model read the archive, and the stored 3 appears. The test
    // attaches nothing: the model listens to the shared notifier by itself.
    RM oModel;
    StoreRecord(4);
    ABL::AppConfigModelC::GetConfigNotifier().Notify(0xFFFD, 0);
    EXPECT_EQ(Show(short(7)), Show(ItemValue(oModel, RM::MI_nTPSOrientateType, short(0))));
    ABL::AppConfigModelC::GetConfigNotifier().Notify(0xFFFE, 0);
    EXPECT_EQ(Show(short(3)), Show(ItemValue(oModel, RM::MI_nTPSOrientateType, short(0))));
    EXPECT_TRUE(oModel.IsLoaded());
}

// A configuration model of one item that also reads its version 3.
class OneItemModelC : public CV::BaseConfigModelC
{
public:
    // Number 99 keeps this model's archive apart from the road model's 9. The application type is
    // left as the base sets it, which is why the test writes under 10040.
    OneItemModelC()
    {
        SetConfigNumber(99);
        DeclareItem(1, VT_Short);
    }
    bool AcceptVersion(unsigned long ulStored, unsigned long ulCurrent) override
    {
        // True for the pair 3 and 4 alone. An archive of version 4 gets false here and is still
        // expected to be read, so equal versions must not depend on this answer.
        return ulStored == 3 && ulCurrent == 4;
    }
    void SetDefaults() override
    {
        ++m_nDefaults;
        // -1 differs from the stored 42 and from the 0 that Item starts with, so the value alone
        // tells which path the load took.
        SetItemVal(1, short(-1));
    }
    bool ReadConfigData(ConfigSetArchiveC* poArchive) override
    {
        // Counted before the read, so a failed attempt counts too. The item is set only after
        // ReadShort has succeeded; otherwise it keeps its value.
        ++m_nReads;
        short n = 0;
        return poArchive->ReadShort(n) && SetItemVal(1, n);
    }
    short Item() const
    {
        short n = 0;
        GetItemVal(1, n);
        return n;
    }
    int m_nDefaults = 0;
    int m_nReads = 0;
};

TEST_F(RoadConfigModelTest, BaseReadsOnlyTheVersionsItsModelAccepts)
{
    struct CaseS
    {
        std::optional<unsigned long> oVersion;
        bool bRead;
        short nItem;
    };
    // No archive and version 2 lead to the defaults; versions 4 and 3 are read. Each load must
    // take exactly one of the two ways, so a base that set the defaults before reading would fail
    // on the counters.
    const std::vector<CaseS> vCases = {{std::nullopt, false, -1}, {4ul, true, 42}, {3ul, true, 42}, {2ul, false, -1}};
    for (const CaseS& oCase : vCases)
    {
        // Removes the archive of the pass before, so the case without a version really finds none.
        ConfigSetArchiveC::Remove(10040, 99);
        if (oCase.oVersion)
        {
            ConfigSetArchiveC oArchive(10040, 99, ConfigSetArchiveC::MODE_Write);
            oArchive.SetVersionNumber(*oCase.oVersion);
            oArchive.WriteShort(42);
            ASSERT_TRUE(oArchive.Store());
        }
        OneItemModelC oModel;
        EXPECT_TRUE(oModel.LoadConfigData());
        EXPECT_TRUE(oModel.IsLoaded());
        EXPECT_EQ(oCase.bRead ? 1 : 0, oModel.m_nReads);
        EXPECT_EQ(oCase.bRead ? 0 : 1, oModel.m_nDefaults);
        EXPECT_EQ(oCase.nItem, oModel.Item());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

class RecorderC : public OBS::ObserverC
{
public:
    // Keeps id and argument in order of arrival, so one comparison checks values, order and number
    // of announcements.
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_v.emplace_back(lEventId, lArgument); }
    std::vector<std::pair<long, long>> m_v;
};

TEST_F(RoadConfigModelTest, ChangesAreAnnouncedWithTheirValues)
{
    RM oModel;
    // The subject does not exist until GetSubject is first called, and later calls return the same
    // one. An announcement before that has to pass without a subject.
    EXPECT_EQ(nullptr, oModel.GetNotifyData()->poSubject);
    // Nothing to tell while nobody could listen.
    oModel.NotifyConfigChange(CV::RCC_WorkingCorridor);
    OBS::SubjectC* poSubject = oModel.GetSubject();
    ASSERT_NE(nullptr, poSubject);
    EXPECT_EQ(poSubject, oModel.GetSubject());
    RecorderC oRecorder;
    poSubject->Attach(&oRecorder);

    struct CaseS
    {
        CV::RoadConfigChangeE eChange;
        bool bExtendLine;
        long lValue;
    };
    // Only the extend-line change carries the item's value, 1 or 0. The other rows set the item to
    // true and still expect 0, so a value passed along by mistake would show.
    const std::vector<CaseS> vCases = {{CV::RCC_ExtendLine, true, 1},      {CV::RCC_ExtendLine, false, 0},
                                       {CV::RCC_Orientation, true, 0},     {CV::RCC_StakeMode, true, 0},
                                       {CV::RCC_BeepFaster, true, 0},      {CV::RCC_AutoPosition, true, 0},
                                       {CV::RCC_WorkingCorridor, true, 0}, {CV::RCC_ConfigClosed, true, 0},
                                       {CV::RCC_ScaleFactor, true, 0},     {CV::RCC_AllLayers, true, 0}};
    std::vector<std::pair<long, long>> vExpected;
    for (const CaseS& oCase : vCases)
    {
        // Setting the item must announce nothing by itself: the expected list has one entry per
        // NotifyConfigChange call.
        ASSERT_TRUE(oModel.SetItemVal(RM::MI_bExtendLine, oCase.bExtendLine));
        oModel.NotifyConfigChange(oCase.eChange);
        vExpected.emplace_back(oCase.eChange, oCase.lValue);
    }
    EXPECT_EQ(vExpected, oRecorder.m_v);
    // Pins the numbers themselves. The comparison above uses the enum on both sides and would
    // still hold if the values were renumbered.
    const std::vector<long> vIds = {5007, 5009, 5010, 5015, 5019, 5020, 5021, 5022, 5023};
    EXPECT_EQ(vIds, (std::vector<long>{CV::RCC_ExtendLine, CV::RCC_Orientation, CV::RCC_StakeMode, CV::RCC_BeepFaster,
                                       CV::RCC_AutoPosition, CV::RCC_WorkingCorridor, CV::RCC_ConfigClosed,
                                       CV::RCC_ScaleFactor, CV::RCC_AllLayers}));
    // oRecorder is destroyed before oModel, as it was declared later; detaching keeps the subject
    // from holding a pointer to it.
    poSubject->Detach(&oRecorder);
}

TEST_F(RoadConfigModelTest, AllLayersFlagIsNeitherArchivedNorReset)
{
    RM oModel;
    EXPECT_FALSE(oModel.GetAllLayers());
    oModel.SetAllLayers(true);
    // The flag has to outlast both ways of resetting items, SetDefaults and a successful load, so
    // both run before it is checked again.
    oModel.SetDefaults();
    StoreRecord(4);
    EXPECT_TRUE(oModel.LoadConfigData());
    EXPECT_TRUE(oModel.GetAllLayers());
    EXPECT_TRUE(oModel.GetNotifyData()->bAllLayers);
}

// A configuration of a test application type whose one method shows info page 1.
class InfoMethodC : public CV::SetoutMethodI
{
public:
    InfoMethodC()
    {
        auto* poInfo = new CV::InfoPageConfigC(1, 0);
        poInfo->AddInfoMaskItem(20);
        poInfo->AddInfoMaskItem(21);
        poInfo->SetDfltInfoLineId(0, 20);
        SetInfoPageConfig(poInfo);
    }
    long OnChainageChanged(bool) override { return 0; }
    void ComputeActualValues() override {}
};

class InfoConfigC : public CV::ConfigI
{
public:
    CV::RoadLoaderC* GetLoader() override { return nullptr; }
    CV::JobConfigI* GetJobConfig() override { return nullptr; }
    CV::MenuConfigC* GetStakeMenuConfig() override { return nullptr; }
    CV::MenuConfigC* GetCheckMenuConfig() override { return nullptr; }
    long GetApplType() const override { return 10777; }
    CV::PanelInfoC* GetPanelInfo() override { return nullptr; }
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override { return nullptr; }
    // Points to a member, so the container and its methods live exactly as long as this
    // configuration.
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override { return &m_oMethods; }
    unsigned long GetModelId(bool) const override { return 0; }
    GUI::ControllerC* CreateMeasController() override { return nullptr; }
    GUI::ControllerC* CreateConfigurationController() override { return nullptr; }
    bool IsSetoutMethodAvailable(long) override { return true; }
    CV::SetoutMethodContainerC m_oMethods;
};

TEST_F(RoadConfigModelTest, LoadingReadsTheInfoPagesOfTheMethodsFirst)
{
    auto* poConfig = new InfoConfigC();
    poConfig->m_oMethods.AddSetoutMethod(new InfoMethodC());
    ASSERT_TRUE(CV::ConfigContainerC::Instance()->AddConfig(poConfig));
    {
        ConfigSetArchiveC oArchive(10040, 1, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(4);
        for (unsigned short un = 0; un < 16; ++un)
        {
            oArchive.WriteLong(un == 0 ? 21 : 0);
        }
        ASSERT_TRUE(oArchive.Store());
    }
    CV::InfoPageConfigC* poInfo = poConfig->m_oMethods.GetSetoutMethod(0)->GetInfoPageConfig();
    long lBefore = -1;
    // The starting line id is read, not assumed, so the first check asks only whether the load
    // changed it.
    poInfo->GetInfoLineId(0, lBefore);
    RM oModel;
    oModel.SetApplType(10778);
    EXPECT_TRUE(oModel.LoadConfigData());
    long lLine = -1;
    poInfo->GetInfoLineId(0, lLine);
    EXPECT_EQ(lBefore, lLine) << "no configuration of type 10778: no info page is read";

    oModel.SetApplType(10777);
    EXPECT_TRUE(oModel.LoadConfigData());
    poInfo->GetInfoLineId(0, lLine);
    EXPECT_EQ(21, lLine);
    // Ends the life of poConfig and its methods, so neither it nor poInfo may be used afterwards.
    // The container is shared by the process, so 10040 is made active again for the tests that
    // follow.
    CV::ConfigContainerC::Instance()->DestroyConfig(10777);
    CV::ConfigContainerC::Instance()->SetActiveConfig(10040);
}
} // namespace
