// The formats' importer controllers: the reader each makes of the chosen files, how the
// layers of a read are prepared for the job, and the page each opens or the import that
// runs at once.
#include "CVI_CarlsonImporterController.h"
#include "CVI_DxfImporterController.h"
#include "CVI_ImporterModel.h"
#include "CVI_LayersController.h"
#include "CVI_MxGenioImporterController.h"
#include "CVI_StringlinesTabController.h"
#include "CVI_WayformImporterController.h"
#include "CVI_XintakeerController.h"

#include "CNV_JobProperties.h"
#include "Designs.h"
#include "DxfFixtures.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ModelHandlerC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
using Cfg = CVI::ImporterConfigModelC;

// Two polylines on ROAD (the second the longer), none on the EMPTY layer of the table.
std::string Drawing()
{
    // The table lists ROAD before EMPTY, while the import test expects EMPTY at index 0 of the
    // layer collection, so the table's order is not the collection's. The two polylines are 10 and
    // 100 long, which leaves no tie over the longest.
    return TestSupport::DxfText(
        {
            {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
            {0, "LAYER"}, {2, "ROAD"}, {70, "0"}, {62, "1"}, {6, "CONTINUOUS"},
            {0, "LAYER"}, {2, "EMPTY"}, {70, "0"}, {62, "3"}, {6, "CONTINUOUS"},
            {0, "ENDTAB"}, {0, "ENDSEC"},
            {0, "SECTION"}, {2, "ENTITIES"},
            {0, "LWPOLYLINE"}, {8, "ROAD"}, {90, "2"}, {70, "0"}, {10, "1000"}, {20, "2000"}, {10, "1010"}, {20, "2000"},
            {0, "LWPOLYLINE"}, {8, "ROAD"}, {90, "2"}, {70, "0"}, {10, "1000"}, {20, "2005"}, {10, "1100"}, {20, "2005"},
            {0, "ENDSEC"}, {0, "EOF"},
        },
        "\r\n");
}

// A LandXML design whose only layer is built from the cross sections of its alignment.
std::string CrossSectionDesign()
{
    // LandXML writes a point as northing then easting, so the line runs 100 east at northing 2000,
    // matching the stated length and the sections at stations 0 and 100. Each section holds offset
    // and height pairs: 0.07 down over 3.5 to either side, a fall of 2 %.
    return "<?xml version=\"1.0\"?>\r\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\r\n"
           "<Units>" + std::string(TestSupport::METRIC) + "</Units>\r\n<Alignments>\r\n"
           "<Alignment name=\"CL\" length=\"100\" staStart=\"0\">\r\n<CoordGeom>\r\n"
           "<Line><Start>2000 1000</Start><End>2000 1100</End></Line>\r\n</CoordGeom>\r\n"
           "<CrossSects>\r\n"
           "<CrossSect sta=\"0\"><CrossSectSurf name=\"Top\"><PntList2D>-3.5 -0.07 0 0 3.5 -0.07</PntList2D></CrossSectSurf></CrossSect>\r\n"
           "<CrossSect sta=\"100\"><CrossSectSurf name=\"Top\"><PntList2D>-3.5 -0.07 0 0 3.5 -0.07</PntList2D></CrossSectSurf></CrossSect>\r\n"
           "</CrossSects>\r\n</Alignment>\r\n</Alignments>\r\n</LandXML>\r\n";
}

// Gives each test a fresh data folder and model, and records every message box instead of showing
// it. A test writes its file with Write, passes the path to Choose, sets any units in the
// configuration, and only then makes an importer and calls ParseDesign.
class FormatImportersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests of one process share the name, so whatever an earlier one left is removed
        // first.
        m_oDir = fs::temp_directory_path() / ("cvi-formats-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "Settings").string());
        // Answering each box with F1 lets a read that reports an error go on without a user. The
        // lambda captures this fixture, so TearDown has to take it back.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
        });
        // The fixture never deletes the model itself: it hands it to the holder here and makes the
        // holder let go of it in TearDown. m_poModel is just a plain pointer for the tests to use
        // in between.
        m_poModel = new CVI::ImporterModelC();
        m_oHolder.SetModel(m_poModel);
        m_poModel->LoadCfgSetData();
        // Reports raised while the model loaded its configuration must not count towards the test.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        m_oHolder.SetModel(nullptr);
        // The application manager outlives the fixture, and a callback left in it would point to a
        // destroyed object.
        GUI::AppManagerC::Instance().SetModalAnswer({});
        fs::remove_all(m_oDir);
    }
    std::string Write(const std::string& strName, const std::string& strText) const
    {
        const fs::path oPath = m_oDir / "LocalMemory" / "Data" / strName;
        // Binary mode keeps the line ends exactly as the test wrote them. The temporary stream
        // closes at the end of the statement, so the file is complete before its path is returned.
        // No folder is created here: LocalMemory/Data must already exist.
        std::ofstream(oPath, std::ios::binary) << strText;
        return oPath.string();
    }
    // The job type is set on every call because the model is kept between the rounds of a test's
    // loop; without it a rail round would carry over into the next.
    void Choose(const std::string& strPath, short nJobType = Cfg::JT_Road)
    {
        m_poModel->SetFile(StringC::FromUtf8(strPath));
        m_poModel->GetConfigModel()->SetJobType(nJobType);
    }
    // The layers page the controller opened: null when none.
    static const CVI::LayersControllerC* Page(const CVI::ImporterControllerC& oImporter)
    {
        // The cast also gives null for a page of another class, which is why the GENIO test casts
        // to its own page type.
        return dynamic_cast<const CVI::LayersControllerC*>(oImporter.GetController(CVI::ImporterControllerC::CID_Page));
    }

    fs::path m_oDir;
    CVI::ImporterModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
    GUI::ControllerC m_oParent;
    // One entry per box, in the order shown, with the text of the same box in m_vecTexts. The two
    // stay in step only while a test clears both.
    std::vector<long> m_vecMessages;
    std::vector<std::string> m_vecTexts;
};

