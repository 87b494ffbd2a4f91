// The settings of the sets of angles: their values when new and without an archive, and
// the archive of 27 values with its version gates, as other versions wrote it.
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"

#include "Common/ConfigSetArchiveC.h"
#include "OBS/SubjectC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <unistd.h>

namespace
{
// 0.005 gon in radians: 200 gon are pi, so this is about 7.85e-5. Both angle tolerances take it
// when there is no archive.
constexpr double GON_005 = std::numbers::pi * 0.005 / 200.0;
// Writer and reader must use the same number, together with the same application type, or Read()
// would not find what WriteArchive stored.
constexpr unsigned long SET_NUMBER = 1;

// The 27 values as an archive holds them.
struct ArchiveS
{
    // Each value the tests compare differs from both the new model's and the no-archive value, so
    // one that was not read shows up. The two angle tolerances also differ from each other, which
    // reveals a swap. Keep this when changing a number, and change ARCHIVE_VALUES with it.
    std::wstring strMask = L"Mask A";
    short nUseTolerance = 0;
    // Held as a double although the model's method is an integer, so an archive can carry 7.5, NaN
    // or 1e300 here.
    double dMethod = 3.0;
    double dHzTol = 2e-5;
    double dVTol = 3e-5;
    double dDistTol = 0.02;
    unsigned char ucLog = 1;
    std::wstring strLog1 = L"log.txt";
    std::wstring strLog2 = L"log.frt";
    short nStopFor = 2;
    short nTimeOut = 3;
    unsigned char ucTimer = 1;
    short nReMeasure = 1;
    unsigned char ucUseLearned = 1;
    double dInterval = 0.5;
    unsigned char ucSort = 1;
    double dTargetHeight = 1.5;
    std::wstring strTarget = L"Mini Prism";
    double dAddConst = 0.0175;
    unsigned short unAiming = 2;
    unsigned short unLowVis = 1;
    unsigned char ucViewMode = 1;
    unsigned char ucNewPoint = 0;
    unsigned short unMeasureMode = 5;
    unsigned short unAvg = 7;
    unsigned char ucPrecAim = 1;
    unsigned short unEDMKind = 3;
};

// Writes the values a version holds, and with bExtra one value more than any version has.
void WriteArchive(const ArchiveS& a, unsigned long ulVersion, size_t nValues = 27, bool bExtra = false)
{
    // A temporary model supplies the application type, so the writer does not depend on the
    // fixture's model.
    ConfigSetArchiveC oArchive(SOA::ConfigModelC().GetApplType(), SET_NUMBER, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(ulVersion);
    size_t n = 0;
    // Counts one value per call and, through the && below, skips the write once the limit is
    // reached. With nValues 3 only the mask, the tolerance switch and the method are written.
    // nValues is captured by reference, so the lowering two lines further down still takes effect.
    auto fnMore = [&]() { return n++ < nValues; };
    // How many leading values each version has: up to ucTimer below version 3, up to ucUseLearned
    // in 3, dInterval added in 4, all from 5 on. The writes below must keep the archive order,
    // since a version is simply a prefix of it.
    const size_t nOfVersion = ulVersion >= 5 ? 27 : (ulVersion == 4 ? 15 : (ulVersion == 3 ? 14 : 12));
    nValues = std::min(nValues, nOfVersion);
    fnMore() && oArchive.WriteString(StringC(a.strMask));
    fnMore() && oArchive.WriteShort(a.nUseTolerance);
    fnMore() && oArchive.WriteDouble(a.dMethod);
    fnMore() && oArchive.WriteDouble(a.dHzTol);
    fnMore() && oArchive.WriteDouble(a.dVTol);
    fnMore() && oArchive.WriteDouble(a.dDistTol);
    fnMore() && oArchive.WriteUChar(a.ucLog);
    fnMore() && oArchive.WriteString(StringC(a.strLog1));
    fnMore() && oArchive.WriteString(StringC(a.strLog2));
    fnMore() && oArchive.WriteShort(a.nStopFor);
    fnMore() && oArchive.WriteShort(a.nTimeOut);
    fnMore() && oArchive.WriteUChar(a.ucTimer);
    fnMore() && oArchive.WriteShort(a.nReMeasure);
    fnMore() && oArchive.WriteUChar(a.ucUseLearned);
    fnMore() && oArchive.WriteDouble(a.dInterval);
    fnMore() && oArchive.WriteUChar(a.ucSort);
    fnMore() && oArchive.WriteDouble(a.dTargetHeight);
    fnMore() && oArchive.WriteString(StringC(a.strTarget));
    fnMore() && oArchive.WriteDouble(a.dAddConst);
    fnMore() && oArchive.WriteUShort(a.unAiming);
    fnMore() && oArchive.WriteUShort(a.unLowVis);
    fnMore() && oArchive.WriteUChar(a.ucViewMode);
    fnMore() && oArchive.WriteUChar(a.ucNewPoint);
    fnMore() && oArchive.WriteUShort(a.unMeasureMode);
    fnMore() && oArchive.WriteUShort(a.unAvg);
    fnMore() && oArchive.WriteUChar(a.ucPrecAim);
    fnMore() && oArchive.WriteUShort(a.unEDMKind);
    // Not counted by fnMore, so the additional value comes after the others whatever nValues is.
    if (bExtra)
    {
        oArchive.WriteDouble(99.0);
    }
    ASSERT_TRUE(oArchive.Store());
}

// The values of the model the tests compare, in archive order.
struct ValuesS
{
    // 23 of the 27 archive values. The mask name, the log switch and the two log file names are
    // left out; the store test checks them through the model's getters.
    bool bUseTolerance;
    int eMethod;
    double dHzTol, dVTol, dDistTol;
    int eStopFor, eTimeOut;
    bool bTimer;
    int eReMeasure;
    bool bUseLearned;
    double dInterval;
    bool bSort;
    double dTargetHeight;
    std::wstring strTarget;
    double dAddConst;
    unsigned short unAiming, unLowVis;
    unsigned char ucViewMode;
    bool bNewPoint;
    unsigned short unMeasureMode, unAvg;
    bool bPrecAim;
    unsigned short unEDMKind;
};

ValuesS ValuesOf(const SOA::ConfigModelC& m)
{
    // Filled by position, so the order must match ValuesS exactly. Neighbours of the same type,
    // such as m_unTargetAiming and m_unLowVisMode, would compile just as well when swapped.
    return {m.m_bUseTolerance, m.m_eMeasMethod,      m.m_dHzTolerance,      m.m_dVTolerance,     m.m_dDistTolerance,
            m.m_eStopFor,      m.m_eTimeOut,         m.m_bTimerMonitor,     m.m_eReMeasure,      m.m_bUseLearnedAsSet,
            m.m_dTimerInterval, m.m_bSortByAngle,    m.m_dTargetHeight,     m.m_strTarget.Std(), m.m_dAddConst,
            m.m_unTargetAiming, m.m_unLowVisMode,    m.m_unTargetViewMode,  m.m_bNewPointOption, m.m_unMeasureMode,
            m.m_unAvgMaxNrDist, m.m_bPrecAim,        m.m_unEDMKind};
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs. The doubles may
// differ by a few units in the last place, and NaN equals nothing, so a NaN that reached the model
// fails here.
void ExpectValues(const ValuesS& e, const SOA::ConfigModelC& m)
{
    const ValuesS a = ValuesOf(m);
    EXPECT_EQ(e.bUseTolerance, a.bUseTolerance);
    EXPECT_EQ(e.eMethod, a.eMethod);
    EXPECT_DOUBLE_EQ(e.dHzTol, a.dHzTol);
    EXPECT_DOUBLE_EQ(e.dVTol, a.dVTol);
    EXPECT_DOUBLE_EQ(e.dDistTol, a.dDistTol);
    EXPECT_EQ(e.eStopFor, a.eStopFor);
    EXPECT_EQ(e.eTimeOut, a.eTimeOut);
    EXPECT_EQ(e.bTimer, a.bTimer);
    EXPECT_EQ(e.eReMeasure, a.eReMeasure);
    EXPECT_EQ(e.bUseLearned, a.bUseLearned);
    EXPECT_DOUBLE_EQ(e.dInterval, a.dInterval);
    EXPECT_EQ(e.bSort, a.bSort);
    EXPECT_DOUBLE_EQ(e.dTargetHeight, a.dTargetHeight);
    EXPECT_EQ(e.strTarget, a.strTarget);
    EXPECT_DOUBLE_EQ(e.dAddConst, a.dAddConst);
    EXPECT_EQ(e.unAiming, a.unAiming);
    EXPECT_EQ(e.unLowVis, a.unLowVis);
    EXPECT_EQ(e.ucViewMode, a.ucViewMode);
    EXPECT_EQ(e.bNewPoint, a.bNewPoint);
    EXPECT_EQ(e.unMeasureMode, a.unMeasureMode);
    EXPECT_EQ(e.unAvg, a.unAvg);
    EXPECT_EQ(e.bPrecAim, a.bPrecAim);
    EXPECT_EQ(e.unEDMKind, a.unEDMKind);
}

// The third and the fourth column of the table of settings.
const ValuesS CONSTRUCTOR_VALUES = {true, 0, static_cast<float>(std::numbers::pi / 648000.0),
                                    static_cast<float>(std::numbers::pi / 648000.0), 0.0, 0, 0, false, 0, false, 0.0,
                                    false, 0.0, L"Vorta Round Prism", 0.0, 1, 0, 0, true, 0, 2, false, 2};
const ValuesS NO_ARCHIVE_VALUES = {true, 0, GON_005, GON_005, 0.01, 0, 0, false, 0, false, 1.0 / 24.0,
                                   false, 0.0, L"Vorta Round Prism", 0.0, 1, 0, 0, true, 1, 2, false, 2};
// What the archive of ArchiveS holds.
const ValuesS ARCHIVE_VALUES = {false, 3, 2e-5, 3e-5, 0.02, 2, 3, true, 1, true, 0.5,
                                true,  1.5, L"Mini Prism", 0.0175, 2, 1, 1, false, 5, 7, true, 3};

class ConfigModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep tests that run at the same time out of each other's
        // folder.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("soa_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The cases of a table share one folder name, so an archive of the case before must be
        // gone before the next is written.
        std::filesystem::remove_all(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        UTL::ClearAssertionReports();
        // In a table the framework has already called SetUp once when the loop calls it again. The
        // model from that first call is given up here before the pointer is overwritten.
        Release();
        m_poModel = new SOA::ConfigModelC();
        // The fixture holds one reference of its own, which Release() gives back.
        m_poModel->AddRef();
    }
    // The cases of a table each run with a fresh fixture: SetUp and TearDown may repeat.
    void TearDown() override
    {
        Release();
        std::filesystem::remove_all(m_oFolder);
    }
    // Clearing the pointer makes a second call do nothing. This is needed because the framework
    // calls TearDown once more after the last case of a table has done so.
    void Release()
    {
        if (m_poModel != nullptr)
        {
            m_poModel->Release();
            m_poModel = nullptr;
        }
    }
    // False either when the archive does not open or when the model rejects it. In the first case
    // ReadArchive is not called and the model keeps what it held.
    bool Read()
    {
        ConfigSetArchiveC oArchive(m_poModel->GetApplType(), SET_NUMBER, ConfigSetArchiveC::MODE_Read);
        return oArchive.IsOpen() && m_poModel->ReadArchive(oArchive);
    }
    SOA::ConfigModelC& Model() { return *m_poModel; }

    std::filesystem::path m_oFolder;
    SOA::ConfigModelC* m_poModel = nullptr;
};

TEST_F(ConfigModelTest, ANewModelAndOneWithoutArchiveHaveTheirOwnValues)
{
    ExpectValues(CONSTRUCTOR_VALUES, Model());
    EXPECT_EQ(5UL, Model().GetConfigVersionNumber());
    EXPECT_EQ(10090, Model().GetApplType());
    // A name is set first so that the check for an empty one proves that SetNoArchiveDefaults
    // clears it.
    Model().SetConfigSetName(StringC(L"Mask"));
    Model().SetNoArchiveDefaults();
    ExpectValues(NO_ARCHIVE_VALUES, Model());
    EXPECT_TRUE(Model().GetConfigSetName().IsEmpty());
}

TEST_F(ConfigModelTest, WhatIsStoredReadsBackExceptTheTimerWindow)
{
    // The model is first filled from an archive, so that what it writes back is not just its
    // initial values.
    ArchiveS a;
    WriteArchive(a, 5);
    ASSERT_TRUE(Read());
    // Times other than zero, so that the zeros found in the second model show they did not travel
    // through the archive.
    Model().m_dTimerStart = 46000.25;
    Model().m_dTimerEnd = 46001.25;
    Model().m_eMeasMethod = SOA::MM_A1B1C1D1;
    {
        // The block ends the life of the writing archive before the same set is opened for reading
        // below.
        ConfigSetArchiveC oArchive(Model().GetApplType(), SET_NUMBER, ConfigSetArchiveC::MODE_Write);
        ASSERT_TRUE(Model().WriteArchive(oArchive));
        ASSERT_TRUE(oArchive.Store());
        unsigned long ulVersion = 0;
        // Here the model itself set the version, unlike in the helper WriteArchive, where the test
        // sets it.
        ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
        EXPECT_EQ(5UL, ulVersion);
    }
    // A second model starts from its constructor values, so whatever it shows beyond them came
    // from the archive.
    SOA::ConfigModelC* poOther = new SOA::ConfigModelC();
    poOther->AddRef();
    ConfigSetArchiveC oArchive(Model().GetApplType(), SET_NUMBER, ConfigSetArchiveC::MODE_Read);
    ASSERT_TRUE(poOther->ReadArchive(oArchive));
    ValuesS e = ARCHIVE_VALUES;
    // The method was changed after the first read, so the value at the time of writing is
    // expected, not the 3 of ArchiveS.
    e.eMethod = SOA::MM_A1B1C1D1;
    ExpectValues(e, *poOther);
    EXPECT_EQ(StringC(L"Mask A"), poOther->GetConfigSetName());
    EXPECT_EQ(StringC(L"log.txt"), poOther->GetLogFileName());
    EXPECT_EQ(StringC(L"log.frt"), poOther->GetFormatFileName());
    EXPECT_TRUE(poOther->IsLogEnabled());
    EXPECT_EQ(0.0, poOther->m_dTimerStart);
    EXPECT_EQ(0.0, poOther->m_dTimerEnd);
    poOther->Release();
}

TEST_F(ConfigModelTest, AnArchiveGivesTheValuesOfItsVersion)
{
    // nRead is the number of leading values the model should take over. Version 6 stands for a
    // newer archive: its 28th value must be ignored and the read must still succeed.
    struct CaseS
    {
        unsigned long ulVersion;
        bool bExtra;
        size_t nRead;
    } aCases[] = {{0, false, 12}, {2, false, 12}, {3, false, 14}, {4, false, 15}, {5, false, 27}, {6, true, 27}};
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(oCase.ulVersion);
        WriteArchive(ArchiveS(), oCase.ulVersion, 27, oCase.bExtra);
        ASSERT_TRUE(Read());
        // The values past the version keep what the model held: a new model's.
        ValuesS e = ARCHIVE_VALUES;
        // The three conditions add up: 12 values read pass through all of them, 14 through the
        // last two, 15 through the last only, 27 through none. The expected values are the
        // constructor's, so a version 3 archive leaves the interval at 0 and not at 1/24.
        if (oCase.nRead < 14)
        {
            e.eReMeasure = CONSTRUCTOR_VALUES.eReMeasure;
            e.bUseLearned = CONSTRUCTOR_VALUES.bUseLearned;
        }
        if (oCase.nRead < 15)
        {
            e.dInterval = CONSTRUCTOR_VALUES.dInterval;
        }
        if (oCase.nRead < 27)
        {
            const ValuesS& c = CONSTRUCTOR_VALUES;
            e.bSort = c.bSort;
            e.dTargetHeight = c.dTargetHeight;
            e.strTarget = c.strTarget;
            e.dAddConst = c.dAddConst;
            e.unAiming = c.unAiming;
            e.unLowVis = c.unLowVis;
            e.ucViewMode = c.ucViewMode;
            e.bNewPoint = c.bNewPoint;
            e.unMeasureMode = c.unMeasureMode;
            e.unAvg = c.unAvg;
            e.bPrecAim = c.bPrecAim;
            e.unEDMKind = c.unEDMKind;
        }
        ExpectValues(e, Model());
        TearDown();
    }
}

TEST_F(ConfigModelTest, AShortArchiveGivesTheValuesOfNoArchiveAndFails)
{
    // Version 5 calls for 27 values, so even 20, enough for version 4, or 26 must fail.
    for (const size_t nValues : {0UL, 1UL, 3UL, 11UL, 20UL, 26UL})
    {
        SetUp();
        SCOPED_TRACE(nValues);
        WriteArchive(ArchiveS(), 5, nValues);
        EXPECT_FALSE(Read());
        // Nothing of a partial read may remain: with 3 values the archive's false for the
        // tolerance switch and its method 3 were there, yet true and 0 are expected. This also
        // proves that ReadArchive ran, as an untouched model would still have its constructor
        // values.
        ExpectValues(NO_ARCHIVE_VALUES, Model());
        TearDown();
    }
}

TEST_F(ConfigModelTest, AValueOutsideWhatItMayBeKeepsItsValueOfNoArchive)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct CaseS
    {
        const char* pszWhat;
        // Plain function pointers, so the lambdas must not capture; NaN and INF can be used in
        // them because they are constexpr. fnSet spoils one archive value and fnExpect states what
        // the model then holds.
        void (*fnSet)(ArchiveS&);
        void (*fnExpect)(ValuesS&);
    } aCases[] = {
        {"method 7.5", [](ArchiveS& a) { a.dMethod = 7.5; }, [](ValuesS& e) { e.eMethod = 0; }},
        {"method -1", [](ArchiveS& a) { a.dMethod = -1.0; }, [](ValuesS& e) { e.eMethod = 0; }},
        {"method NaN", [](ArchiveS& a) { a.dMethod = NaN; }, [](ValuesS& e) { e.eMethod = 0; }},
        {"method 1e300", [](ArchiveS& a) { a.dMethod = 1e300; }, [](ValuesS& e) { e.eMethod = 0; }},
        {"method 5", [](ArchiveS& a) { a.dMethod = 5.0; }, [](ValuesS& e) { e.eMethod = 5; }},
        {"Hz tolerance NaN", [](ArchiveS& a) { a.dHzTol = NaN; }, [](ValuesS& e) { e.dHzTol = GON_005; }},
        {"V tolerance infinite", [](ArchiveS& a) { a.dVTol = INF; }, [](ValuesS& e) { e.dVTol = GON_005; }},
        {"Hz tolerance beyond", [](ArchiveS& a) { a.dHzTol = 0.2; }, [](ValuesS& e) { e.dHzTol = GON_005; }},
        {"V tolerance negative", [](ArchiveS& a) { a.dVTol = -1e-6; }, [](ValuesS& e) { e.dVTol = GON_005; }},
        {"distance tolerance beyond", [](ArchiveS& a) { a.dDistTol = 100.5; }, [](ValuesS& e) { e.dDistTol = 0.01; }},
        {"distance tolerance at 100", [](ArchiveS& a) { a.dDistTol = 100.0; }, [](ValuesS& e) { e.dDistTol = 100.0; }},
        {"interval 0", [](ArchiveS& a) { a.dInterval = 0.0; }, [](ValuesS& e) { e.dInterval = 1.0 / 24.0; }},
        {"reflector height beyond", [](ArchiveS& a) { a.dTargetHeight = -101.0; },
         [](ValuesS& e) { e.dTargetHeight = 0.0; }},
        {"additive constant NaN", [](ArchiveS& a) { a.dAddConst = NaN; }, [](ValuesS& e) { e.dAddConst = 0.0; }},
        {"stop-for 9", [](ArchiveS& a) { a.nStopFor = 9; }, [](ValuesS& e) { e.eStopFor = 0; }},
        {"remeasure 3", [](ArchiveS& a) { a.nReMeasure = 3; }, [](ValuesS& e) { e.eReMeasure = 0; }},
        {"time-out 5", [](ArchiveS& a) { a.nTimeOut = 5; }, [](ValuesS& e) { e.eTimeOut = 0; }},
        {"time-out -1", [](ArchiveS& a) { a.nTimeOut = -1; }, [](ValuesS& e) { e.eTimeOut = 0; }},
    };
    // Some rows mark a limit from both sides: a distance tolerance of 100.0 is taken, 100.5
    // becomes 0.01. The NaN and 1e300 methods matter because converting such a double to an
    // integer is undefined in C++, so the range has to be checked before the conversion.
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(oCase.pszWhat);
        ArchiveS a;
        oCase.fnSet(a);
        WriteArchive(a, 5);
        // What the model held before does not count.
        Model().m_eMeasMethod = 4;
        // For "stop-for 9" the result must be 0, neither this 1 nor the 2 that ArchiveS normally
        // carries.
        Model().m_eStopFor = 1;
        // A value out of range does not fail the read, unlike a missing one; only that value is
        // replaced and the others are still taken from the archive.
        EXPECT_TRUE(Read());
        ValuesS e = ARCHIVE_VALUES;
        oCase.fnExpect(e);
        ExpectValues(e, Model());
        TearDown();
    }
}

class CountingObserverC : public OBS::ObserverC
{
public:
    // Keeps the event ids in order of arrival, so a test can check both their number and their
    // sequence.
    void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_vEvents.push_back(lEventId); }
    std::vector<long> m_vEvents;
};

TEST_F(ConfigModelTest, OnlyANewDisplayMaskIsAnnounced)
{
    CountingObserverC oObserver;
    Model().GetNotifier().Attach(&oObserver);
    Model().SetConfigSetName(StringC(L"Mask"));
    // The same name again must not notify, so three calls give two events.
    Model().SetConfigSetName(StringC(L"Mask"));
    Model().SetConfigSetName(StringC(L"Other"));
    // The observer is local and the model lives until TearDown, so it is detached before it goes
    // out of scope.
    Model().GetNotifier().Detach(&oObserver);
    EXPECT_EQ((std::vector<long>{SOA::ConfigModelC::EVT_DisplayMaskChanged, SOA::ConfigModelC::EVT_DisplayMaskChanged}),
              oObserver.m_vEvents);
    EXPECT_EQ(StringC(L"Other"), Model().GetConfigSetName());
}
} // namespace
