// The seismic stake-out application: its kept settings (the 13 values of set 3, version 2,
// texts of any script kept whole and read back bounded), the steps by exit code and the
// settings opened from anywhere.
#include "Common/ConfigSetArchiveC.h"
#include "GTK_FileListCtrl.h"
#include "GUI/AppManagerC.h"
#include "SES_ConfigController.h"
#include "SES_ConfigModel.h"
#include "SES_SeismicAppl.h"
#include "SES_ShotpegModel.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
// Drives the seismic application without a user interface, through its model, its settings set and
// the exit codes its steps close with. The fixture points the process-wide settings folder at a
// fresh temporary one, so each test decides what the application finds there. Building the
// application loads the set into the shotpeg model, so a test on reading writes the set first and
// builds the application afterwards. The step tests hand the application to the manager singleton
// and feed OnActiveControllerClosed directly, then look at the active controller or the closing
// state.
class SeismicApplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/sesappl-XXXXXX";
        // mkdtemp fills in the X characters in place, so the template has to be a writable array
        // and not a pointer to a literal.
        m_strRoot = mkdtemp(szTemplate);
        // The folder is static state shared by all tests of the process; it is remembered before
        // being replaced so that TearDown can put it back.
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/settings");
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // Also clears an application left behind by a test that stopped at a failed ASSERT. It
        // runs before the folder is switched back, so nothing done while deleting can reach the
        // settings outside the temporary folder.
        GUI::AppManagerC::Instance().DeleteApplications();
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        std::filesystem::remove_all(m_strRoot);
    }

    std::string m_strRoot;
    std::string m_strSettings;
};

TEST_F(SeismicApplTest, AFirstStartTakesTheDefaults)
{
    // SetUp names the settings folder but stores nothing in it, so the constructor finds no set to
    // read.
    SES::SeismicApplC oApplication;
    const SES::ShotpegModelC& oModel = *oApplication.GetShotpegModel();
    EXPECT_EQ(SES::ShotpegModelC::ZONE_FILE_TYPE_Shapefile, oModel.m_eZoneFileType);
    EXPECT_TRUE(oModel.m_strZoneFile.IsEmpty());
    EXPECT_FALSE(oModel.m_bUseLinePrefix);
    EXPECT_EQ(30.0, oModel.m_dLineWidthReminderDistance);
    EXPECT_EQ(2, oModel.m_nLineWidthReminderPoints);
    EXPECT_EQ(2.0, oModel.m_dDefaultLineWidth);
    EXPECT_EQ(SES::SeismicApplC::CTL_SelectJob, oApplication.GetActiveControllerId());
    EXPECT_EQ(0L, oApplication.GetConfigModel()->GetDtmUse());
    EXPECT_EQ(10110, GTK::GtkFileListCtrlC::GetLayoutTextModule()) << "its file lists name their layouts from its texts";
}

