// What the ASCII export keeps between its starts: the columns and the delimiter, the
// device, the folder and the point filter; and the example line the columns give.
#include "PlaintabFixture.h"
#include "SAE_ConfigModel.h"
#include "SAE_Model.h"

namespace
{
using SAE::ConfigModelC;
using SAE::ExportModelC;

// Adds an export model and its column configuration to the base fixture. Neither is deleted here:
// the configuration is handed to the model and the model to the handler, which gets a null model
// in TearDown before the base fixture closes the job.
class SettingsTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because the settings folder has to be in place before a model
        // loads or saves anything.
        PlaintabFixture::SetUp();
        m_poConfig = new ConfigModelC();
        m_poModel = new ExportModelC(m_poConfig);
        m_oHandler.SetModel(m_poModel);
    }
    void TearDown() override
    {
        m_oHandler.SetModel(nullptr);
        PlaintabFixture::TearDown();
    }

    // Stores a well-formed set under the given number, but with a version the loaders do not take,
    // so a following load has to fall back to defaults. A failing ASSERT_TRUE leaves only this
    // helper; the calling test goes on.
    static void WriteForeignVersion(unsigned long ulSet)
    {
        ConfigSetArchiveC oArchive(ConfigModelC::APPL_TYPE, ulSet, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(2);
        oArchive.WriteShort(3);
        oArchive.WriteLong(3);
        ASSERT_TRUE(oArchive.Store());
    }

    ConfigModelC* m_poConfig = nullptr;
    ExportModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHandler;
};

TEST_F(SettingsTest, TheColumnsAndTheDelimiterAreKeptAndAForeignVersionGivesTheDefaults)
{
    // The settings folder is new, so this load finds no set and shows the defaults.
    m_poConfig->Load();
    EXPECT_EQ(SAE::DLT_Comma, m_poConfig->m_nDelimiter);
    const short anDefaults[8] = {1, 2, 3, 4, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(anDefaults), std::end(anDefaults), m_poConfig->m_anColumns));

    m_poConfig->m_nDelimiter = SAE::DLT_SemiColon;
    // Zeros lie before, between and after the used columns up to the last place, so a column that
    // came back packed to the front would be noticed.
    const short anChosen[8] = {0, 5, 0, 0, 0, 0, 0, 13};
    std::copy(std::begin(anChosen), std::end(anChosen), m_poConfig->m_anColumns);
    m_poConfig->Save();
    // A second object has only defaults of its own, so the chosen values can reach it only through
    // the stored set.
    ConfigModelC oAgain;
    oAgain.Load();
    EXPECT_EQ(SAE::DLT_SemiColon, oAgain.m_nDelimiter);
    EXPECT_TRUE(std::equal(std::begin(anChosen), std::end(anChosen), oAgain.m_anColumns));

    // oAgain still holds the chosen values here; the foreign set must replace them and not just be
    // skipped.
    WriteForeignVersion(ConfigModelC::ARCHIVE_NUMBER);
    oAgain.Load();
    EXPECT_EQ(SAE::DLT_Comma, oAgain.m_nDelimiter);
    EXPECT_TRUE(std::equal(std::begin(anDefaults), std::end(anDefaults), oAgain.m_anColumns));
}

TEST_F(SettingsTest, TheExampleLineShowsTheColumnTitlesAndATabAsASlash)
{
    m_poConfig->m_nDelimiter = SAE::DLT_Tab;
    // The six places not listed are zero. Empty columns at the end add no delimiter, so the
    // expected line stops after the second title.
    const short anTwo[8] = {SAE::PTD_PointID, SAE::PTD_Easting};
    std::copy(std::begin(anTwo), std::end(anTwo), m_poConfig->m_anColumns);
    const StringC strId(ConfigModelC::APPL_TYPE, 16);
    const StringC strEast(ConfigModelC::APPL_TYPE, 17);
    EXPECT_EQ((strId + StringC(L"/") + strEast).Std(), m_poModel->BuildExampleLine().Std());
    EXPECT_EQ(L"\t", m_poModel->GetDelimiter().Std());

    m_poConfig->m_nDelimiter = SAE::DLT_Space;
    // Eight columns have seven delimiters between them. The empty first column gives the one space
    // in front, the five empty ones after the code give six spaces in a row, and the last column
    // joins two titles without a delimiter.
    const short anEnds[8] = {0, SAE::PTD_Code, 0, 0, 0, 0, 0, SAE::PTD_CodeAndPointInfo};
    std::copy(std::begin(anEnds), std::end(anEnds), m_poConfig->m_anColumns);
    const StringC strCode(ConfigModelC::APPL_TYPE, 20);
    const StringC strInfo(ConfigModelC::APPL_TYPE, 27);
    EXPECT_EQ((StringC(L" ") + strCode + StringC(L"      ") + strCode + strInfo).Std(),
              m_poModel->BuildExampleLine().Std());
    EXPECT_EQ(L" ", m_poModel->GetDelimiter().Std());
}

