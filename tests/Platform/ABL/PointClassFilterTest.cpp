// The framework's point classes as filters, the search of a point by id within classes,
// the copy of a point into another job, and the timer-monitoring query of the system state.
#include "ABL/PointClassFilter.h"
#include "ABL/SystemStateC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// The fixture keeps two jobs open on one local-memory connection: test points go into m_oFirst,
// and m_oSecond is the target for copies.
class PointClassFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running side by side out of each other's
        // folder. Remains under the same name are removed before the folder is made again.
        m_oDir = std::filesystem::temp_directory_path() / ("abl-classes-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        for (const wchar_t* pszName : {L"One", L"Two"})
        {
            m_oConnection.CreateJob(ODM::JobInfoC(StringC(pszName), ODM::DEV_LocalMemory));
        }
        m_oFirst.Attach(&m_oConnection);
        m_oFirst.OpenJob(StringC(L"One"));
        m_oSecond.Attach(&m_oConnection);
        m_oSecond.OpenJob(StringC(L"Two"));
    }
    void TearDown() override
    {
        // Both jobs are closed before the connection they are attached to, and the folder goes
        // last.
        m_oFirst.Close();
        m_oSecond.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // No check for a taken id is made here, so one id can be stored several times; the search test
    // depends on that.
    ODM::DbObjectC Store(const wchar_t* pszId, short nClass, double dEast)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_nPointClass = nClass;
        oPoint.m_dEast = dEast;
        oPoint.m_strCode = L"PEG";
        return m_oFirst.StorePoint(oPoint);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oFirst;
    ODM::DbDatabaseC m_oSecond;
};

TEST_F(PointClassFilterTest, FiltersByClass)
{
    struct CaseS
    {
        short nClass;
        unsigned long ulFilter;
        bool bIn;
    };
    // The filter is a bit mask: 8 lets class 25 in but not 35, which needs 32. Class 0 passes with
    // 255 and not with 32 alone.
    for (const CaseS& oCase : {CaseS{25, 8, true}, CaseS{35, 32, true}, CaseS{35, 8, false}, CaseS{15, 255, true},
                               CaseS{0, 255, true}, CaseS{0, 32, false}, CaseS{50, ABL::ClassFilterOf(50), true}})
    {
        EXPECT_EQ(ABL::IsInClassFilter(oCase.nClass, oCase.ulFilter), oCase.bIn) << oCase.nClass << " " << oCase.ulFilter;
    }
    // A class without a filter bit of its own gives 0, not an error.
    EXPECT_EQ(ABL::ClassFilterOf(7), 0U);
}

TEST_F(PointClassFilterTest, FindsTheNewestPointOfTheIdInTheClasses)
{
    // P1 is stored three times, with classes 35, 15 and 35. Filter 32 must give the third and not
    // the first; the filter of class 15 gives the second although a newer P1 exists; 8 matches
    // none and gives a null reference.
    Store(L"P1", 35, 1.0);
    const ODM::DbObjectC oControl = Store(L"P1", 15, 2.0);
    const ODM::DbObjectC oMeasured = Store(L"P1", 35, 3.0);
    EXPECT_EQ(ABL::FindPointInClasses(m_oFirst, StringC(L"P1"), 32).GetId(), oMeasured.GetId());
    EXPECT_EQ(ABL::FindPointInClasses(m_oFirst, StringC(L"P1"), ABL::ClassFilterOf(15)).GetId(), oControl.GetId());
    EXPECT_TRUE(ABL::FindPointInClasses(m_oFirst, StringC(L"P1"), 8).IsNull());
    // Ids are compared with their case: p1 is not found even with the filter open to the classes.
    EXPECT_TRUE(ABL::FindPointInClasses(m_oFirst, StringC(L"p1"), ABL::CF_AllClasses).IsNull());
}

TEST_F(PointClassFilterTest, CopiesAPointIntoAnotherJob)
{
    const ODM::DbObjectC oSource = Store(L"C7", 20, 12.5);
    const ODM::DbObjectC oCopy = ABL::CopyPointToJob(oSource, m_oSecond);
    ODM::DbPointS oData;
    // Loading the returned reference through m_oSecond shows that it belongs to the target job.
    ASSERT_TRUE(m_oSecond.LoadPoint(oCopy, oData));
    EXPECT_EQ(oData.m_strId.ToUtf8(), "C7");
    EXPECT_EQ(oData.m_nPointClass, 20);
    EXPECT_EQ(oData.m_dEast, 12.5);
    EXPECT_EQ(oData.m_strCode.ToUtf8(), "PEG");
    // A null source is reported by an exception, not by a null result.
    EXPECT_THROW(ABL::CopyPointToJob(ODM::DbObjectC(), m_oSecond), ODM::DbErrorC);
}

TEST(SystemStateQueryTest, TimerMonitoringIsAvailableUnlessSetOff)
{
    ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    EXPECT_TRUE(poState->Query(ABL::SystemStateC::QUERY_TimerMonitoring));
    poState->SetQueryAnswer(ABL::SystemStateC::QUERY_TimerMonitoring, false);
    EXPECT_FALSE(poState->Query(ABL::SystemStateC::QUERY_TimerMonitoring));
    // The state object is shared by the whole process, so the answer is put back for tests that
    // run later.
    poState->SetQueryAnswer(ABL::SystemStateC::QUERY_TimerMonitoring, true);
}
} // namespace
