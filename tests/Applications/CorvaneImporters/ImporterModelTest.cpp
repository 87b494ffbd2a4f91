// The road design importer's model: its settings by configuration set and version, the
// working files, the job properties of a parse and what a conversion writes.
#include "CVI_ImporterModel.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/LineC.h"
#include "GUI/ModelHandlerC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace
{
using Config = CVI::ImporterConfigModelC;

// Builds a straight one-segment alignment from the origin along the first axis. The tests tell
// lines apart by name alone, so the shared geometry does not matter.
CNV::AlignmentRef Line(const wchar_t* pszName, double dLength = 10.0)
{
    CNV::AlignmentRef spLine(new CNV::AlignmentElmC(StringC(pszName)));
    spLine->AddSegment(GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(dLength, 0)));
    return spLine;
}

// Each test gets an empty settings folder and a fresh model. Tests change that model through Cfg()
// and store it, or put raw sets on disk with WriteSet, then look at what a second model reads
// through Reloaded().
class ImporterModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folders.
        // Tests of one process share the path, so leftovers are removed before the folders are
        // made.
        m_oRoot = std::filesystem::temp_directory_path() / ("cvi-model-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oRoot);
        std::filesystem::create_directories(m_oRoot / "settings");
        // The settings folder is set for the archive class as a whole, not for one model. It must
        // be in place before anything is loaded or stored, and the models of Reloaded() and the
        // archives of WriteSet then use it too.
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "settings").string());
        m_poModel = new CVI::ImporterModelC();
        m_oHolder.SetModel(m_poModel);
        // Some tests expect the list of reports to be empty, so reports from earlier tests must
        // not count against them.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The holder gives up the model before the folder goes; m_poModel must not be used after
        // this.
        m_oHolder.SetModel(nullptr);
        std::filesystem::remove_all(m_oRoot);
    }
    Config& Cfg() const { return *m_poModel->GetConfigModel(); }
    // A new model as the next start of the importer reads it.
    CVI::ImporterModelC& Reloaded()
    {
        // Each call puts a new model in the same holder in place of the last one, so a returned
        // reference is good only until the next call.
        m_oReloaded.SetModel(new CVI::ImporterModelC());
        auto* poModel = static_cast<CVI::ImporterModelC*>(m_oReloaded.GetModel());
        // An ASSERT macro cannot stand in a function that returns a value, hence EXPECT. The check
        // also means that loading has to report success when sets are skipped or values refused.
        EXPECT_TRUE(poModel->LoadCfgSetData());
        return *poModel;
    }
    // Writes a set past the model, so a test can choose versions and values freely. The values go
    // in the order in which the model reads them: for the main set the importer type, the job type
    // and four devices. The text follows the numbers and is written only when given, as for the
    // DXF set.
    static void WriteSet(unsigned long ulSet, unsigned long ulVersion, const std::vector<short>& vecValues,
                         const wchar_t* pszText = nullptr)
    {
        ConfigSetArchiveC oArchive(Config::APPL_TYPE, ulSet, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        for (const short nValue : vecValues)
            oArchive.WriteShort(nValue);
        if (pszText != nullptr)
            oArchive.WriteString(StringC(pszText));
        // A failed ASSERT leaves only this helper; the calling test runs on and then fails on what
        // it reads.
        ASSERT_TRUE(oArchive.Store());
    }

    std::filesystem::path m_oRoot;
    CVI::ImporterModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
    GUI::ModelHandlerC m_oReloaded;
};

