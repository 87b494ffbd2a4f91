// LandXML as design programs and survey downloaders write it, in the forms our own writer
// never uses: plain point lists for cross sections, corridor sections point by point,
// points inside a survey and many plan features of one name.
#include "LandXmlToJbX/LandXmlErrorC.h"
#include "LandXmlToJbX/LandXmlReaderC.h"
#include "LandXmlToJbX/ProfileGeometryC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace LandXmlToJbX;
using DesignC = LandXmlDesignC;

namespace
{
std::string Doc(const std::string& strBody)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\r\n"
           "<Units><Metric linearUnit=\"meter\"/></Units>\r\n" +
           strBody + "</LandXML>\r\n";
}

// 200 m east from the origin (northing first), level at 100 m; the sections follow it.
std::string Road(const std::string& strSections)
{
    return Doc("<Alignments><Alignment name=\"CL\" staStart=\"0\">\r\n"
               "<CoordGeom><Line><Start>0 0</Start><End>0 200</End></Line></CoordGeom>\r\n"
               "<Profile><ProfAlign name=\"P\"><PVI>0 100</PVI><PVI>200 100</PVI></ProfAlign></Profile>\r\n"
               "<CrossSects>\r\n" +
               strSections + "</CrossSects>\r\n</Alignment></Alignments>\r\n");
}

std::string Section(double dStation, const std::string& strSurfaces)
{
    return "<CrossSect sta=\"" + std::to_string(dStation) + "\">" + strSurfaces + "</CrossSect>\r\n";
}

const DesignC::AlignmentS* Line(const DesignC& oDesign, const std::string& strName)
{
    const auto it = std::find_if(oDesign.m_vecSectionLines.begin(), oDesign.m_vecSectionLines.end(),
                                 [&](const auto& o) { return o.strName == strName; });
    return it == oDesign.m_vecSectionLines.end() ? nullptr : &*it;
}

TEST(OtherProgramsFormsTest, CrossSectionsAsPlainPointListsAreJoinedByPosition)
{
    // As J-LandXML and rail design programs write them: no vertex names. The sections at 150
    // and 175 have a point more than those before; the one at 200 matches neither neighbour.
    auto Surface = [](const std::string& strPoints) {
        return "<CrossSectSurf name=\"Ground\"><PntList2D>" + strPoints + "</PntList2D></CrossSectSurf>";
    };
    const std::string strXml =
        Road(Section(0, Surface("-5 99.9 0 100 5 99.9")) + Section(50, Surface("-6 99.8 0 100.1 6 99.8")) +
             Section(100, Surface("-5 99.9 0 100.2 5 99.9")) + Section(150, Surface("-5 99 -1 99 1 99 5 99")) +
             Section(175, Surface("-5 98 -1 98 1 98 5 98")) + Section(200, Surface("-4 98 4 98")));
    LandXmlReaderC oReader;
    oReader.SetTolerances(0.001, 0.001);
    const DesignC oDesign = oReader.ReadText(strXml);

    for (const char* pszName : {"Ground 1", "Ground 2", "Ground 3"})
    {
        const DesignC::AlignmentS* pLine = Line(oDesign, pszName);
        ASSERT_NE(pLine, nullptr) << pszName;
        EXPECT_NEAR(pLine->vecHz.front().oStart.dEast, 0.0, 1e-6) << pszName;
        EXPECT_NEAR(pLine->vecHz.back().oEnd.dEast, 100.0, 1e-6) << pszName;
    }
    // The right edge, south of a road heading east: offset 5 at 0, 6 at 50.
    const DesignC::AlignmentS& oRight = *Line(oDesign, "Ground 3");
    EXPECT_NEAR(oRight.vecHz.front().oStart.dNorth, -5.0, 1e-6);
    EXPECT_NEAR(oRight.vecHz.front().oEnd.dNorth, -6.0, 1e-6);
    EXPECT_NEAR(oRight.vecVt.front().dStartHeight, 99.9, 1e-6);
    // 150 to 175 is a run of its own, four lines; 200 is left out and the notes say so.
    const DesignC::AlignmentS* pLater = Line(oDesign, "Ground 4");
    ASSERT_NE(pLater, nullptr);
    EXPECT_NEAR(pLater->vecHz.front().oStart.dEast, 150.0, 1e-6);
    EXPECT_NEAR(pLater->vecHz.back().oEnd.dEast, 175.0, 1e-6);
    EXPECT_EQ(oDesign.m_vecSectionLines.size(), 7u);
    ASSERT_EQ(oDesign.m_vecNotes.size(), 1u);
    EXPECT_NE(oDesign.m_vecNotes[0].find("at 200 of the surface \"Ground\""), std::string::npos) << oDesign.m_vecNotes[0];
}