TEST_F(FormatImportersTest, ADxfDrawingComesToItsLayersWithTheLongestLineAsCentreline)
{
    for (const short nJobType : {Cfg::JT_Road, Cfg::JT_Rail})
    {
        SCOPED_TRACE(nJobType);
        // Both rounds use the same model, so the layers of the road round have to go before the
        // rail round counts its own.
        m_poModel->ClearCollections();
        Choose(Write("road.dxf", Drawing()), nJobType);
        // The prefix begins the names given to the lines. The centreline is expected as Str2: the
        // second polyline, 100 long against 10 for the first.
        m_poModel->GetConfigModel()->m_oDxfCfg.m_strLinePrefix = StringC(L"Str");
        m_poModel->GetConfigModel()->m_oDxfCfg.m_nUnit = CNV::UD_Millimeter;
        CVI::DxfImporterControllerC oImporter(&m_oParent, m_poModel);
        ASSERT_TRUE(oImporter.ParseDesign());
        ASSERT_NE(nullptr, Page(oImporter));
        EXPECT_TRUE(Page(oImporter)->IsEditAllowed());
        // The job is in metres although the drawing's unit was set to millimetres above.
        EXPECT_EQ(CNV::UD_Meter, m_poModel->GetJobProperties().GetLinearUnit());
        ASSERT_EQ(2u, m_poModel->LayerCollection.size());
        const CNV::LayerElmC& oEmpty = m_poModel->LayerCollection[0];
        const CNV::LayerElmC& oRoad = m_poModel->LayerCollection[1];
        EXPECT_EQ(StringC(L"EMPTY"), oEmpty.GetName());
        EXPECT_FALSE(oEmpty.IsSelected());
        EXPECT_TRUE(oRoad.IsSelected());
        ASSERT_TRUE(oRoad.GetCenterline());
        EXPECT_EQ(StringC(L"Str2"), oRoad.GetCenterline()->GetName());
        // The rail flag follows the job type on both layers, even on the empty one that is not
        // selected.
        EXPECT_EQ(nJobType == Cfg::JT_Rail, oRoad.IsRail());
        EXPECT_EQ(nJobType == Cfg::JT_Rail, oEmpty.IsRail());
    }
    // The messages are not cleared between the rounds, so this covers road and rail together.
    EXPECT_TRUE(m_vecMessages.empty());
}