TEST_F(ImporterModelTest, AFirstStartHasTheDefaults)
{
    ASSERT_NE(nullptr, m_poModel->GetConfigModel());
    // Loading from an empty settings folder succeeds: a set that was never stored is no error.
    EXPECT_TRUE(m_poModel->LoadCfgSetData());
    EXPECT_EQ(Config::IT_Genio, Cfg().GetImporterType());
    EXPECT_EQ(Config::JT_Road, Cfg().GetJobType());
    for (const long lDevice : Cfg().m_aeDevices)
        EXPECT_EQ(1, lDevice);
    EXPECT_EQ(CNV::UD_Meter, Cfg().m_nGenioUnit);
    EXPECT_EQ(CNV::UD_Meter, Cfg().m_oDxfCfg.m_nUnit);
    EXPECT_EQ("@Line_", Cfg().m_oDxfCfg.m_strLinePrefix.ToUtf8());
    EXPECT_EQ(CNV::UD_Meter, Cfg().m_nCarlsonUnit);
    EXPECT_TRUE(m_poModel->IsDeleteTempFile());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ImporterModelTest, EverySetIsStoredAndReadBack)
{
    Cfg().SetImporterType(Config::IT_Carlson);
    Cfg().SetJobType(Config::JT_Rail);
    Cfg().m_aeDevices[Config::DEV_File] = ABL::AppSystemInfoC::eSDCard;
    Cfg().m_aeDevices[Config::DEV_FileVt] = ABL::AppSystemInfoC::eUSB;
    Cfg().m_aeDevices[Config::DEV_FileSection] = ABL::AppSystemInfoC::ePCCard;
    Cfg().m_nGenioUnit = CNV::UD_USFoot;
    Cfg().m_oDxfCfg.m_nUnit = CNV::UD_Millimeter;
    // The letter outside ASCII shows that the prefix survives the way from wide text through the
    // archive to UTF-8.
    Cfg().m_oDxfCfg.m_strLinePrefix = StringC(L"Straße_");
    Cfg().m_nCarlsonUnit = CNV::UD_IntFoot;
    ASSERT_TRUE(m_poModel->StoreCfgSetData());

    const Config& oAgain = *Reloaded().GetConfigModel();
    EXPECT_EQ(Config::IT_Carlson, oAgain.GetImporterType());
    EXPECT_EQ(Config::JT_Rail, oAgain.GetJobType());
    // Plain numbers instead of the enumerators pin what the stored values mean: SD card 8, USB 16,
    // PC card 2. Renumbering the enumerators would misread settings already stored, and would fail
    // here. The fourth device was not touched and keeps its default 1.
    EXPECT_EQ(8, oAgain.m_aeDevices[0]);
    EXPECT_EQ(16, oAgain.m_aeDevices[1]);
    EXPECT_EQ(2, oAgain.m_aeDevices[2]);
    EXPECT_EQ(1, oAgain.m_aeDevices[3]);
    EXPECT_EQ(CNV::UD_USFoot, oAgain.m_nGenioUnit);
    EXPECT_EQ(CNV::UD_Millimeter, oAgain.m_oDxfCfg.m_nUnit);
    EXPECT_EQ("Straße_", oAgain.m_oDxfCfg.m_strLinePrefix.ToUtf8());
    EXPECT_EQ(CNV::UD_IntFoot, oAgain.m_nCarlsonUnit);
    // An empty prefix is a setting of its own, not the default.
    Cfg().m_oDxfCfg.m_strLinePrefix = StringC();
    // Stored from the first model, which still holds all the other changes; only the prefix
    // differs from the store above.
    ASSERT_TRUE(m_poModel->StoreCfgSetData());
    EXPECT_TRUE(Reloaded().GetConfigModel()->m_oDxfCfg.m_strLinePrefix.IsEmpty());
}

TEST_F(ImporterModelTest, ASetBelowItsVersionIsSkippedAndTheOthersRead)
{
    const struct
    {
        // The lowest versions read are 5 for the main set and 3 for the others. The first four
        // cases put one set just below its limit, the last puts all of them above. With {5, 2, 3,
        // 3} the GENIO unit stays metre while the DXF set still gives inch and "L_".
        unsigned long ulMain, ulGenio, ulDxf, ulCarlson;
    } aCases[] = {{4, 3, 3, 3}, {5, 2, 3, 3}, {5, 3, 2, 3}, {5, 3, 3, 2}, {6, 4, 4, 4}};
    for (const auto& oCase : aCases)
    {
        // The values differ from the defaults, so a skipped set cannot be mistaken for one that
        // was read. All four sets are rewritten in each pass, so nothing carries over from the
        // case before.
        WriteSet(Config::SET_MAIN, oCase.ulMain, {Config::IT_Dxf, Config::JT_Rail, 8, 8, 8, 8});
        WriteSet(Config::SET_GENIO, oCase.ulGenio, {CNV::UD_Kilometer});
        WriteSet(Config::SET_DXF, oCase.ulDxf, {CNV::UD_Inch}, L"L_");
        WriteSet(Config::SET_CARLSON, oCase.ulCarlson, {CNV::UD_Mile});
        const Config& oCfg = *Reloaded().GetConfigModel();
        const bool bMain = oCase.ulMain >= 5;
        EXPECT_EQ(bMain ? Config::IT_Dxf : Config::IT_Genio, oCfg.GetImporterType()) << oCase.ulMain;
        EXPECT_EQ(bMain ? Config::JT_Rail : Config::JT_Road, oCfg.GetJobType()) << oCase.ulMain;
        // The fourth device is the last value of the main set, so it shows that the set was read
        // to its end.
        EXPECT_EQ(bMain ? 8 : 1, oCfg.m_aeDevices[3]) << oCase.ulMain;
        EXPECT_EQ(oCase.ulGenio >= 3 ? CNV::UD_Kilometer : CNV::UD_Meter, oCfg.m_nGenioUnit) << oCase.ulGenio;
        EXPECT_EQ(oCase.ulDxf >= 3 ? CNV::UD_Inch : CNV::UD_Meter, oCfg.m_oDxfCfg.m_nUnit) << oCase.ulDxf;
        EXPECT_EQ(oCase.ulDxf >= 3 ? "L_" : "@Line_", oCfg.m_oDxfCfg.m_strLinePrefix.ToUtf8()) << oCase.ulDxf;
        EXPECT_EQ(oCase.ulCarlson >= 3 ? CNV::UD_Mile : CNV::UD_Meter, oCfg.m_nCarlsonUnit) << oCase.ulCarlson;
    }
}

