// The COGO point-id settings, their archive and the ids they give.
#include "CV_CogoConfigController.h"
#include "CV_CogoConfigDialog.h"
#include "CV_CogoRoadConfig.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
// Each test works on a settings folder of its own. The settings are also kept in memory between
// calls, so the tests unload them whenever the next read has to come from the archive.
class CogoConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("cogo-config-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left a folder of the same name.
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        // Unloading after the folder is set makes the first read of the test look there and not
        // return values kept from an earlier test.
        CV::UnloadCogoConfig();
    }
    void TearDown() override
    {
        CV::UnloadCogoConfig();
        std::filesystem::remove_all(m_oFolder);
    }
    // An archive as an earlier version of the road application, or another tool, left it.
    static void WriteArchive(unsigned long ulVersion, short nMode, const wchar_t* pszAffix)
    {
        ConfigSetArchiveC oArchive(10040, 30, ConfigSetArchiveC::MODE_Write);
        // The version goes in before the values, and the mode before the affix, as the settings
        // are expected to be read.
        oArchive.SetVersionNumber(ulVersion);
        ASSERT_TRUE(oArchive.WriteShort(nMode));
        ASSERT_TRUE(oArchive.WriteString(StringC(pszAffix)));
        ASSERT_TRUE(oArchive.Store());
    }

    std::filesystem::path m_oFolder;
};

TEST_F(CogoConfigTest, TheArchiveIsTakenOnlyInItsVersionAndWithinItsLimits)
{
    // A wrong version discards everything: version 2 gives the first-use values 1 and "COGO".
    // Within version 1 each value is judged by itself: "ABCDE" is too long and becomes "COGO"
    // while its mode 0 stays, and mode 7 becomes 0, not the first-use 1, while "AB" stays.
    const struct
    {
        unsigned long ulVersion;  // 0: no archive
        short nStoredMode;
        const wchar_t* pszStoredAffix;
        short nMode;
        const wchar_t* pszAffix;
    } aCases[] = {{0, 0, L"", 1, L"COGO"},        {1, 2, L"CHK", 2, L"CHK"},   {1, 0, L"ABCDE", 0, L"COGO"},
                  {1, 2, L"", 2, L"COGO"},        {2, 2, L"CHK", 1, L"COGO"},  {1, 7, L"AB", 0, L"AB"},
                  {1, -1, L"ABCD", 0, L"ABCD"}};
    for (const auto& o : aCases)
    {
        SCOPED_TRACE(::testing::Message() << o.ulVersion << " " << o.nStoredMode);
        // The archive of the case before must go, or a case without an archive would find one.
        ConfigSetArchiveC::Remove(10040, 30);
        if (o.ulVersion != 0)
        {
            WriteArchive(o.ulVersion, o.nStoredMode, o.pszStoredAffix);
        }
        // Without this the getters would answer from memory and the archive just written would not
        // be read.
        CV::UnloadCogoConfig();
        EXPECT_EQ(o.nMode, CV::GetCogoPointIdMode());
        EXPECT_EQ(StringC(o.pszAffix), CV::GetCogoPointIdAffix());
    }
}

TEST_F(CogoConfigTest, ConfirmedSettingsSurviveTheNextLoadButAreReadOnlyOnce)
{
    CV::SetCogoPointIdMode(CV::COGO_AffixBehind);
    CV::SetCogoPointIdAffix(L"X");
    // An affix that is too long is refused as a whole, not cut: the "X" set before remains.
    CV::SetCogoPointIdAffix(L"TOOLONG");
    ASSERT_TRUE(CV::SaveCogoConfig());
    WriteArchive(1, 0, L"ZZ");  // changed by other means: not seen until the next load
    EXPECT_EQ(CV::COGO_AffixBehind, CV::GetCogoPointIdMode());
    EXPECT_EQ(StringC(L"X"), CV::GetCogoPointIdAffix());
    CV::UnloadCogoConfig();
    // The mode 0 written behind the loaded settings appears now, which proves that the unload led
    // to a new read.
    EXPECT_EQ(CV::COGO_IdUnchanged, CV::GetCogoPointIdMode());

    // A mode outside 0 to 2 may be set and saved without an error, but after the next load it
    // counts as unchanged ids.
    CV::SetCogoPointIdMode(5);
    ASSERT_TRUE(CV::SaveCogoConfig());
    CV::UnloadCogoConfig();
    EXPECT_EQ(CV::COGO_IdUnchanged, CV::GetCogoPointIdMode());
}