// The 13 values in their order and types under version 2; texts outside one code page come
// back as they were.
TEST_F(SeismicApplTest, TheSettingsAreKeptInTheirOrder)
{
    {
        // The inner block destroys this application before the set is examined, so what is checked
        // below comes from the store and not from a live model.
        SES::SeismicApplC oApplication;
        SES::ShotpegModelC& oModel = *oApplication.GetShotpegModel();
        oModel.m_strZoneFile = StringC(L"Zone_S\u00fcd");
        oModel.m_eZoneFileDevice = 2;
        oModel.m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
        oModel.m_bUseLinePrefix = true;
        // These letters lie outside Latin-1, the u-umlaut above lies inside it, and the attribute
        // below is Japanese, so a store through a single Western code page would lose at least one
        // of the three.
        oModel.m_strLinePrefix = StringC(L"\u0141\u00f3d\u017a");
        oModel.m_nLineOrder = 1;
        oModel.m_bLineWidthReminder = true;
        oModel.m_nLineWidthReminderType = 1;
        oModel.m_dLineWidthReminderDistance = 45.5;
        oModel.m_nLineWidthReminderPoints = 7;
        oModel.m_dDefaultLineWidth = 3.25;
        oModel.m_bLineWidthAttribute = true;
        oModel.m_strLineWidthAttribute = StringC(L"\u5ddd\u8fba");
        ASSERT_TRUE(oApplication.SaveSettings());
    }
    // Given the type and set number alone, the constructor opens the set for reading; writing
    // needs MODE_Write, as in the tests below.
    ConfigSetArchiveC oArchive(SES::ConfigModelC::APPL_TYPE, SES::SeismicApplC::SETTINGS_SET);
    ASSERT_TRUE(oArchive.IsOpen());
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(2UL, ulVersion);
    StringC strText;
    short nValue = 0;
    bool bValue = false;
    double dValue = 0.0;
    long lValue = 0;
    // Values carry no names and are found by position alone: each read moves on to the next one,
    // so these lines must keep the order of the store. Success is tested before the value, since
    // the variables are reused and could still hold an earlier match.
    EXPECT_TRUE(oArchive.ReadString(strText) && strText == StringC(L"Zone_S\u00fcd"));
    EXPECT_TRUE(oArchive.ReadShort(nValue) && nValue == 2);
    // ZONE_FILE_TYPE_Zones is kept as its number 2, which makes the enum's numbering part of the
    // stored format: renumbering it would change the meaning of sets already stored.
    EXPECT_TRUE(oArchive.ReadShort(nValue) && nValue == 2);
    EXPECT_TRUE(oArchive.ReadBool(bValue) && bValue);
    EXPECT_TRUE(oArchive.ReadString(strText) && strText == StringC(L"\u0141\u00f3d\u017a"));
    EXPECT_TRUE(oArchive.ReadShort(nValue) && nValue == 1);
    EXPECT_TRUE(oArchive.ReadBool(bValue) && bValue);
    EXPECT_TRUE(oArchive.ReadShort(nValue) && nValue == 1);
    EXPECT_TRUE(oArchive.ReadDouble(dValue) && dValue == 45.5);
    // The number of points is kept as a long although the other whole numbers are shorts; the
    // reading type has to match the written one.
    EXPECT_TRUE(oArchive.ReadLong(lValue) && lValue == 7);
    EXPECT_TRUE(oArchive.ReadDouble(dValue) && dValue == 3.25);
    EXPECT_TRUE(oArchive.ReadBool(bValue) && bValue);
    EXPECT_TRUE(oArchive.ReadString(strText) && strText == StringC(L"\u5ddd\u8fba"));

    // The first application is gone by now, so a new one can know these values only from the set.
    SES::SeismicApplC oAgain;
    const SES::ShotpegModelC& oModel = *oAgain.GetShotpegModel();
    EXPECT_EQ(StringC(L"Zone_S\u00fcd"), oModel.m_strZoneFile) << "the zone file is found again";
    EXPECT_EQ(StringC(L"\u0141\u00f3d\u017a"), oModel.m_strLinePrefix);
    EXPECT_EQ(StringC(L"\u5ddd\u8fba"), oModel.m_strLineWidthAttribute);
    EXPECT_EQ(7, oModel.m_nLineWidthReminderPoints);
    EXPECT_EQ(3.25, oModel.m_dDefaultLineWidth);
}

// Another program's set with texts longer than the application keeps them: cut to 511 and
// 63 characters, none running into the values after them.
TEST_F(SeismicApplTest, OverLongTextsAreCut)
{
    ConfigSetArchiveC oArchive;
    ASSERT_TRUE(oArchive.Open(SES::ConfigModelC::APPL_TYPE, SES::SeismicApplC::SETTINGS_SET, ConfigSetArchiveC::MODE_Write));
    // The set is written by hand instead of through SaveSettings, because only so can it hold
    // texts beyond the limits. Version, order and types must be those the application reads.
    oArchive.SetVersionNumber(2);
    // The limit counts characters, not bytes: all 511 kept must be this letter, whereas 511 bytes
    // of UTF-8 would hold only 255 of them.
    oArchive.WriteString(StringC(std::wstring(600, L'\u00e9').c_str()));
    oArchive.WriteShort(1);
    oArchive.WriteShort(2);
    oArchive.WriteBool(true);
    oArchive.WriteString(StringC(std::wstring(100, L'P').c_str()));
    oArchive.WriteShort(0);
    oArchive.WriteBool(false);
    oArchive.WriteShort(0);
    oArchive.WriteDouble(12.0);
    // 3 here and 1.5 below differ from the defaults 2 and 2.0, so finding them in the model shows
    // that they were read and that the set was not dropped for its long texts.
    oArchive.WriteLong(3);
    oArchive.WriteDouble(1.5);
    oArchive.WriteBool(true);
    oArchive.WriteString(StringC(std::wstring(70, L'\u00df').c_str()));
    ASSERT_TRUE(oArchive.Store());

    SES::SeismicApplC oApplication;
    const SES::ShotpegModelC& oModel = *oApplication.GetShotpegModel();
    EXPECT_EQ(std::wstring(511, L'\u00e9'), oModel.m_strZoneFile.Std());
    EXPECT_EQ(std::wstring(63, L'P'), oModel.m_strLinePrefix.Std());
    EXPECT_EQ(std::wstring(63, L'\u00df'), oModel.m_strLineWidthAttribute.Std());
    EXPECT_EQ(3, oModel.m_nLineWidthReminderPoints) << "the values behind a long text read as written";
    EXPECT_EQ(1.5, oModel.m_dDefaultLineWidth);
}