// A set written by another program or a damaged medium may hold values the importer does
// not know; each such value keeps its default, and the values after it are still read.
TEST_F(ImporterModelTest, AStoredValueOutOfItsRangeKeepsItsDefault)
{
    const struct
    {
        // Types 0 and 7 fall back to 1, jobs 0 and 3 to 1, units -3, 0 and 9 to 3 (metre). A
        // device has to be one of the known single values: 2, 8 and 16 are kept, while -1, 3, 4
        // and 32 become 1. In the second case {7, 3, 3, 1, 1, 4} with unit 0 is refused throughout
        // and gives 1, 1, 1, 1 and 3.
        std::vector<short> vecMain;
        short nUnit;
        short nExpectedType, nExpectedJob, nExpectedFileDevice, nExpectedJobDevice, nExpectedUnit;
    } aCases[] = {
        {{0, 2, 8, 1, 1, 16}, 5, 1, 2, 8, 16, 5},
        {{7, 3, 3, 1, 1, 4}, 0, 1, 1, 1, 1, 3},
        {{6, 0, -1, 1, 1, 32}, 9, 6, 1, 1, 1, 3},
        {{3, 2, 2, 1, 1, 8}, -3, 3, 2, 2, 8, 3},
    };
    for (const auto& oCase : aCases)
    {
        // The versions are the lowest accepted ones, so the sets are read and only the values
        // decide the outcome.
        WriteSet(Config::SET_MAIN, 5, oCase.vecMain);
        WriteSet(Config::SET_GENIO, 3, {oCase.nUnit});
        WriteSet(Config::SET_DXF, 3, {oCase.nUnit}, L"P_");
        WriteSet(Config::SET_CARLSON, 3, {oCase.nUnit});
        const Config& oCfg = *Reloaded().GetConfigModel();
        const short nType = oCase.vecMain[0];
        EXPECT_EQ(oCase.nExpectedType, oCfg.GetImporterType()) << nType;
        EXPECT_EQ(oCase.nExpectedJob, oCfg.GetJobType()) << nType;
        EXPECT_EQ(oCase.nExpectedFileDevice, oCfg.m_aeDevices[0]) << nType;
        EXPECT_EQ(oCase.nExpectedJobDevice, oCfg.m_aeDevices[3]) << nType;
        EXPECT_EQ(oCase.nExpectedUnit, oCfg.m_nGenioUnit) << nType;
        EXPECT_EQ(oCase.nExpectedUnit, oCfg.m_oDxfCfg.m_nUnit) << nType;
        // The prefix comes after the unit in the set, so "P_" shows that a refused unit does not
        // end the reading.
        EXPECT_EQ("P_", oCfg.m_oDxfCfg.m_strLinePrefix.ToUtf8()) << nType;
        EXPECT_EQ(oCase.nExpectedUnit, oCfg.m_nCarlsonUnit) << nType;
    }
}

// The settings page takes 11 characters at most and could neither show nor keep a longer
// stored prefix: such a prefix keeps the default, which the page then shows as it is used.
TEST_F(ImporterModelTest, AStoredLinePrefixLongerThanThePageTakesKeepsTheDefault)
{
    const struct
    {
        // The limit is inclusive: 11 characters are kept, 12 and 13 give way to the default as a
        // whole and are not cut to fit.
        const wchar_t* pszStored;
        const char* pszExpected;
    } aCases[] = {{L"ElevenChars", "ElevenChars"}, {L"TwelveChars_", "@Line_"}, {L"Straßenachse_", "@Line_"}};
    for (const auto& oCase : aCases)
    {
        WriteSet(Config::SET_DXF, 3, {CNV::UD_Inch}, oCase.pszStored);
        const Config& oCfg = *Reloaded().GetConfigModel();
        EXPECT_EQ(oCase.pszExpected, oCfg.m_oDxfCfg.m_strLinePrefix.ToUtf8()) << oCase.pszExpected;
        // The unit stored before a refused prefix still counts.
        EXPECT_EQ(CNV::UD_Inch, oCfg.m_oDxfCfg.m_nUnit) << oCase.pszExpected;
    }
}

