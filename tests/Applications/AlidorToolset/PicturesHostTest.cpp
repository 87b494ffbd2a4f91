// The pictures of the alignment editor's maps as the demo's walks leave them, read as XML:
// the plan with an element selected and with the arc under edit, the PI list's plan, the
// profile and a layer's vertices. Each keeps its work whole inside the frame, clear of the
// legend, the scale bar and the north arrow, its names off the lines, and a legend that
// explains every kind of line it draws.
#include "../../Platform/GUI/SvgPictureCheck.h"
#include "AlidorTestSupport.h"

#include <cstdlib>
#include <regex>

namespace AlidorTest
{
namespace
{
std::string ReadAll(const std::filesystem::path& oPath)
{
    std::ifstream oIn(oPath);
    std::stringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

std::string HostBinary() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }

// The plan's walk with the arc's editor map left as a picture too, once it is centred on the
// arc under edit.
std::string HorizontalWalkWithTheArcsMap(const std::filesystem::path& oFolder)
{
    const std::string strKeys = ReadAll(FIELD_SOURCE_DIR "/demo/alidor-horizontal.keys");
    const size_t nRadius = strKeys.find("TEXT 320\n");
    const std::string strCentre = "MAPKEY 200\n";
    const size_t nCentre = strKeys.find(strCentre, nRadius);
    EXPECT_NE(std::string::npos, nCentre);
    const std::filesystem::path oKeys = oFolder / "horizontal.keys";
    std::ofstream(oKeys) << strKeys.substr(0, nCentre + strCentre.size()) << "DUMP\n"
                         << strKeys.substr(nCentre + strCentre.size());
    return oKeys.string();
}

// The demo's walks of the plan, its PIs, its profile and its templates into a data folder of
// their own; the last converts the design with its cross sections into the road job Plan1.
void WalkTheDesign(const std::filesystem::path& oRoot, const std::filesystem::path& oData)
{
    const std::string strImport = HostBinary() + " --import-points " FIELD_SOURCE_DIR "/demo/data/alidor-points.txt" +
                                  " --job AlidorPts --data " + oData.string() + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::string strRun =
        HostBinary() + " --data " + oData.string() + " --load Alidor --start 10120 --meas-job AlidorPts --keys ";
    for (const std::string& strKeys :
         {HorizontalWalkWithTheArcsMap(oRoot), std::string(FIELD_SOURCE_DIR "/demo/alidor-pi.keys"),
          std::string(FIELD_SOURCE_DIR "/demo/alidor-vertical.keys"), std::string(FIELD_SOURCE_DIR "/demo/alidor-templates.keys")})
    {
        std::filesystem::remove(oData / "LocalMemory" / "Plan1.tdb");
        EXPECT_EQ(0, std::system((strRun + strKeys + " >/dev/null 2>&1").c_str())) << strKeys;
    }
}

TEST_F(DesignFileTest, TheEditorsMapsKeepTheirWorkWholeInViewAndExplainTheirLines)
{
    const std::filesystem::path oData = m_oRoot / "host";
    WalkTheDesign(m_oRoot, oData);
    static const std::regex oPictureName("map-10120--1-[0-9]+\\.svg");
    size_t nPictures = 0;
    for (const auto& oEntry : std::filesystem::directory_iterator(oData))
    {
        const std::string strName = oEntry.path().filename().string();
        if (!std::regex_match(strName, oPictureName))
            continue;
        ++nPictures;
        SCOPED_TRACE(strName);
        const std::string strSvg = ReadAll(oEntry.path());
        for (const std::string& strFault : SvgCheck::Check(strSvg))
            ADD_FAILURE() << strFault;
        for (const std::string& strFault : SvgCheck::CheckWorkInView(strSvg))
            ADD_FAILURE() << strFault;
    }
    // The plan tapped and under edit, the PI plan, the profile and the layer.
    EXPECT_EQ(5U, nPictures);
}

// The plan computed from its seven PIs, whose element ends lie a few pixels off them: every PI
// named once with its coordinates, the start under the station and a named job point and the
// end at the frame among them, each name nearer its own PI than any other and off the lines;
// the alignment still named.
TEST_F(DesignFileTest, ThePIPlanNamesItsPIsBesideThemAndKeepsTheAlignmentsName)
{
    const std::filesystem::path oData = m_oRoot / "host";
    WalkTheDesign(m_oRoot, oData);
    std::string strSvg;
    for (const auto& oEntry : std::filesystem::directory_iterator(oData))
    {
        const std::string strPicture = ReadAll(oEntry.path());
        if (oEntry.path().extension() == ".svg" && strPicture.find("href=\"#sym-pi\"") != std::string::npos &&
            strPicture.find(">N 2206.989 m<") != std::string::npos)
            strSvg = strPicture;
    }
    const SvgCheck::PictureS oRead = SvgCheck::Read(strSvg);
    std::vector<std::pair<std::string, std::pair<double, double>>> vecPIs;
    for (size_t n = 0; n < oRead.vecItemSymbols.size(); ++n)
        if (oRead.vecItemSymbolIds[n] == "sym-pi")
            vecPIs.push_back(oRead.vecItemSymbols[n]);
    ASSERT_EQ(7U, vecPIs.size()) << "the plan of the seven PIs";
    for (const auto& [strPI, oAt] : vecPIs)
    {
        SCOPED_TRACE(strPI);
        std::vector<SvgCheck::Box> vecNames;
        for (const auto& [strItem, oBox] : oRead.vecItemLabels)
            if (strItem == strPI)
                vecNames.push_back(oBox);
        ASSERT_EQ(1U, vecNames.size()) << strSvg;
        const double dX = 0.5 * (vecNames.front().dLeft + vecNames.front().dRight);
        const double dY = 0.5 * (vecNames.front().dTop + vecNames.front().dBottom);
        for (const auto& [strOther, oOther] : vecPIs)
        {
            if (strOther == strPI)
                continue;
            EXPECT_LT(SvgCheck::Distance(oAt, dX, dY), SvgCheck::Distance(oOther, dX, dY)) << "nearer " << strOther;
        }
    }
    static const std::regex oCoordinates("E [0-9]+\\.[0-9]{3} m\nN [0-9]+\\.[0-9]{3} m");
    size_t nCoordinates = 0;
    for (const auto& [strText, oBox] : oRead.vecLabels)
        nCoordinates += std::regex_match(strText, oCoordinates) ? 1 : 0;
    EXPECT_EQ(vecPIs.size(), nCoordinates);
    EXPECT_TRUE(std::any_of(oRead.vecLabels.begin(), oRead.vecLabels.end(),
                            [](const auto& oLabel) { return oLabel.first == "Plan1"; }));
    EXPECT_EQ(std::vector<std::string>(), SvgCheck::Check(strSvg));
    EXPECT_EQ(std::vector<std::string>(), SvgCheck::CheckWorkInView(strSvg));
}

// The road the editor converted, defined for its stake-out with a chainage typed on the define
// page: its map page shows that chainage and the section there, laid out across the picture.
TEST_F(DesignFileTest, TheDefineMapOfTheConvertedRoadShowsItsSectionAtTheChainageChosen)
{
    const std::filesystem::path oData = m_oRoot / "host";
    WalkTheDesign(m_oRoot, oData);
    std::ofstream(m_oRoot / "define.keys") << "TEXT AlidorPts\nDOWN\nDOWN\nTEXT Plan1\nF1\nF1\nTEXT 1100\nRIGHT\nDUMP\n"
                                              "ESC\nESC\nESC\nESC\n";
    const std::string strOut = (m_oRoot / "define.json").string();
    std::system((HostBinary() + " --data " + oData.string() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                 (m_oRoot / "define.keys").string() + " >" + strOut + " 2>&1")
                    .c_str());
    const std::string strScreens = ReadAll(strOut);
    EXPECT_NE(std::string::npos, strScreens.find("{\"exit\":2,\"assertions\":0")) << strScreens.substr(strScreens.size() - 400);
    static const std::regex oPicture("\"picture\":\"(map-10051-[0-9-]+\\.svg)\"[^\n]*\"value\":\"1100.000\"");
    std::smatch oFound;
    ASSERT_TRUE(std::regex_search(strScreens, oFound, oPicture)) << "the map page without its chainage";
    const std::string strSvg = ReadAll(oData / oFound[1].str());
    EXPECT_EQ(std::vector<std::string>(), SvgCheck::Check(strSvg));
    EXPECT_NE(std::string::npos, strSvg.find(">chainage 1+100.000<"));
    // Its five nodes, R2 7 m out on either side, drawn whole inside the picture and across
    // more than half its width.
    const SvgCheck::PictureS oRead = SvgCheck::Read(strSvg);
    ASSERT_GE(oRead.vecSymbols.size(), 5U) << strSvg;
    double dLeft = oRead.dWidth;
    double dRight = 0.0;
    for (const auto& oSymbol : oRead.vecSymbols)
    {
        EXPECT_TRUE(oSymbol.dLeft >= 0.0 && oSymbol.dTop >= 0.0 && oSymbol.dRight <= oRead.dWidth && oSymbol.dBottom <= oRead.dHeight);
        dLeft = std::min(dLeft, oSymbol.dLeft);
        dRight = std::max(dRight, oSymbol.dRight);
    }
    EXPECT_GT(dRight - dLeft, 0.5 * oRead.dWidth);
}
} // namespace
} // namespace AlidorTest
