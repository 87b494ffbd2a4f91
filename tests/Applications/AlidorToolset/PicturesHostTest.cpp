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

TEST_F(DesignFileTest, TheEditorsMapsKeepTheirWorkWholeInViewAndExplainTheirLines)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::filesystem::path oData = m_oRoot / "host";
    const std::string strImport = strBin + " --import-points " FIELD_SOURCE_DIR "/demo/data/alidor-points.txt" +
                                  " --job AlidorPts --data " + oData.string() + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::string strRun = strBin + " --data " + oData.string() + " --load Alidor --start 10120 --meas-job AlidorPts --keys ";
    for (const std::string& strKeys :
         {HorizontalWalkWithTheArcsMap(m_oRoot), std::string(FIELD_SOURCE_DIR "/demo/alidor-pi.keys"),
          std::string(FIELD_SOURCE_DIR "/demo/alidor-vertical.keys"), std::string(FIELD_SOURCE_DIR "/demo/alidor-templates.keys")})
    {
        std::filesystem::remove(oData / "LocalMemory" / "Plan1.tdb");
        EXPECT_EQ(0, std::system((strRun + strKeys + " >/dev/null 2>&1").c_str())) << strKeys;
    }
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
} // namespace
} // namespace AlidorTest