TEST_F(ImporterModelTest, TheWorkingFilesLieInTheImportersFolder)
{
    // The working files are placed below the data folder, so it is set before their names are
    // asked for.
    ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder((m_oRoot / "data").string()));
    const std::filesystem::path oTemp = CVI::ImporterModelC::GetTempFile().ToUtf8();
    EXPECT_EQ("CVI_temp.xml", oTemp.filename());
    EXPECT_EQ("Importer", oTemp.parent_path().filename());
    // The test makes neither the data folder nor the importer's folder itself; the calls above
    // have to.
    EXPECT_TRUE(std::filesystem::is_directory(oTemp.parent_path()));
    // The file library writes its joints as backslashes and opens either.
    const auto fnSlashed = [](const StringC& strPath) {
        std::string str = strPath.ToUtf8();
        std::replace(str.begin(), str.end(), '\\', '/');
        return str;
    };
    // On this platform a backslash is an ordinary character of a file name, so std::filesystem
    // would not split such a path. The log names are therefore compared as text after their
    // slashes are turned.
    EXPECT_EQ((oTemp.parent_path() / "CVI.txt").string(), fnSlashed(CVI::ImporterModelC::GetLogFile()));
    EXPECT_EQ((oTemp.parent_path() / "LandXml2Jbx.log").string(),
              fnSlashed(CVI::ImporterModelC::GetConverterLogFile()));
}

TEST_F(ImporterModelTest, NamesOfTheRun)
{
    m_poModel->GetJobProperties().SetName(StringC(L"A design name of forty characters......."));
    // The job name is the design name cut to 32 characters: of the 40 given, the last "s" and the
    // seven dots are lost. A shorter name passes unchanged.
    EXPECT_EQ("A design name of forty character", m_poModel->GetJobName().ToUtf8());
    m_poModel->GetJobProperties().SetName(StringC(L"Short"));
    EXPECT_EQ("Short", m_poModel->GetJobName().ToUtf8());
    EXPECT_EQ("v1.0.0", m_poModel->GetAppVersion().ToUtf8());
    EXPECT_EQ("CVImporters", m_poModel->GetAppName().ToUtf8());
}

TEST_F(ImporterModelTest, AParseStartsFromTheFormatsUnitAndTheJobType)
{
    const struct
    {
        // GENIO, DXF and Carlson start from the unit of their own settings and Wayform from metre.
        // LandXML and Terramodel keep the unit that the properties already had.
        short nType;
        int nExpectedUnit;
    } aCases[] = {{Config::IT_Genio, CNV::UD_Kilometer}, {Config::IT_Dxf, CNV::UD_Inch},
                  {Config::IT_LandXml, CNV::UD_USFoot}, {Config::IT_Terramodel, CNV::UD_USFoot},
                  {Config::IT_Carlson, CNV::UD_Mile},   {Config::IT_Wayform, CNV::UD_Meter}};
    Cfg().m_nGenioUnit = CNV::UD_Kilometer;
    Cfg().m_oDxfCfg.m_nUnit = CNV::UD_Inch;
    Cfg().m_nCarlsonUnit = CNV::UD_Mile;
    Cfg().SetJobType(Config::JT_Rail);
    for (const auto& oCase : aCases)
    {
        // The reference is taken before the reset and read after it, so the reset has to change
        // the properties in place.
        CNV::JobPropertiesC& oProperties = m_poModel->GetJobProperties();
        // No setting used here is the US foot, so finding it after the reset means that the unit
        // was left alone.
        oProperties.SetLinearUnit(CNV::UD_USFoot);
        oProperties.SetName(StringC(L"old"));
        oProperties.SetDescription(StringC(L"old"));
        m_poModel->LayerCollection.emplace_back(StringC(L"L"));
        m_poModel->AlignmentCollection.push_back(Line(L"A"));
        Cfg().SetImporterType(oCase.nType);
        m_poModel->ResetForParse();
        EXPECT_EQ(oCase.nExpectedUnit, oProperties.GetLinearUnit()) << oCase.nType;
        EXPECT_EQ(Config::JT_Rail, oProperties.GetJobType());
        EXPECT_TRUE(oProperties.GetName().IsEmpty());
        EXPECT_TRUE(oProperties.GetDescription().IsEmpty());
        EXPECT_TRUE(m_poModel->LayerCollection.empty());
        // A reset for a parse empties the layers but leaves the lines; ClearCollections is what
        // removes those.
        EXPECT_FALSE(m_poModel->AlignmentCollection.empty());
    }
    m_poModel->ClearCollections();
    EXPECT_TRUE(m_poModel->AlignmentCollection.empty());
}

