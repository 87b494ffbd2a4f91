// The framework's configuration sets: defined by number and name, copied from another set,
// activated by name, and the configuration read again from the set made active; the
// archives of no set stay apart.
#include "ABL/AppConfigControllerC.h"
#include "ABL/AppConfigModelC.h"
#include "ABL/ConfigSetServiceC.h"
#include "Common/ConfigSetArchiveC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
using ABL::ConfigSetServiceC;

constexpr long APPL = 10140;
constexpr unsigned long VERSION = 4;

// One number in archive 0 of the set.
class LimitModelC : public ABL::AppConfigModelC
{
public:
    LimitModelC()
    {
        SetApplType(APPL);
        SetConfigNumber(0);
        SetVersionNumber(VERSION);
        SetInConfigSet(true);
    }
    short m_nLimit = 0;
};

class LimitControllerC : public ABL::AppConfigControllerC
{
public:
    using ABL::AppConfigControllerC::StoreConfigData;

    explicit LimitControllerC(LimitModelC* poModel) : AppConfigControllerC(APPL) { SetModel(poModel); }
    bool ReadConfigData(long, ConfigSetArchiveC* poArchive) override
    {
        ++m_nReads;
        Model().m_nLimit = -1;
        return poArchive == nullptr || poArchive->ReadShort(Model().m_nLimit);
    }
    bool StoreConfigData(long, ConfigSetArchiveC* poArchive) override { return poArchive->WriteShort(Model().m_nLimit); }
    LimitModelC& Model() const { return *dynamic_cast<LimitModelC*>(GetModel()); }
    int m_nReads = 0;
};

void WriteSet(unsigned long ulSet, short nLimit, unsigned long ulVersion = VERSION)
{
    ConfigSetArchiveC oArchive;
    ASSERT_TRUE(oArchive.OpenInSet(APPL, 0, ulSet, ConfigSetArchiveC::MODE_Write));
    oArchive.SetVersionNumber(ulVersion);
    oArchive.WriteShort(nLimit);
    ASSERT_TRUE(oArchive.Store());
}

class ConfigSetServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("ablsets_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        Service().Reset();
        m_poModel = new LimitModelC();
        m_poModel->AddRef();
    }
    void TearDown() override
    {
        m_poModel->Release();
        Service().Reset();
        std::filesystem::remove_all(m_oFolder);
    }
    static ConfigSetServiceC& Service() { return ConfigSetServiceC::Instance(); }

    std::filesystem::path m_oFolder;
    LimitModelC* m_poModel = nullptr;
};

TEST_F(ConfigSetServiceTest, ASetIsActivatedByItsNameAndTheConfigurationReadFromIt)
{
    WriteSet(1, 10);
    WriteSet(2, 20);
    WriteSet(3, 30, VERSION + 1);
    ASSERT_TRUE(Service().DefineSet(APPL, 2, StringC(L"Night")));
    ASSERT_TRUE(Service().DefineSet(APPL, 3, StringC(L"Old")));
    ASSERT_TRUE(Service().DefineSet(APPL, 4, StringC(L"Empty")));
    LimitControllerC oController(m_poModel);
    ASSERT_TRUE(oController.ReloadConfigData());
    EXPECT_EQ(m_poModel->m_nLimit, 10);
    EXPECT_EQ(Service().GetActiveSetName(APPL), StringC(L"Standard"));
    const struct
    {
        const wchar_t* pszName;
        long lAnswer;
        short nLimit;
        const wchar_t* pszActive;
    } aCases[] = {
        {L"Standard", ConfigSetServiceC::ACT_AlreadyActive, 10, L"Standard"},
        {L"Night", ConfigSetServiceC::ACT_Activated, 20, L"Night"},
        {L"night", ConfigSetServiceC::ACT_Unknown, 20, L"Night"},
        {L"", ConfigSetServiceC::ACT_Unknown, 20, L"Night"},
        {L"Old", ConfigSetServiceC::ACT_OtherVersion, 20, L"Night"},
        // Nothing stored in it yet: the defaults.
        {L"Empty", ConfigSetServiceC::ACT_Activated, -1, L"Empty"},
        {L"Standard", ConfigSetServiceC::ACT_Activated, 10, L"Standard"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszName).ToUtf8());
        const int nReads = oController.m_nReads;
        EXPECT_EQ(Service().Activate(oController, StringC(oCase.pszName)), oCase.lAnswer);
        EXPECT_EQ(m_poModel->m_nLimit, oCase.nLimit);
        EXPECT_EQ(Service().GetActiveSetName(APPL), StringC(oCase.pszActive));
        EXPECT_EQ(oController.m_nReads - nReads, oCase.lAnswer == ConfigSetServiceC::ACT_Activated ? 1 : 0);
    }
}