TEST_F(SettingsTest, TheDeviceTheFolderAndTheFilterAreKeptButNotTheReferencePoint)
{
    ASSERT_TRUE(m_poModel->SetExport2Device(SAE::E2D_SdCard));
    m_poModel->SetDeviceDirectory(SAE::E2DD_Root);
    ABL::DMPointFilterSettingC& oFilter = m_poModel->GetPointFilter();
    oFilter.SetKind(ABL::DMPointFilterSettingC::FK_Radius);
    for (int n = 1; n <= 6; ++n)
        oFilter.SetInt(n, n * 10);
    // Each text is 306 characters long, so a length limit in the archive would show up in the
    // comparison.
    for (int n = 1; n <= 5; ++n)
        oFilter.SetText(n, StringC((L"text " + std::to_wstring(n) + std::wstring(300, L'x')).c_str()));
    // Quarters are exact in binary, so the values read back can be compared with EXPECT_EQ.
    for (int n = 1; n <= 3; ++n)
        oFilter.SetReal(n, n + 0.25);
    oFilter.SetReference(42, StringC(L"REF"));
    m_poModel->SaveSettings();

    auto* poAgain = new ExportModelC(new ConfigModelC());
    GUI::ModelHandlerC oHolder;
    oHolder.SetModel(poAgain);
    ExportModelC& oAgain = *poAgain;
    // Gives the reading model an old reference, so that the checks below can tell a reset filter
    // from one that was merely not written to.
    oAgain.GetPointFilter().SetReference(7, StringC(L"OLD"));
    oAgain.LoadSettings();
    EXPECT_EQ(SAE::E2D_SdCard, oAgain.GetExport2Device());
    EXPECT_EQ(SAE::E2DD_Root, oAgain.GetDeviceDirectory());
    const ABL::DMPointFilterSettingC& oRead = oAgain.GetPointFilter();
    EXPECT_EQ(ABL::DMPointFilterSettingC::FK_Radius, oRead.GetKind());
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(n * 10, oRead.GetInt(n)) << n;
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(oFilter.GetText(n).Std(), oRead.GetText(n).Std()) << n;
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(n + 0.25, oRead.GetReal(n)) << n;
    // The filter is reset before it is read: the reference point is not restored.
    EXPECT_EQ(0u, oRead.GetRefUniqueId());
    EXPECT_TRUE(oRead.GetRefPointId().IsEmpty());

    // Written while the SD card was there, read without it: the local memory.
    Info()->SetAvailableDevices({ABL::AppSystemInfoC::eLocalMemory});
    oAgain.LoadSettings();
    EXPECT_EQ(SAE::E2D_LocalMemory, oAgain.GetExport2Device());
    oHolder.SetModel(nullptr);
}

TEST_F(SettingsTest, AForeignVersionOrNoSetGivesLocalMemoryTheDataFolderAndAllPoints)
{
    // Nothing is saved in this test, so the load finds no set and must undo these three changes.
    ASSERT_TRUE(m_poModel->SetExport2Device(SAE::E2D_USB));
    m_poModel->SetDeviceDirectory(SAE::E2DD_Job);
    m_poModel->GetPointFilter().SetKind(1);
    m_poModel->LoadSettings();
    EXPECT_EQ(SAE::E2D_LocalMemory, m_poModel->GetExport2Device());
    EXPECT_EQ(SAE::E2DD_Data, m_poModel->GetDeviceDirectory());
    EXPECT_EQ(0, m_poModel->GetPointFilter().GetKind());

    // The load above left the data folder, so the folder is moved away again; otherwise the check
    // after the foreign set would prove nothing.
    m_poModel->SetDeviceDirectory(SAE::E2DD_Job);
    WriteForeignVersion(ExportModelC::ARCHIVE_NUMBER);
    m_poModel->LoadSettings();
    EXPECT_EQ(SAE::E2DD_Data, m_poModel->GetDeviceDirectory());
}

TEST_F(SettingsTest, ADeviceThatIsNotThereIsNeverKept)
{
    Info()->SetAvailableDevices({ABL::AppSystemInfoC::eLocalMemory, ABL::AppSystemInfoC::eUSB});
    EXPECT_TRUE(m_poModel->SetExport2Device(SAE::E2D_USB));
    // The refused device does not leave the earlier USB choice standing: the model goes back to
    // the local memory.
    EXPECT_FALSE(m_poModel->SetExport2Device(SAE::E2D_PcCard));
    EXPECT_EQ(SAE::E2D_LocalMemory, m_poModel->GetExport2Device());
    UTL::ClearAssertionReports();
}
} // namespace