// Adds four lines, A to D, to the model. The tests sort them into layers, run PrepareConversion
// and read its outcome from the selected state of the lines.
class PrepareConversionTest : public ImporterModelTest
{
protected:
    void SetUp() override
    {
        // The base class makes the model, so it has to run before lines are added.
        ImporterModelTest::SetUp();
        for (const wchar_t* pszName : {L"A", L"B", L"C", L"D"})
            m_poModel->AlignmentCollection.push_back(Line(pszName));
    }
    // The index is not checked; a test that shrinks the collection must stay within what is left.
    CNV::AlignmentRef At(size_t n) const { return m_poModel->AlignmentCollection[n]; }
    CNV::LayerElmC& AddLayer(const wchar_t* pszName, bool bActive, std::initializer_list<size_t> lstLines)
    {
        // The reference points into the model's collection. The tests finish with one layer before
        // they add the next, which may move the earlier ones.
        CNV::LayerElmC& oLayer = m_poModel->LayerCollection.emplace_back(StringC(pszName));
        oLayer.SetSelected(bActive);
        for (const size_t n : lstLines)
            oLayer.AddAlignment(At(n));
        return oLayer;
    }
    // One place for each line in the order of the collection: its name if selected for writing,
    // "-" if not. A and B of four give "AB--".
    std::string Written() const
    {
        std::string strNames;
        for (const auto& sp : m_poModel->AlignmentCollection)
            strNames += sp->IsSelected() ? sp->GetName().ToUtf8() : "-";
        return strNames;
    }
};

TEST_F(PrepareConversionTest, ARoadJobWritesTheLinesActiveInAnActiveLayer)
{
    CNV::LayerElmC& oTop = AddLayer(L"Top", true, {0, 1});
    // Active here is a state of the line within this layer, separate from the line's own selection
    // that Written() reads.
    oTop.SetAlignmentActive(At(1), false);
    AddLayer(L"Off", false, {2});
    AddLayer(L"Base", true, {1});
    EXPECT_FALSE(m_poModel->IsCrossSectionImport());
    m_poModel->PrepareConversion();
    // B is inactive in Top but active in Base; C only in an inactive layer; D in none.
    EXPECT_EQ("AB--", Written());
}

TEST_F(PrepareConversionTest, ACrossSectionImportWritesItsAlignment)
{
    m_poModel->AlignmentCollection.resize(1);
    // Deselected first, so that the "A" below can only come from PrepareConversion.
    At(0)->SetSelected(false);
    // The layer lists no lines, so by the rule for an ordinary road job A would be left out. A
    // cross-section import writes its alignment all the same.
    AddLayer(L"Sections", true, {}).SetCrossSectionLayer(true);
    ASSERT_TRUE(m_poModel->IsCrossSectionImport());
    m_poModel->PrepareConversion();
    EXPECT_EQ("A", Written());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    // A rail job never is a cross-section import.
    Cfg().SetJobType(Config::JT_Rail);
    // The layer and the line are unchanged; the job type alone makes the difference.
    EXPECT_FALSE(m_poModel->IsCrossSectionImport());
}

TEST_F(PrepareConversionTest, ARailJobWritesTheRolesOfItsActiveLayers)
{
    Cfg().SetJobType(Config::JT_Rail);
    // D belongs to this active layer but has no role in it, so it is not written: in a rail job
    // being in a layer is not enough.
    CNV::LayerElmC& oOne = AddLayer(L"One", true, {0, 1, 2, 3});
    oOne.SetCenterline(At(0));
    oOne.SetLeftRail(At(1));
    CNV::LayerElmC& oTwo = AddLayer(L"Two", true, {1, 2});
    // B is the left rail of both layers, and neither layer has all its roles filled. Both are
    // allowed and raise no assertion report.
    oTwo.SetLeftRail(At(1));
    oTwo.SetRightRail(At(2));
    CNV::LayerElmC& oOff = AddLayer(L"Off", false, {3});
    // D's only role is in an inactive layer and does not count, which leaves "ABC-".
    oOff.SetChainageCenterline(At(3));
    m_poModel->PrepareConversion();
    EXPECT_EQ("ABC-", Written());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
