// What the application-system information adds for the road applications: the registry
// of value items, the jobs of a device by sub-kind, devices, and job-change notices.
#include "ABL/AppSystemInfoC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// Checks the process-wide AppSystemInfoC, reached through Info, in three areas: registered value
// items, job files found on a device, and the current job of each kind. The tests share that one
// instance, so items and current jobs they add are taken out again before they end. Job files are
// made through a connection below a temporary data folder, while the current-job test needs no
// files at all.
ABL::AppSystemInfoC* Info()
{
    return ABL::AppSystemInfoC::Instance();
}

TEST(ItemRegistryTest, FrameworkItemsAreThereAndApplicationsAddTheirOwn)
{
    const ABL::ValueItemEntryC* poQuality = Info()->GetValueItem(154, 0);
    ASSERT_NE(nullptr, poQuality) << "the framework's 3D coordinate quality";
    EXPECT_EQ(1190, poQuality->GetTextTok());
    // The key is the pair of item and application: 154 is known for application 0 and not for
    // 10040.
    EXPECT_EQ(nullptr, Info()->GetValueItem(154, 10040)) << "an item is known per application";
    EXPECT_EQ(nullptr, Info()->GetValueItem(155, 0));

    Info()->RegisterValueItem(57, 12050, 42);
    ASSERT_NE(nullptr, Info()->GetValueItem(57, 12050));
    EXPECT_EQ(42, Info()->GetValueItem(57, 12050)->GetTextTok());
    // Registering the same pair again replaces the entry instead of adding a second one, so the
    // first removal below leaves nothing and the second returns false.
    Info()->RegisterValueItem(57, 12050, 43);
    EXPECT_EQ(43, Info()->GetValueItem(57, 12050)->GetTextTok());
    EXPECT_TRUE(Info()->RemoveValueItem(57, 12050));
    EXPECT_FALSE(Info()->RemoveValueItem(57, 12050));
    EXPECT_EQ(nullptr, Info()->GetValueItem(57, 12050));
}

class JobsOfDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() / ("abl-jobs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oFolder);
        ASSERT_TRUE(Info()->SetDataFolder(m_oFolder.string()));
        // Takes the reports of the faults forced below out of the test output.
        UTL::SetReportSink([](const std::string&) {});
    }
    void TearDown() override
    {
        // Armed faults and the report sink are shared by the whole process; left in place they
        // would reach the tests that follow.
        ODM::DbFaultC::Clear();
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }
    static void CreateJob(unsigned long ulDevice, const wchar_t* pszName, short nSubKind)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        ODM::JobInfoC oInfo(pszName, ulDevice);
        // The sub-kind has to be in the information before the job is created, since the listing
        // and the search select by it.
        oInfo.SetSubKind(nSubKind);
        oConnection.CreateJob(oInfo);
    }
    std::filesystem::path m_oFolder;
};