TEST_F(FormatImportersTest, ALandXmlDesignOffersItsStringlinesOnlyWithoutCrossSections)
{
    const struct
    {
        const char* pszCase;
        std::string strDesign;
        short nJobType;
        // Stands for two results that must agree: what ParseDesign returns and whether a layers
        // page is open.
        bool bPage;
        // Compared only when a page is expected; in the last case it has no effect.
        bool bEdit;
    } aCases[] = {
        {"stringline layers, road", TestSupport::Design(), Cfg::JT_Road, true, true},
        {"cross sections, road", CrossSectionDesign(), Cfg::JT_Road, true, false},
        {"cross sections only, rail", CrossSectionDesign(), Cfg::JT_Rail, false, false},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecMessages.clear();
        m_poModel->ClearCollections();
        Choose(Write("road.xml", oCase.strDesign), oCase.nJobType);
        CVI::XintakeerControllerC oImporter(&m_oParent, m_poModel);
        EXPECT_EQ(oCase.bPage, oImporter.ParseDesign());
        // A fatal check, because the lines below use the page without testing it for null.
        ASSERT_EQ(oCase.bPage, Page(oImporter) != nullptr);
        if (oCase.bPage)
        {
            EXPECT_EQ(oCase.bEdit, Page(oImporter)->IsEditAllowed());
            EXPECT_TRUE(m_vecMessages.empty());
            continue;
        }
        // Only the rail case gets this far: a design with nothing but cross sections is refused
        // with a single box and leaves no layers behind.
        ASSERT_EQ(1u, m_vecMessages.size());
        EXPECT_EQ(8653, m_vecMessages[0]);
        // The texts are not cleared between the cases, so the last one is read and not the first.
        EXPECT_NE(std::string::npos, m_vecTexts.back().find("cross-section")) << m_vecTexts.back();
        EXPECT_TRUE(m_poModel->LayerCollection.empty());
    }
}

TEST_F(FormatImportersTest, AWayformDesignWithoutCrossSectionsOffersItsStringlines)
{
    // One alignment with a horizontal line of 80 and nothing else: no profile and no cross
    // sections.
    Choose(Write("ring.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                             "<Project xmlns:wfm=\"http://wayform.example/wfm\" xmlns:cxs=\"http://wayform.example/cxs\">\r\n"
                             "<wfm:Wayform RouteName=\"Ring\">\r\n<wfm:Alignments>\r\n"
                             "<wfm:Alignment Name=\"Side\">\n<wfm:Horizontal Name=\"SideH\">\n<wfm:ElementPnts>\n"
                             "<wfm:ElementPnt Name=\"A\" x=\"990\" y=\"5000\"/><wfm:ElementPnt Name=\"B\" x=\"990\" y=\"5080\"/>\n"
                             "</wfm:ElementPnts>\n<wfm:GmElement StartElementPnt=\"A\" EndElementPnt=\"B\"><wfm:Line/></wfm:GmElement>\n"
                             "</wfm:Horizontal>\n</wfm:Alignment>\n"
                             "</wfm:Alignments>\r\n</wfm:Wayform>\r\n</Project>\r\n"));
    CVI::WayformImporterControllerC oImporter(&m_oParent, m_poModel);
    // On failure the text of the last box is printed, as it tells why the read ended; the list may
    // be empty, hence the test before back().
    ASSERT_TRUE(oImporter.ParseDesign()) << (m_vecTexts.empty() ? "" : m_vecTexts.back());
    ASSERT_NE(nullptr, Page(oImporter));
    EXPECT_TRUE(Page(oImporter)->IsEditAllowed());
}

TEST_F(FormatImportersTest, ACarlsonDesignGoesOnWithoutAPageInMetres)
{
    Choose(Write("link.cl", "1, 0.000, L, 1000.000, 5000.000, 0.000, 0, 0.000\r\n2, 100.000, ET, 1000.000, 5100.000, 0.000, 0, 0.000\r\n"
                                "0,0,L,0,0\r\n99, 1.0, L, 1.0, 1.0\r\n"));
    // This file is never written. The read is expected to succeed without it.
    m_poModel->SetFileVt(StringC::FromUtf8((m_oDir / "missing.pro").string()));
    m_poModel->GetConfigModel()->m_nCarlsonUnit = CNV::UD_USFoot;
    CVI::CarlsonImporterControllerC oImporter(&m_oParent, m_poModel);
    ASSERT_TRUE(oImporter.ParseDesign()) << (m_vecTexts.empty() ? "" : m_vecTexts.back());
    // A true result with no page is the case where the import goes on at once, so the alignments
    // checked below are the proof that the file was read.
    EXPECT_EQ(nullptr, Page(oImporter));
    EXPECT_EQ(CNV::UD_Meter, m_poModel->GetJobProperties().GetLinearUnit());
    EXPECT_FALSE(m_poModel->AlignmentCollection.empty());
}