TEST(OtherProgramsFormsTest, ACorridorsDesignSectionsArePointByPoint)
{
    // As Civil 3D writes a corridor: CrossSectPnt elements, the closing point repeated.
    const std::string strPave = "<DesignCrossSectSurf name=\"Pave\" side=\"right\" closedArea=\"true\">"
                                "<CrossSectPnt code=\"Crown\">0. 100.</CrossSectPnt>"
                                "<CrossSectPnt code=\"ETW\">12. 99.76</CrossSectPnt>"
                                "<CrossSectPnt>11.999 99.09</CrossSectPnt>"
                                "<CrossSectPnt code=\"Crown\">0. 100.</CrossSectPnt></DesignCrossSectSurf>";
    LandXmlReaderC oReader;
    oReader.SetTolerances(0.001, 0.001);
    oReader.SetReadTunnelProfiles(true);
    const DesignC oDesign = oReader.ReadText(Road(Section(0, strPave) + Section(25, strPave)));
    ASSERT_EQ(oDesign.m_vecSectionLines.size(), 2u);
    const auto& vecProfile = oDesign.m_vecSectionLines[1].vecProfile;
    ASSERT_EQ(vecProfile.size(), 3u);
    EXPECT_NEAR(vecProfile[0].dEndX, 12.0, 1e-9);
    EXPECT_NEAR(vecProfile[0].dEndY, -0.24, 1e-9);
    EXPECT_NEAR(vecProfile[2].dEndX, 0.0, 1e-9);

    const std::string strSlope = "<DesignCrossSectSurf name=\"Pave\"><CrossSectPnt>0 100</CrossSectPnt>"
                                 "<CrossSectPnt dataFormat=\"Slope Distance\">-0.02 12</CrossSectPnt>"
                                 "</DesignCrossSectSurf>";
    try
    {
        oReader.ReadText(Road(Section(0, strSlope)));
        FAIL() << "no error";
    }
    catch (const LandXmlErrorC& oError)
    {
        EXPECT_EQ(oError.GetLine(), 8);
        EXPECT_NE(std::string(oError.what()).find("offset and elevation"), std::string::npos) << oError.what();
    }
}

TEST(OtherProgramsFormsTest, PointsOfASurveyAndLinesOfOneNameAreAllRead)
{
    // A survey downloader's file: the points inside Survey, many features under few codes.
    auto Feature = [](const std::string& strName, int nNorth) {
        const std::string strNorth = std::to_string(nNorth);
        return "<PlanFeature name=\"" + strName + "\"><CoordGeom><Line><Start>" + strNorth + " 0</Start><End>" +
               strNorth + " 10</End></Line></CoordGeom></PlanFeature>\r\n";
    };
    const std::string strXml =
        Doc("<Survey><SurveyHeader name=\"from the controller\"/>\r\n<CgPoints name=\"Site\">\r\n"
            "<CgPoint name=\"1\">519.659 465.244 -0.588</CgPoint>\r\n<CgPoint name=\"2\">524.441 445.069</CgPoint>\r\n"
            "</CgPoints></Survey>\r\n<PlanFeatures name=\"Lines\">\r\n" +
            Feature("EP", 0) + Feature("EP", 1) + Feature("EP 2", 2) + Feature("FENCE", 3) + Feature("EP", 4) +
            "</PlanFeatures>\r\n");
    LandXmlReaderC oReader;
    oReader.SetReadRoadDesign(false);
    oReader.SetReadJobData(true);
    const DesignC oDesign = oReader.ReadText(strXml);
    ASSERT_EQ(oDesign.m_vecPoints.size(), 2u);
    EXPECT_EQ(oDesign.m_vecPoints[0].strCollection, "Site");
    EXPECT_NEAR(oDesign.m_vecPoints[0].dEast, 465.244, 1e-9);
    EXPECT_NEAR(oDesign.m_vecPoints[0].dHeight, -0.588, 1e-9);
    EXPECT_FALSE(oDesign.m_vecPoints[1].bHeight);

    std::vector<std::string> vecNames;
    for (const DesignC::PlanFeatureS& oFeature : oDesign.m_vecPlanFeatures)
        vecNames.push_back(oFeature.strName);
    EXPECT_EQ(vecNames, (std::vector<std::string>{"EP", "EP 3", "EP 2", "FENCE", "EP 4"}));
    EXPECT_NEAR(oDesign.m_vecPlanFeatures[4].vecSegments[0].oStart.dNorth, 4.0, 1e-9);
    ASSERT_EQ(oDesign.m_vecNotes.size(), 1u);
    EXPECT_NE(oDesign.m_vecNotes[0].find("3 plan features are named \"EP\""), std::string::npos) << oDesign.m_vecNotes[0];
}
} // namespace
