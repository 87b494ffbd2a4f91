// The stake-out settings: their values at construction and by default, notifications and
// the configuration-set archive.
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "STO_ConfigController.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace
{
using StakeoutTest::ChangeRecorderC;
using StakeoutTest::HeldC;
using StakeoutTest::TestConfigModelC;
using STO::NO;
using STO::YES;

// One numeric setting: how to read it, its value after construction and its value after the
// defaults are read. Each getter's result is converted to double, so one table can hold switches,
// kinds and distances.
struct NumberRowS
{
    const char* pszItem;
    std::function<double(const STO::ConfigModelC&)> fnGet;
    double dInitial;
    double dDefault;
};

// The settings' initial values (after construction) and their defaults.
const std::vector<NumberRowS>& NumberRows()
{
    using M = const STO::ConfigModelC&;
    // Four rows differ between the two columns: orientation kind 7 and 0, both limits 0 and 0.02,
    // beep distance 0 and 0.5. They show that reading the defaults sets the values. A new numeric
    // setting needs its row here, as the tests for the defaults and for the round trip go through
    // this table.
    static const std::vector<NumberRowS> s_vRows = {
        {"use display mask", [](M m) { return m.GetUseDisplayMask(); }, NO, NO},
        {"orientation kind", [](M m) { return m.GetOrientation(); }, 7, 0},
        {"next point by id", [](M m) { return m.GetNextPointById(); }, NO, NO},
        {"position check", [](M m) { return m.GetPosCheck(); }, NO, NO},
        {"position limit", [](M m) { return m.GetPosLimit(); }, 0.0, 0.02},
        {"height check", [](M m) { return m.GetHtCheck(); }, NO, NO},
        {"height limit", [](M m) { return m.GetHtLimit(); }, 0.0, 0.02},
        {"beep", [](M m) { return m.GetBeep(); }, NO, NO},
        {"beep distance type", [](M m) { return m.GetBeepDistType(); }, 1, 1},
        {"beep distance", [](M m) { return m.GetBeepDist(); }, 0.0, 0.5},
        {"use height offset", [](M m) { return m.GetUseHeightOffset(); }, NO, NO},
        {"height offset", [](M m) { return m.GetHeightOffset(); }, 0.0, 0.0},
        {"use design height", [](M m) { return m.GetUseDesignHeight(); }, NO, NO},
        {"DTM use", [](M m) { return m.GetDtmUse(); }, 0, 0},
        {"bull's-eye option", [](M m) { return m.GetBullsEyeOption(); }, YES, YES},
        {"store point id method", [](M m) { return m.GetStorePtIdMethod(); }, 0, 0},
        {"stake mode", [](M m) { return m.GetStakeMode(); }, 1, 1},
    };
    return s_vRows;
}

// The complete text behind the prefix. A new model starts with it, whereas GetDefaultPrefix()
// takes no more than its first four characters.
StringC PrefixText()
{
    return StringC(STO::ConfigModelC::PREFIX_TEXT_MODULE, STO::ConfigModelC::PREFIX_TEXT_TOKEN);
}

TEST(ConfigModelTest, ANewModelHasItsInitialValuesAndReadingNoArchiveGivesTheDefaults)
{
    HeldC<TestConfigModelC> oModel(new TestConfigModelC());
    // 3 is not the default, so reading the defaults has to replace it with 1. The loop below
    // leaves this row out, since the setting no longer has its initial value.
    oModel->SetStakeMode(3);
    for (const NumberRowS& oRow : NumberRows())
    {
        SCOPED_TRACE(oRow.pszItem);
        if (std::string(oRow.pszItem) != "stake mode")
        {
            EXPECT_EQ(oRow.dInitial, oRow.fnGet(*oModel.Get()));
        }
    }
    EXPECT_EQ(PrefixText(), oModel->GetPrefixorSuffixStr());
    EXPECT_TRUE(oModel->IsNotifyEnabled());

    oModel->SetDisplayMask(StringC(L"Mask1"));
    oModel->SetOrientPointStake(StringC(L"P1"));
    oModel->SetLogEnabled(true);
    STO::ConfigControllerC oController(10005);
    ASSERT_TRUE(oController.SetModel(oModel.Get()));
    ASSERT_TRUE(oController.ReadConfigData(0, nullptr));
    for (const NumberRowS& oRow : NumberRows())
    {
        SCOPED_TRACE(oRow.pszItem);
        EXPECT_EQ(oRow.dDefault, oRow.fnGet(*oModel.Get()));
    }
    EXPECT_EQ(StringC(), oModel->GetDisplayMask());
    EXPECT_EQ(StringC(), oModel->GetOrientPointStake());
    EXPECT_EQ(StringC(), oModel->GetOrientLineStore());
    EXPECT_FALSE(oModel->IsLogEnabled());
}

TEST(ConfigModelTest, TheDefaultPrefixIsTheStartOfItsText)
{
    // The text database is shared by the whole process, so the original text is kept and put back
    // at the end.
    std::wstring strSaved;
    ASSERT_TRUE(TextDatabaseC::Instance().Find(STO::ConfigModelC::PREFIX_TEXT_MODULE, STO::ConfigModelC::PREFIX_TEXT_TOKEN,
                                               strSaved));
    // Up to four characters are taken: StakedPnt_ gives Stak, while shorter texts and an empty one
    // stay as they are.
    const std::pair<const wchar_t*, const wchar_t*> aCases[] = {
        {L"Stk", L"Stk"}, {L"StakedPnt_", L"Stak"}, {L"ABCD", L"ABCD"}, {L"", L""}};
    // The check in this loop is an EXPECT and not an ASSERT: an ASSERT would leave the test before
    // the saved text is put back.
    for (const auto& [pszText, pszPrefix] : aCases)
    {
        TextDatabaseC::Instance().Add(STO::ConfigModelC::PREFIX_TEXT_MODULE, STO::ConfigModelC::PREFIX_TEXT_TOKEN, pszText);
        EXPECT_EQ(StringC(pszPrefix), STO::ConfigModelC::GetDefaultPrefix()) << pszText;
    }
    TextDatabaseC::Instance().Add(STO::ConfigModelC::PREFIX_TEXT_MODULE, STO::ConfigModelC::PREFIX_TEXT_TOKEN, strSaved);
}

TEST(ConfigModelTest, SettersAnnounceTheirChangeWhileNotificationsAreOn)
{
    HeldC<TestConfigModelC> oModel(new TestConfigModelC());
    ChangeRecorderC oRecorder(oModel->GetNotifier());
    oModel->SetBeep(NO);  // the same value is announced too
    oModel->SetPosLimit(0.1);
    oModel->SetDisplayMask(StringC(L"M"));
    oModel->SetDisplayMask(StringC(L"M"));  // the same name is not
    oModel->SetPrefixorSuffixStr(StringC(L"X"));
    oModel->SetOrientLineStake(StringC(L"L"));
    oModel->SetStakeMode(2);
    // Seven setters ran but six ids came, in the order of the calls; the repeated display mask is
    // the one left out.
    EXPECT_EQ((std::vector<long>{5006, 5017, 5000, 5011, 5003, 5001}), oRecorder.m_vIds);

    oRecorder.m_vIds.clear();
    oModel->SetNotifyEnabled(false);
    oModel->SetPosLimit(0.3);
    oModel->SetDisplayMask(StringC(L"N"));
    oModel->SetNotifyEnabled(true);
    // Switching back on does not make up for the changes missed: the recorder stays empty, though
    // both values were taken.
    EXPECT_TRUE(oRecorder.m_vIds.empty());
    EXPECT_EQ(0.3, oModel->GetPosLimit());
    EXPECT_EQ(StringC(L"N"), oModel->GetDisplayMask());

    // A copy has the values and the notifications flag, but none of the observers.
    oModel->SetNotifyEnabled(false);
    TestConfigModelC oCopy(*oModel.Get());
    EXPECT_EQ(0.3, oCopy.GetPosLimit());
    EXPECT_EQ(StringC(L"N"), oCopy.GetDisplayMask());
    EXPECT_FALSE(oCopy.IsNotifyEnabled());
    EXPECT_EQ(0u, oCopy.GetNotifier().GetObserverCount());
}

// Gives each test an archive folder of its own and a controller with a model. Store() writes a set
// and Read() loads it into another model through a new controller, so that what is compared has
// come through the archive.
class ConfigArchiveTest : public ::testing::Test
{
protected:
    static constexpr long APPL = 10005;
    static constexpr unsigned long SET = 7;

    void SetUp() override
    {
        m_strFolder = ::testing::TempDir() + "stakeout-config-" + std::to_string(::getpid());
        std::filesystem::create_directories(m_strFolder);
        // The settings folder is static, shared by all archives: the old one is kept first and put
        // back in TearDown() before the test's folder is removed.
        m_strSaved = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strFolder);
        m_oController.SetModel(m_oModel.Get());
    }
    void TearDown() override
    {
        ConfigSetArchiveC::SetSettingsFolder(m_strSaved);
        std::filesystem::remove_all(m_strFolder);
    }
    // The items as the archive's layout gives them, for hand-made archives.
    struct ItemsS
    {
        // The numbers 12 and 24 are places in the stream, counted from 1. The values given here
        // make a valid archive, so a case changes just the items it is about.
        unsigned short unBullsEye12 = YES;
        StringC strPrefix = StringC(L"P-");
        unsigned short unBullsEye24 = YES;
    };
    // Writes the 24 items of one archive by hand. Items are written without a name, so their order
    // and types have to match what the controller reads. Tests look for some of the values by
    // number: 4 is the stake mode, 5 the orientation, 1.25 the beep distance.
    static void WriteItems(ConfigSetArchiveC& oArchive, const ItemsS& oItems)
    {
        oArchive.WriteUShort(YES);
        oArchive.WriteString(StringC(L"Mask"));
        oArchive.WriteUShort(YES);
        oArchive.WriteUShort(YES);
        oArchive.WriteDouble(0.05);
        oArchive.WriteUShort(YES);
        oArchive.WriteDouble(0.07);
        oArchive.WriteUShort(YES);
        oArchive.WriteDouble(-1.5);
        oArchive.WriteUShort(YES);
        oArchive.WriteUShort(2);
        oArchive.WriteUShort(oItems.unBullsEye12);
        oArchive.WriteUShort(1);
        oArchive.WriteString(oItems.strPrefix);
        oArchive.WriteUShort(4);
        oArchive.WriteUShort(5);
        oArchive.WriteString(StringC(L"OP1"));
        oArchive.WriteString(StringC(L"OP2"));
        oArchive.WriteString(StringC(L"OL1"));
        oArchive.WriteString(StringC(L"OL2"));
        oArchive.WriteUShort(YES);
        oArchive.WriteUShort(2);
        oArchive.WriteDouble(1.25);
        oArchive.WriteUShort(oItems.unBullsEye24);
    }
    // Writes the set anew with what fnWrite puts in and returns whether it was stored. The version
    // is set to 1 because the controller refuses 0 and 2.
    bool Store(const std::function<void(ConfigSetArchiveC&)>& fnWrite)
    {
        ConfigSetArchiveC oArchive(APPL, SET, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(1);
        fnWrite(oArchive);
        return oArchive.Store();
    }
    bool Read(TestConfigModelC& oInto, long lSection = 0)
    {
        STO::ConfigControllerC oController(APPL);
        oController.SetModel(&oInto);
        ConfigSetArchiveC oArchive(APPL, SET);
        // IsOpen() comes first: an archive that couldn't be opened counts as a failed read, and
        // the controller isn't asked.
        return oArchive.IsOpen() && oController.ReadConfigData(lSection, &oArchive);
    }

    std::string m_strFolder;
    std::string m_strSaved;
    HeldC<TestConfigModelC> m_oModel{new TestConfigModelC()};
    STO::ConfigControllerC m_oController{APPL};
};

TEST_F(ConfigArchiveTest, ARoundTripKeepsEveryItemTheLongestAcceptedValuesIncluded)
{
    // Each numeric setting gets a value other than its initial one, so an item lost on the way
    // shows up as a difference. _STK has the four characters a prefix may have at most.
    m_oModel->SetUseDisplayMask(YES);
    m_oModel->SetDisplayMask(StringC(L"A display mask with a long name"));
    m_oModel->SetNextPointById(YES);
    m_oModel->SetPosCheck(YES);
    m_oModel->SetPosLimit(0.015);
    m_oModel->SetHtCheck(YES);
    m_oModel->SetHtLimit(0.025);
    m_oModel->SetUseHeightOffset(YES);
    m_oModel->SetHeightOffset(-0.35);
    m_oModel->SetUseDesignHeight(YES);
    m_oModel->SetDtmUse(2);
    m_oModel->SetBullsEyeOption(NO);
    m_oModel->SetStorePtIdMethod(2);
    m_oModel->SetPrefixorSuffixStr(StringC(L"_STK"));
    m_oModel->SetStakeMode(3);
    m_oModel->SetOrientation(6);
    m_oModel->SetOrientPointStake(StringC(L"DESIGN-0000001234"));
    m_oModel->SetOrientPointStore(StringC(L"MEAS-00000000005678"));
    m_oModel->SetOrientLineStake(StringC(L"Reference line north kerb"));
    m_oModel->SetOrientLineStore(StringC(L"Reference line south kerb"));
    m_oModel->SetBeep(YES);
    m_oModel->SetBeepDistType(2);
    m_oModel->SetBeepDist(2.5);
    ASSERT_TRUE(Store([this](ConfigSetArchiveC& oArchive) { ASSERT_TRUE(m_oController.StoreConfigData(0, &oArchive)); }));

    HeldC<TestConfigModelC> oRead(new TestConfigModelC());
    ASSERT_TRUE(Read(*oRead.Get()));
    for (const NumberRowS& oRow : NumberRows())
    {
        SCOPED_TRACE(oRow.pszItem);
        EXPECT_EQ(oRow.fnGet(*m_oModel.Get()), oRow.fnGet(*oRead.Get()));
    }
    EXPECT_EQ(m_oModel->GetDisplayMask(), oRead->GetDisplayMask());
    EXPECT_EQ(StringC(L"_STK"), oRead->GetPrefixorSuffixStr());
    EXPECT_EQ(m_oModel->GetOrientPointStake(), oRead->GetOrientPointStake());
    EXPECT_EQ(m_oModel->GetOrientPointStore(), oRead->GetOrientPointStore());
    EXPECT_EQ(m_oModel->GetOrientLineStake(), oRead->GetOrientLineStake());
    EXPECT_EQ(m_oModel->GetOrientLineStore(), oRead->GetOrientLineStore());

    // The stream holds the bull's-eye option twice, at items 12 and 24.
    ConfigSetArchiveC oRaw(APPL, SET);
    unsigned short un = 0;
    double d = 0.0;
    StringC str;
    // One letter for each item: u for an unsigned short, s for a string, d for a double. It has to
    // follow the same order as WriteItems().
    const std::string strKinds = "usuudududuuuusuussssuudu";
    std::vector<unsigned short> vShorts;
    for (char cKind : strKinds)
    {
        const bool bRead = cKind == 'u' ? oRaw.ReadUShort(un) : cKind == 'd' ? oRaw.ReadDouble(d) : oRaw.ReadString(str);
        ASSERT_TRUE(bRead);
        if (cKind == 'u')
        {
            vShorts.push_back(un);
        }
    }
    EXPECT_FALSE(oRaw.ReadUShort(un));
    // Item 12 is the eighth short, index 7, since the four items 2, 5, 7 and 9 before it are
    // strings or doubles: 12 - 4 = 8. The last short is item 24.
    EXPECT_EQ(NO, vShorts[7]);
    EXPECT_EQ(NO, vShorts.back());
}

TEST_F(ConfigArchiveTest, TheSecondBullsEyeItemWinsAndADamagedPrefixIsReportedAndDefaulted)
{
    struct CaseS
    {
        const char* pszName;
        ItemsS oItems;
        long lBullsEye;
        StringC strPrefix;
        bool bReported;
    };
    const StringC strDefault = STO::ConfigModelC::GetDefaultPrefix();
    // Item 12 is overruled by item 24, whichever of the two says YES. A prefix of four characters
    // passes; one of five isn't cut to ABCD but replaced by the default as a whole, as is one with
    // a control character or with U+FFFD, the replacement character.
    const CaseS aCases[] = {
        {"item 24 differs", {YES, StringC(L"P-"), NO}, NO, StringC(L"P-"), false},
        {"item 12 differs", {NO, StringC(L"P-"), YES}, YES, StringC(L"P-"), false},
        {"four characters", {YES, StringC(L"ABCD"), YES}, YES, StringC(L"ABCD"), false},
        {"five characters", {YES, StringC(L"ABCDE"), YES}, YES, strDefault, true},
        {"a control character", {YES, StringC(L"A\x01"), YES}, YES, strDefault, true},
        {"a broken character", {YES, StringC(L"A\uFFFD"), YES}, YES, strDefault, true},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        ASSERT_TRUE(Store([&oCase](ConfigSetArchiveC& oArchive) { WriteItems(oArchive, oCase.oItems); }));
        HeldC<TestConfigModelC> oRead(new TestConfigModelC());
        // Counted after the archive is stored, so only messages logged from the reading on are
        // compared.
        const unsigned long ulLogs = UTL::GetLogCount();
        ASSERT_TRUE(Read(*oRead.Get()));
        EXPECT_EQ(oCase.lBullsEye, oRead->GetBullsEyeOption());
        EXPECT_EQ(oCase.strPrefix, oRead->GetPrefixorSuffixStr());
        EXPECT_EQ(oCase.bReported, UTL::GetLogCount() > ulLogs);
        // The items behind the prefix are read all the same.
        EXPECT_EQ(4, oRead->GetStakeMode());
        EXPECT_EQ(StringC(L"OL2"), oRead->GetOrientLineStore());
        EXPECT_EQ(1.25, oRead->GetBeepDist());
    }
}

TEST_F(ConfigArchiveTest, OnlyVersionOneAndSectionsZeroAndOneAreRead)
{
    ASSERT_TRUE(Store([](ConfigSetArchiveC& oArchive) { WriteItems(oArchive, ItemsS()); }));
    ConfigSetArchiveC oArchive(APPL, SET);
    // Only the third argument varies over the first three calls: 1 is accepted, 0 and 2 are not.
    // Without an archive even 1 is refused.
    EXPECT_TRUE(m_oController.AcceptsConfigVersion(0, &oArchive, 1, 1));
    EXPECT_FALSE(m_oController.AcceptsConfigVersion(0, &oArchive, 0, 1));
    EXPECT_FALSE(m_oController.AcceptsConfigVersion(0, &oArchive, 2, 1));
    EXPECT_FALSE(m_oController.AcceptsConfigVersion(0, nullptr, 1, 1));

    HeldC<TestConfigModelC> oSection2(new TestConfigModelC());
    // For section 2 the read succeeds without touching the orientation: it keeps its initial 7
    // although the archive holds 5, which reading section 1 then brings in.
    EXPECT_TRUE(Read(*oSection2.Get(), 2));
    EXPECT_EQ(7, oSection2->GetOrientation());
    HeldC<TestConfigModelC> oSection1(new TestConfigModelC());
    EXPECT_TRUE(Read(*oSection1.Get(), 1));
    EXPECT_EQ(5, oSection1->GetOrientation());

    // A short archive stops the reading where it ends.
    ASSERT_TRUE(Store([](ConfigSetArchiveC& o) { o.WriteUShort(YES); }));
    HeldC<TestConfigModelC> oShort(new TestConfigModelC());
    // The read fails, but the item read before the end stays in the model: there is no rollback.
    EXPECT_FALSE(Read(*oShort.Get()));
    EXPECT_EQ(YES, oShort->GetUseDisplayMask());

    // Nothing is written for section 2.
    ASSERT_TRUE(Store([this](ConfigSetArchiveC& o) { EXPECT_TRUE(m_oController.StoreConfigData(2, &o)); }));
    ConfigSetArchiveC oEmpty(APPL, SET);
    unsigned short un = 0;
    // The set was stored without items, so even the first read finds nothing.
    EXPECT_FALSE(oEmpty.ReadUShort(un));
}

TEST(ConfigControllerTest, WithoutAStakeoutModelNothingIsReadOrWrittenAndItIsReported)
{
    STO::ConfigControllerC oController(10005);
    // Each of the three calls without a model raises one assertion and returns false, hence + 3.
    // With a model, reading from no archive succeeds and gives the defaults.
    const unsigned long ulAsserts = UTL::GetAssertionCount();
    EXPECT_FALSE(oController.ReadConfigData(0, nullptr));
    EXPECT_FALSE(oController.StoreConfigData(0, nullptr));
    EXPECT_FALSE(oController.AcceptsConfigVersion(0, nullptr, 1, 1));
    EXPECT_EQ(ulAsserts + 3, UTL::GetAssertionCount());
}
} // namespace