TEST_F(FormatImportersTest, AGenioFileOpensItsLayersStringlinesInMetres)
{
    // Two strings of a file as a design program writes it: fixed fields of three decimals.
    const auto P = [](double dEast, double dNorth) {
        // Three fields of 12, the line end and the closing zero take 39 characters, well within
        // the buffer.
        char sz[64];
        std::snprintf(sz, sizeof(sz), "%12.3f%12.3f%12.3f\r\n", dEast, dNorth, 100.0);
        return std::string(sz);
    };
    // P(0, 0) closes each string. Its height is still 100, since P writes that into every record,
    // so zero plan coordinates alone must end a string. ER01 runs 3.5 beside MC00, and both belong
    // to the one layer expected below.
    const std::string strFile = "GENIO   A1 LINK ROAD   \r\n001FORMAT(3F12.3)\r\n080,MC00,7=3\r\n" + P(1000, 2000) + P(1000, 2100) +
                                P(0, 0) + "080,ER01,7=3\r\n" + P(1003.5, 2000) + P(1003.5, 2100) + P(0, 0);
    for (const short nJobType : {Cfg::JT_Road, Cfg::JT_Rail})
    {
        SCOPED_TRACE(nJobType);
        m_poModel->ClearCollections();
        Choose(Write("road.gen", strFile), nJobType);
        m_poModel->GetConfigModel()->m_nGenioUnit = CNV::UD_Millimeter;
        CVI::MxGenioImporterControllerC oImporter(&m_oParent, m_poModel);
        ASSERT_TRUE(oImporter.ParseDesign()) << (m_vecTexts.empty() ? "" : m_vecTexts.back());
        const auto* pPage =
            dynamic_cast<const CVI::StringlinesTabController*>(oImporter.GetController(CVI::ImporterControllerC::CID_Page));
        ASSERT_NE(nullptr, pPage);
        EXPECT_EQ("Stringlines", pPage->GetTitle().ToUtf8());
        EXPECT_EQ(CNV::UD_Meter, m_poModel->GetJobProperties().GetLinearUnit());
        ASSERT_EQ(1u, m_poModel->LayerCollection.size());
        EXPECT_EQ(2u, m_poModel->LayerCollection[0].AlignmentCollection.size());
        EXPECT_EQ(nJobType == Cfg::JT_Rail, m_poModel->LayerCollection[0].IsRail());
    }
}

TEST_F(FormatImportersTest, AFileTheReaderCannotReadEndsWithItsErrorToTheUserAndTheLog)
{
    const std::string strDrawing = Drawing();
    const struct
    {
        const char* pszCase;
        const char* pszFile;
        std::string strText;
        // Makes the importer under test with new; the caller owns the result and has to delete it.
        std::function<CVI::ImporterControllerC*(GUI::ControllerC*, CVI::ImporterModelC*)> fnMake;
    } aCases[] = {
        {"not XML", "road.xml", "GENIO A1\r\n001FORMAT(3F12.3)\r\n",
         [](GUI::ControllerC* p, CVI::ImporterModelC* m) { return new CVI::XintakeerControllerC(p, m); }},
        {"a DXF file cut off", "road.dxf", strDrawing.substr(0, strDrawing.find("LWPOLYLINE") + 40),
         [](GUI::ControllerC* p, CVI::ImporterModelC* m) { return new CVI::DxfImporterControllerC(p, m); }},
        {"a GENIO record cut off", "road.gen", "GENIO   A1\r\n001FORMAT(3F12.3)\r\n080,MC00,7=3\r\n    1000.000    20",
         [](GUI::ControllerC* p, CVI::ImporterModelC* m) { return new CVI::MxGenioImporterControllerC(p, m); }},
    };
    // Each case must end the same way: false from ParseDesign, one box naming the file, no page,
    // no layers and an error in the log. The DXF text stops 40 characters after the start of the
    // first LWPOLYLINE, still inside that entity.
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecMessages.clear();
        m_vecTexts.clear();
        m_poModel->ClearCollections();
        Choose(Write(oCase.pszFile, oCase.strText));
        std::unique_ptr<CVI::ImporterControllerC> pImporter(oCase.fnMake(&m_oParent, m_poModel));
        EXPECT_FALSE(pImporter->ParseDesign());
        // Comparing the whole list also catches a second box, and as a fatal check it protects the
        // access to the first text below.
        ASSERT_EQ(std::vector<long>{8653}, m_vecMessages);
        EXPECT_NE(std::string::npos, m_vecTexts[0].find(oCase.pszFile)) << m_vecTexts[0];
        EXPECT_EQ(nullptr, pImporter->GetController(CVI::ImporterControllerC::CID_Page));
        EXPECT_TRUE(m_poModel->LayerCollection.empty());
        // The importer is destroyed before the log is read, so anything it writes on its way out
        // is included.
        pImporter.reset();
        std::ifstream oLog(CVI::ImporterModelC::GetLogFile().ToUtf8());
        const std::string strLog((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
        EXPECT_NE(std::string::npos, strLog.find("[ERROR]")) << strLog;
    }
}
} // namespace