// A set cut short yields the defaults, not the values read before the cut.
TEST_F(SeismicApplTest, ASetCutShortYieldsTheDefaults)
{
    ConfigSetArchiveC oArchive;
    ASSERT_TRUE(oArchive.Open(SES::ConfigModelC::APPL_TYPE, SES::SeismicApplC::SETTINGS_SET, ConfigSetArchiveC::MODE_Write));
    oArchive.SetVersionNumber(2);
    oArchive.WriteString(StringC(L"Half"));
    oArchive.WriteShort(1);
    // This 2 would read as ZONE_FILE_TYPE_Zones, so both the name and the type would betray a
    // partly applied set. Ten of the 13 values are left out after it.
    oArchive.WriteShort(2);
    ASSERT_TRUE(oArchive.Store());
    SES::SeismicApplC oApplication;
    // Loading is all or nothing: the text and type were readable, yet neither may show in the
    // model.
    EXPECT_TRUE(oApplication.GetShotpegModel()->m_strZoneFile.IsEmpty());
    EXPECT_EQ(SES::ShotpegModelC::ZONE_FILE_TYPE_Shapefile, oApplication.GetShotpegModel()->m_eZoneFileType);
}

// QUIT leaves from any step; ESC from the zone file without the job selection leaves with 2.
TEST_F(SeismicApplTest, TheStepsByExitCode)
{
    // One closed step with its exit code, and whether the application must be closing afterwards.
    struct CaseS
    {
        long lCtrlId;
        long lExitCode;
        bool bClosed;
    };
    const CaseS aCases[] = {
        {SES::SeismicApplC::CTL_SelectJob, GUI::EC_KEY_QUIT, true},
        {SES::SeismicApplC::CTL_ZoneFile, GUI::EC_KEY_QUIT, true},
        {SES::SeismicApplC::CTL_LineSettings, GUI::EC_KEY_QUIT, true},
        {SES::SeismicApplC::CTL_Config, GUI::EC_KEY_QUIT, true},
        {SES::SeismicApplC::CTL_SelectJob, GUI::EC_KEY_ESC, true},
        {SES::SeismicApplC::CTL_Config, GUI::EC_KEY_ESC, false},
        {SES::SeismicApplC::CTL_LineSettings, GUI::EC_KEY_ESC, false},
    };
    for (const CaseS& oCase : aCases)
    {
        // A fresh application for each case, because a closing state left by one case would spoil
        // the next. It is not deleted here: the manager does that.
        auto* poApplication = new SES::SeismicApplC();
        GUI::AppManagerC::Instance().StartApplication(poApplication, SES::SeismicApplC::APPL_ID);
        poApplication->OnActiveControllerClosed(oCase.lCtrlId, oCase.lExitCode);
        EXPECT_EQ(oCase.bClosed, poApplication->IsClosing()) << oCase.lCtrlId << " " << oCase.lExitCode;
        // The pointer is dead after this call, so the closing state has to be read before it.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    auto* poApplication = new SES::SeismicApplC();
    GUI::AppManagerC::Instance().StartApplication(poApplication, SES::SeismicApplC::APPL_ID);
    // Stands for a run without the job selection. With that controller present, the same ESC goes
    // back to it, as the last row in TheStepsOnAndBack shows.
    poApplication->RemoveController(SES::SeismicApplC::CTL_SelectJob);
    poApplication->OnActiveControllerClosed(SES::SeismicApplC::CTL_ZoneFile, GUI::EC_KEY_ESC);
    EXPECT_TRUE(poApplication->IsClosing()) << "no job selection to go back to";
}

// SHIFT F2 opens the one settings controller each time, from anywhere.
TEST_F(SeismicApplTest, TheSettingsFromAnywhere)
{
    auto* poApplication = new SES::SeismicApplC();
    GUI::AppManagerC::Instance().StartApplication(poApplication, SES::SeismicApplC::APPL_ID);
    // Taken before the settings are first opened, to compare with the controller found after the
    // second opening.
    GUI::ControllerC* poConfig = poApplication->GetController(SES::SeismicApplC::CTL_Config);
    ASSERT_NE(nullptr, poConfig);
    poApplication->OnShiftF2Pressed();
    EXPECT_EQ(SES::SeismicApplC::CTL_Config, poApplication->GetActiveControllerId());
    EXPECT_TRUE(poApplication->GetConfigModel()->m_bOpenedFromApplication);
    // Closing the settings must leave their controller registered, or the second SHIFT F2 would
    // have to make another.
    poApplication->OnActiveControllerClosed(SES::SeismicApplC::CTL_Config, GUI::EC_KEY_CONT);
    poApplication->OnShiftF2Pressed();
    EXPECT_EQ(poConfig, poApplication->GetController(SES::SeismicApplC::CTL_Config)) << "the same controller";
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}
// CONT goes on step by step to the stake-out, which each time starts with the zones loaded
// anew; ESC goes back one step, from the stake-out to the line settings (the stake-out
// removed, to be made afresh), from there to the zone file and to the job selection.
TEST_F(SeismicApplTest, TheStepsOnAndBack)
{
    using App = SES::SeismicApplC;
    auto* poApplication = new App();
    GUI::AppManagerC::Instance().StartApplication(poApplication, App::APPL_ID);
    SES::ShotpegModelC* poModel = poApplication->GetShotpegModel();
    // The rows form one walk on a single application: each closes the step the row before made
    // active, so they can't be reordered or run alone. The stake-out is entered twice to show that
    // it can be made again after its removal.
    const struct
    {
        long lClosed;
        long lExitCode;
        long lActive;
    } aSteps[] = {{App::CTL_SelectJob, GUI::EC_KEY_CONT, App::CTL_ZoneFile},
                  {App::CTL_ZoneFile, GUI::EC_KEY_CONT, App::CTL_LineSettings},
                  {App::CTL_LineSettings, GUI::EC_KEY_CONT, App::CTL_Seismic},
                  {App::CTL_Seismic, GUI::EC_KEY_ESC, App::CTL_LineSettings},
                  {App::CTL_LineSettings, GUI::EC_KEY_CONT, App::CTL_Seismic},
                  {App::CTL_Seismic, GUI::EC_KEY_ESC, App::CTL_LineSettings},
                  {App::CTL_LineSettings, GUI::EC_KEY_ESC, App::CTL_ZoneFile},
                  {App::CTL_ZoneFile, GUI::EC_KEY_ESC, App::CTL_SelectJob}};
    for (const auto& oStep : aSteps)
    {
        SCOPED_TRACE(oStep.lClosed);
        // Reset before each step, so that a set flag can only come from the step just taken.
        poModel->m_bReloadZones = false;
        poApplication->OnActiveControllerClosed(oStep.lClosed, oStep.lExitCode);
        EXPECT_EQ(oStep.lActive, poApplication->GetActiveControllerId());
        EXPECT_FALSE(poApplication->IsClosing());
        // Checked both ways: entering the stake-out must ask for the zones, and any other step
        // must leave the flag alone.
        EXPECT_EQ(oStep.lActive == App::CTL_Seismic, poModel->m_bReloadZones) << "the zones loaded at the first tick";
        // The stake-out controller exists only while it is the active step: null before the first
        // entry and again after each ESC.
        EXPECT_EQ(oStep.lActive == App::CTL_Seismic, poApplication->GetController(App::CTL_Seismic) != nullptr);
    }
    // Reports raised during this walk are dropped unchecked, unlike in TheSettingsFromAnywhere,
    // which expects none.
    UTL::ClearAssertionReports();
}
} // namespace