TEST_F(JobsOfDeviceTest, JobsAreFoundByDeviceSubKindAndName)
{
    EXPECT_EQ(m_oFolder.string(), ODM::DbStorageC::GetDataRoot()) << "one data folder for the framework and the jobs";
    CreateJob(ABL::AppSystemInfoC::eSDCard, L"Main Street", 1);
    CreateJob(ABL::AppSystemInfoC::eSDCard, L"Bypass", 1);
    CreateJob(ABL::AppSystemInfoC::eSDCard, L"Survey", 0);
    CreateJob(ABL::AppSystemInfoC::eLocalMemory, L"Tunnel", 3);

    std::vector<std::wstring> vNames;
    for (const ODM::JobInfoC& oJob : Info()->ListJobs(ABL::AppSystemInfoC::eSDCard, 1))
    {
        vNames.push_back(oJob.GetJobName().Std());
    }
    // Sorted by name, not by creation: Main Street was made first. Survey is missing because its
    // sub-kind is 0.
    EXPECT_EQ((std::vector<std::wstring>{L"Bypass", L"Main Street"}), vNames);
    EXPECT_TRUE(Info()->ListJobs(ABL::AppSystemInfoC::eUSB, 1).empty());

    struct CaseS
    {
        unsigned long ulDevice;
        long lSubKind;
        const wchar_t* pszName;
        bool bFound;
    };
    // Device, sub-kind and name must all match. Main Street is not found on local memory, nor
    // Survey under sub-kind 1; an empty name or one with path parts matches no job.
    const CaseS aCases[] = {
        {ABL::AppSystemInfoC::eSDCard, 1, L"Main Street", true},
        {ABL::AppSystemInfoC::eLocalMemory, 1, L"Main Street", false},
        {ABL::AppSystemInfoC::eSDCard, 1, L"Survey", false},
        {ABL::AppSystemInfoC::eSDCard, 0, L"Survey", true},
        {ABL::AppSystemInfoC::eLocalMemory, 3, L"Tunnel", true},
        {ABL::AppSystemInfoC::eSDCard, 1, L"../SDCard/Main Street", false},
        {ABL::AppSystemInfoC::eSDCard, 1, L"", false},
        {4, 1, L"Main Street", false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszName).ToUtf8() + " on " + std::to_string(oCase.ulDevice));
        ODM::JobInfoC oInfo;
        EXPECT_EQ(oCase.bFound, Info()->FindJob(oCase.ulDevice, oCase.lSubKind, oCase.pszName, oInfo));
        if (oCase.bFound)
        {
            EXPECT_EQ(StringC(oCase.pszName), oInfo.GetJobName());
            EXPECT_TRUE(std::filesystem::is_regular_file(oInfo.GetPath())) << oInfo.GetPath();
        }
    }
    // A device that cannot be read has no jobs.
    ODM::DbFaultC::FailAt("Connect");
    ODM::JobInfoC oInfo;
    EXPECT_FALSE(Info()->FindJob(ABL::AppSystemInfoC::eSDCard, 1, L"Main Street", oInfo));
    // This fault is in the listing instead of the connecting. The caller gets an empty list and no
    // exception.
    ODM::DbFaultC::FailAt("ListJobs");
    EXPECT_TRUE(Info()->ListJobs(ABL::AppSystemInfoC::eSDCard, 1).empty());
}

class JobNoticeC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vNotices.emplace_back(lEventId, lArgument); }
    std::vector<std::pair<long, long>> m_vNotices;
};

TEST(AppSystemInfoJobTest, ReleasedDatabaseIsNoCurrentJobAndChangesAreAnnounced)
{
    // The two ints lend their addresses as database pointers. That works as long as setting,
    // releasing and comparing a current job never looks into the database.
    int anDatabases[2] = {};
    auto* poRoad = reinterpret_cast<ODM::DbDatabaseC*>(&anDatabases[0]);
    auto* poOther = reinterpret_cast<ODM::DbDatabaseC*>(&anDatabases[1]);
    Info()->SetJob(3, poRoad, ODM::JobInfoC(L"Main Street", 8), 8);
    Info()->SetJob(1, poOther, ODM::JobInfoC(L"Data", 1), 1);
    // Releasing goes by address: kind 3 loses its database, while kind 1 holds another address and
    // keeps it.
    Info()->ReleaseDatabase(poRoad);
    EXPECT_EQ(nullptr, Info()->GetJobDatabase(3));
    EXPECT_EQ(StringC(L"Main Street"), Info()->GetJobInfo(3).GetJobName()) << "the job information stays";
    EXPECT_EQ(8u, Info()->GetJobDevice(3));
    EXPECT_EQ(poOther, Info()->GetJobDatabase(1));

    JobNoticeC oNotice;
    // Attached after the SetJob and ReleaseDatabase calls, so the one notice recorded is that for
    // kind 4. The observer must be detached before it goes out of scope, as the subject lives on.
    Info()->GetSubject().Attach(&oNotice);
    Info()->NotifyJobChanged(4);
    Info()->GetSubject().Detach(&oNotice);
    EXPECT_EQ((std::vector<std::pair<long, long>>{{ABL::AppSystemInfoC::EVT_JobChanged, 4}}), oNotice.m_vNotices);

    EXPECT_EQ(static_cast<unsigned long>(ABL::AppSystemInfoC::eLocalMemory), Info()->GetDefaultDevice());
    EXPECT_EQ(4u, Info()->GetAvailableDevices().size());
    // Otherwise the instance would go on holding the address of the local array after the test.
    Info()->ClearJob(3);
    Info()->ClearJob(1);
}
} // namespace