TEST_F(CogoConfigTest, StoredIdsKeepTheLastCharactersThatFitBesideTheAffix)
{
    // An id has at most 16 characters and the affix is never shortened. "COGO" leaves 12, so
    // "ABCDEFGHIJKLMNOP" loses its first four and becomes "COGOEFGHIJKLMNOP"; "C" leaves 15 and
    // costs one. Twelve characters and "COGO" fit exactly, and mode 0 ignores the affix.
    const struct
    {
        short nMode;
        const wchar_t* pszAffix;
        const wchar_t* pszSource;
        const wchar_t* pszId;
    } aCases[] = {
        {0, L"COGO", L"ABCDEFGHIJKLMNOP", L"ABCDEFGHIJKLMNOP"},
        {1, L"COGO", L"P1", L"COGOP1"},
        {2, L"COGO", L"P1", L"P1COGO"},
        {1, L"COGO", L"ABCDEFGHIJKLMNOP", L"COGOEFGHIJKLMNOP"},
        {2, L"COGO", L"ABCDEFGHIJKLMNOP", L"EFGHIJKLMNOPCOGO"},
        {1, L"C", L"ABCDEFGHIJKLMNOP", L"CBCDEFGHIJKLMNOP"},
        {2, L"COGO", L"ABCDEFGHIJKL", L"ABCDEFGHIJKLCOGO"},
    };
    for (const auto& o : aCases)
    {
        SCOPED_TRACE(o.pszSource);
        CV::SetCogoPointIdMode(o.nMode);
        CV::SetCogoPointIdAffix(o.pszAffix);
        const StringC strId = CV::MakeCogoPointId(StringC(o.pszSource));
        EXPECT_EQ(StringC(o.pszId), strId);
        EXPECT_LE(strId.Length(), 16u);
    }
}

TEST_F(CogoConfigTest, TheRoadInfoRecordNamesTheAlignmentInformation)
{
    // The job is created inside the test's folder, so TearDown removes it with the settings.
    ODM::DbStorageC::SetDataRoot(m_oFolder.string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    oConnection.CreateJob(ODM::JobInfoC(StringC(L"Cogo"), ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC(L"Cogo"));
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"P";
    const ODM::DbObjectC oRef = oJob.StorePoint(oPoint);
    ODM::DbGenericResultC oRecord = oJob.CreateRecord(oRef, "CVPoints");
    CV::CogoRoadInfoAccessorC oAccessor(&oJob);
    // The accessor works on the record attached to it, so attaching comes before the defaults are
    // written.
    oAccessor.Attach(oRecord);
    oAccessor.InitDefaults();
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oAccessor.GetField("_CogoRoadMethod", oValue));
    EXPECT_EQ(ODM::VT_WText, oValue.GetKind());
    EXPECT_STREQ(L"Align Info", oValue.GetWText());
    // The job was opened on the connection and is closed before it.
    oJob.Close();
    oConnection.Close();
}
} // namespace

namespace
{
TEST_F(CogoConfigTest, TheAffixLineIsUnavailableWhileIdsStayUnchangedAndOkKeepsTheLines)
{
    CV::CogoConfigControllerC oController;
    auto* poDialog = dynamic_cast<CV::CogoConfigDialogC*>(oController.GetDialog(CV::CogoConfigDialogC::DLG_CogoConfig));
    ASSERT_NE(nullptr, poDialog);
    auto* poMode = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(CV::CogoConfigDialogC::LINE_Mode));
    auto* poAffix = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(CV::CogoConfigDialogC::LINE_Affix));
    ASSERT_NE(nullptr, poMode);
    ASSERT_NE(nullptr, poAffix);
    // The lines take over the settings here. As no archive exists yet, they show the first-use
    // values.
    poDialog->UpdateCtrls();
    EXPECT_EQ(CV::COGO_AffixInFront, poMode->GetComboBoxInputCtrl()->GetSelectedId()) << "first use";
    EXPECT_EQ(StringC(L"COGO"), poAffix->GetStringInputCtrl()->GetString());
    EXPECT_FALSE(poAffix->IsGreyedOut());

    // Mode 0 comes at both ends, so the affix line is seen to become available and then
    // unavailable again.
    for (short n : {0, 1, 2, 0})
    {
        ASSERT_TRUE(poMode->GetComboBoxInputCtrl()->SetSelectedId(n));
        // A change reported for the affix line itself comes first. What counts after both reports
        // is the mode alone.
        poDialog->OnCtrlChanged(CV::CogoConfigDialogC::LINE_Affix);
        poDialog->OnCtrlChanged(CV::CogoConfigDialogC::LINE_Mode);
        EXPECT_EQ(n == 0, poAffix->IsGreyedOut()) << n;
    }
    EXPECT_FALSE(poAffix->GetStringInputCtrl()->SetString(StringC(L"ABCDE"))) << "four characters at most";

    ASSERT_TRUE(poMode->GetComboBoxInputCtrl()->SetSelectedId(CV::COGO_AffixBehind));
    ASSERT_TRUE(poAffix->GetStringInputCtrl()->SetString(StringC(L"CK")));
    oController.OnF1Pressed();
    // After the unload the values can come only from the archive, so OK has stored them and not
    // merely set them in memory.
    CV::UnloadCogoConfig();
    EXPECT_EQ(CV::COGO_AffixBehind, CV::GetCogoPointIdMode());
    EXPECT_EQ(StringC(L"CK"), CV::GetCogoPointIdAffix());
}
} // namespace