// The store goes to the active set; a model of no set keeps its own archive.
TEST_F(ConfigSetServiceTest, TheActiveSetIsStoredAndOtherArchivesStayApart)
{
    ASSERT_TRUE(Service().DefineSet(APPL, 2, StringC(L"Night")));
    LimitControllerC oController(m_poModel);
    ASSERT_EQ(Service().Activate(oController, StringC(L"Night")), ConfigSetServiceC::ACT_Activated);
    m_poModel->m_nLimit = 77;
    ASSERT_TRUE(oController.StoreConfigData());
    ConfigSetArchiveC oNight;
    short nStored = 0;
    ASSERT_TRUE(oNight.OpenInSet(APPL, 0, 2));
    EXPECT_TRUE(oNight.ReadShort(nStored));
    EXPECT_EQ(nStored, 77);
    ConfigSetArchiveC oStandard;
    EXPECT_FALSE(oStandard.OpenInSet(APPL, 0, 1));
    ConfigSetArchiveC oPlain;
    EXPECT_FALSE(oPlain.Open(APPL, 0)) << "the sets' archives are not the application's own";

    m_poModel->SetInConfigSet(false);
    m_poModel->m_nLimit = 5;
    ASSERT_TRUE(oController.StoreConfigData());
    ASSERT_TRUE(oPlain.Open(APPL, 0));
    EXPECT_TRUE(oPlain.ReadShort(nStored));
    EXPECT_EQ(nStored, 5);
    EXPECT_EQ(Service().Activate(oController, StringC(L"Standard")), ConfigSetServiceC::ACT_Unknown)
        << "a model of no set switches none";
}

// A set made from another takes a copy of each of its archives, and only those; a name is a
// name, whatever it holds, and no file is named after it.
TEST_F(ConfigSetServiceTest, ANewSetCopiesTheArchivesOfItsSource)
{
    WriteSet(1, 10);
    {
        ConfigSetArchiveC oOwn(APPL, 1, ConfigSetArchiveC::MODE_Write);
        oOwn.WriteShort(99);
        ASSERT_TRUE(oOwn.Store());
    }
    ASSERT_TRUE(Service().DefineSet(APPL, 7, StringC(L"../Night 7"), 1));
    EXPECT_EQ(Service().FindSet(APPL, StringC(L"../Night 7")), std::optional<unsigned long>(7));
    size_t nFiles = 0;
    for (const auto& oEntry : std::filesystem::directory_iterator(m_oFolder))
    {
        ++nFiles;
        EXPECT_EQ(oEntry.path().filename().string().find("Night"), std::string::npos);
    }
    EXPECT_EQ(nFiles, 3u) << "set 1's archive, its copy, the application's own";
    ConfigSetArchiveC oCopy;
    short nLimit = 0;
    ASSERT_TRUE(oCopy.OpenInSet(APPL, 0, 7));
    EXPECT_TRUE(oCopy.ReadShort(nLimit));
    EXPECT_EQ(nLimit, 10);
    ConfigSetArchiveC oNoCopy;
    EXPECT_FALSE(oNoCopy.OpenInSet(APPL, 1, 7));

    const struct
    {
        unsigned long ulNumber;
        const wchar_t* pszName;
        std::optional<unsigned long> oFrom;
    } aRefused[] = {{0, L"Zero", std::nullopt}, {8, L"", std::nullopt}, {8, L"Standard", std::nullopt},
                    {8, L"Dawn", 5}};
    for (const auto& oCase : aRefused)
    {
        SCOPED_TRACE(oCase.ulNumber);
        EXPECT_FALSE(Service().DefineSet(APPL, oCase.ulNumber, StringC(oCase.pszName), oCase.oFrom));
    }
    EXPECT_FALSE(Service().FindSet(APPL, StringC(L"Dawn")).has_value());
    EXPECT_FALSE(Service().FindSet(APPL + 1, StringC(L"../Night 7")).has_value()) << "each application its own";
}
} // namespace
