/*
 * Writes LandXML designs with cross sections, imports them, and checks the stringlines the job
 * loader builds from the stored job. Sections are kept as plain structures that Design turns into
 * XML; Import runs the converter and returns its error text; Layer loads the lines of one surface
 * by name. The function At is the reference: it works out in closed form where a station and
 * offset lie, and Beside measures how far a loaded line is from there. Design describes the same
 * alignment in XML, so the two must be changed together.
 */
#include "KRT/JobLoaderC.h"
#include "KRT/StringlineC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace
{
// to_chars gives the shortest text that reads back as the same double and pays no heed to the
// locale, so writing the file adds no rounding. It sets no terminating zero, hence the end
// pointer.
std::string N(double dValue)
{
    char sz[64];
    const auto oResult = std::to_chars(sz, sz + sizeof sz, dValue);
    return std::string(sz, oResult.ptr);
}

// The centreline: 100 m east from (1000, 2000), then 50 m of a left-hand arc of 100 m.
GMP::Point3DC At(double dStation, double dOffset)
{
    // x is east and y north. The alignment runs east, so a positive offset, to the right, lowers
    // the northing.
    if (dStation <= 100.0)
        return GMP::Point3DC(1000.0 + dStation, 2000.0 - dOffset);
    // The angle is arc length over radius. The centre (1100, 2100) lies to the left, so an offset
    // to the right adds to the radius: offset -5.5 at station 140 gives angle 0.4 on radius 94.5.
    const double dAngle = (dStation - 100.0) / 100.0;
    return GMP::Point3DC(1100.0 + (100.0 + dOffset) * std::sin(dAngle), 2100.0 - (100.0 + dOffset) * std::cos(dAngle));
}

// The offset is counted from the alignment, positive to the right. The height is absolute in
// Sections but relative to the profile in the editor's templates below.
struct VertexS
{
    const char* pszName;
    double dOffset, dHeight;
};

// Each of the first two join lists is a row of names separated by commas and read in pairs, the
// vertex in the section before and then the one in this section. strContinue holds single names.
// The sections are written as brace lists, so the order of the fields matters.
struct SectionS
{
    double dStation;
    std::vector<VertexS> vecVertices;
    std::string strInterpolate, strLink, strContinue;
};

// Sections as the importer's copy of a LandXML file carries them: names and joins as features,
// their lists as the features' text (as other programs write them) or, as the schema allows,
// each the value of the feature's Property.
std::vector<SectionS> Sections()
{
    // EP!lA, CL and EP!rB run through all four sections. X appears at 50 and is continued to 100,
    // and SH begins at 100 with a link from EP!rB. The last section writes "ep!la" in small
    // letters, so joining has to ignore case.
    return {{0.0, {{"EP!lA", -5, 99.9}, {"CL", 0, 100}, {"EP!rB", 5, 99.9}}, "", "", ""},
            {50.0, {{"EP!lA", -5, 99.95}, {"CL", 0, 100.05}, {"EP!rB", 5, 99.95}, {"X", 8, 99}},
             "EP!lA,EP!lA,CL,CL,EP!rB,EP!rB", "", ""},
            {100.0, {{"EP!lA", -5.5, 100}, {"CL", 0, 100.1}, {"EP!rB", 5, 100}, {"SH", 7, 99.8}},
             "EP!lA,EP!lA,CL,CL,EP!rB,EP!rB", "EP!rB,SH", "X"},
            {140.0, {{"EP!lA", -5.5, 100.2}, {"CL", 0, 100.3}, {"EP!rB", 5, 100.2}, {"SH", 7, 100}},
             "ep!la,EP!lA,CL,CL,EP!rB,EP!rB,SH,SH", "", ""}};
}

// Rises 0.3 m over 150 m, so it stands at 100.1 at station 50, where Sections gives the centre
// vertex 100.05. The difference shows whose height a line has taken.
constexpr const char* STRAIGHT_PROFILE = "<PVI>0 100</PVI><PVI>150 100.3</PVI>";

enum class ListsE
{
    Text,
    Property
};

// For code C and list "A,B" this gives <Feature code="C">A,B</Feature>, or with Property the same
// list as the value of a <Property> inside the feature.
std::string ListFeature(const std::string& strCode, const std::string& strList, ListsE eLists)
{
    return "<Feature code=\"" + strCode + "\">" +
           (eLists == ListsE::Text ? strList : "<Property label=\"list\" value=\"" + strList + "\"/>") + "</Feature>";
}

std::string Design(const std::vector<SectionS>& vecSections, const std::string& strEol = "\r\n",
                   ListsE eLists = ListsE::Text, const std::string& strProfile = STRAIGHT_PROFILE)
{
    // The end of the arc comes from At and not from typed digits, so the curve in the file closes
    // on the reference geometry to the last digit. In the file the northing, GetY, is written
    // first.
    const GMP::Point3DC oArcEnd = At(150.0, 0.0);
    std::string str = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + strEol +
                      "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">" + strEol +
                      "<Units><Metric linearUnit=\"meter\"/></Units>" + strEol +
                      "<Alignments><Alignment name=\"CL\" length=\"150\" staStart=\"0\">" + strEol +
                      "<CoordGeom><Line><Start>2000 1000</Start><End>2000 1100</End></Line>" + strEol +
                      "<Curve rot=\"ccw\" radius=\"100\"><Start>2000 1100</Start><Center>2100 1100</Center><End>" +
                      N(oArcEnd.GetY()) + " " + N(oArcEnd.GetX()) + "</End></Curve></CoordGeom>" + strEol +
                      "<Profile><ProfAlign name=\"CL\">" + strProfile + "</ProfAlign></Profile>" +
                      strEol + "<CrossSects>" + strEol;
    // Writes the sections in the order given, without sorting or checking, so that the tests can
    // also produce faulty files.
    for (const SectionS& oSection : vecSections)
    {
        std::string strPoints, strNames;
        for (const VertexS& oVertex : oSection.vecVertices)
        {
            // Offset and height alternate in one list, while the names go into a separate one; the
            // two belong together by position alone.
            strPoints += N(oVertex.dOffset) + " " + N(oVertex.dHeight) + " ";
            strNames += std::string(strNames.empty() ? "" : ",") + oVertex.pszName;
        }
        str += "<CrossSect sta=\"" + N(oSection.dStation) + "\"><CrossSectSurf name=\"Top\"><PntList2D>" + strPoints +
               "</PntList2D>" + strEol + ListFeature("CV Vertex Name", strNames, eLists);
        // The feature is left out when there are no joins at all. That absence counts: sections
        // with names but no joins are joined by name and take the profile's heights.
        if (!oSection.strInterpolate.empty() || !oSection.strLink.empty() || !oSection.strContinue.empty())
        {
            str += "<Feature code=\"CV Vertex Connections\">";
            const std::pair<const char*, std::string> aJoins[] = {{"CV Vertex Interpolate", oSection.strInterpolate},
                                                                  {"CV Vertex Link", oSection.strLink},
                                                                  {"CV Vertex Continue", oSection.strContinue}};
            // Empty lists are skipped, so a section carries just the kinds of join it uses, nested
            // in the connections feature.
            for (const auto& [pszCode, strText] : aJoins)
                if (!strText.empty())
                    str += ListFeature(pszCode, strText, eLists);
            str += "</Feature>";
        }
        str += "</CrossSectSurf></CrossSect>" + strEol;
    }
    return str + "</CrossSects></Alignment></Alignments>" + strEol + "</LandXML>" + strEol;
}

class CrossSectionLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() /
                 ("lxml-xs-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Road"), ODM::DEV_LocalMemory));
        m_poDatabase = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDatabase->OpenJob(StringC(L"Road"));
    }
    void TearDown() override
    {
        // The layers kept by Layer are released while the database and its connection are still
        // open.
        m_vecLayers.clear();
        m_poDatabase.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    // The error text of a refused import; empty when it imported.
    std::string Import(const std::string& strText)
    {
        const std::string strPath = (m_oDir / "design.xml").string();
        // Binary, so that the line ends chosen by the test reach the file unchanged on every
        // platform.
        std::ofstream(strPath, std::ios::binary) << strText;
        LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
        poConverter->SetInputFile(strPath.c_str());
        poConverter->SetTargetJob(m_poDatabase.get(), L"Road");
        poConverter->SetReplaceDesign(true);
        poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
        // The tolerance that the 1e-3 checks in plan on the arc correspond to.
        poConverter->SetGeometryTolerance(0.001);
        poConverter->SetConnectionTolerance(0.001);
        std::string strError;
        try
        {
            // A Convert that returns false without throwing is recorded as a failure here, because
            // the empty string returned would look like success.
            EXPECT_TRUE(poConverter->Convert());
        }
        catch (const std::exception& oError)
        {
            strError = oError.what();
        }
        // Reached after success and after a caught exception alike, since the catch block does not
        // leave the method. The pointer is a plain one, so nothing else would release it.
        poConverter->Release();
        return strError;
    }

    // Loads all layers afresh from the job and returns the lines of the one named, sorted by name.
    // An unknown layer gives an empty map. Two lines of the same name would fall together into one
    // entry.
    std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> Layer(const std::string& strLayer)
    {
        KRT::JobLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        EXPECT_TRUE(oLoader.LoadLayers(m_poDatabase.get(), m_poDatabase->GetJobPath(), oLayers, false));
        std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> mapLines;
        for (size_t i = 0; i < oLayers.GetItemCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oLayers.GetItem(i, spLayer);
            // Holds a reference to every loaded layer, including those not asked for, so that they
            // outlive the loader and the collection, which end with this method.
            m_vecLayers.push_back(spLayer);
            if (spLayer->GetName() != strLayer)
                continue;
            for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
                mapLines[spLayer->GetStringline(k)->GetStringlineName()] = spLayer->GetStringline(k);
        }
        return mapLines;
    }

    // How far the point lies beside the stringline, and the line's height at its foot.
    static std::pair<double, double> Beside(const KRT::StringlineC& oLine, const GMP::Point3DC& oPoint)
    {
        // Projects the point onto the line and uses the first result. The offset says how far
        // beside the line the point lies, and the height is the line's at that foot point.
        KRT::InfoCollectionT oInfos;
        KRT::ProjectCollectionT oResults;
        EXPECT_GE(oLine.ProjectPointToCurve(oPoint, oInfos, oResults), 1);
        GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
        oResults.GetItem(0, spResult);
        // Without a result the huge values make the caller's comparison fail, where using the null
        // pointer would crash the test program.
        if (!spResult)
            return {1e9, 1e9};
        return {spResult->GetOffset(KRT::ALN_Horizontal).GetDbl(), spResult->GetHeight().GetDbl()};
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDatabase;
    std::vector<GMP::RefCountPtrC<KRT::LayerC>> m_vecLayers;
};

TEST_F(CrossSectionLayerTest, EverySurfaceBecomesALayerOfStringlinesThroughItsVertices)
{
    // Every round imports into the same job; since Import replaces the design, each starts from
    // its own file. The three line ends and the two ways of writing lists must lead to the same
    // lines.
    for (const auto& [strEol, eLists] : {std::pair<std::string, ListsE>{"\r\n", ListsE::Text},
                                          {"\n", ListsE::Text},
                                          {"\r", ListsE::Text},
                                          {"\n", ListsE::Property}})
    {
        SCOPED_TRACE(eLists == ListsE::Text ? "lists as text" : "lists as properties");
        ASSERT_EQ(Import(Design(Sections(), strEol, eLists)), "");
        const auto mapLines = Layer("Top");
        std::vector<std::string> vecNames;
        // The map is sorted by name, so the expected list is in alphabetical order and not in that
        // of the sections.
        for (const auto& [strName, spLine] : mapLines)
            vecNames.push_back(strName);
        // The centre vertex's line gives way to the alignment's name.
        EXPECT_EQ(vecNames, (std::vector<std::string>{"CL", "CL (Top)", "EP!lA", "EP!rB", "SH", "X"}));
        for (const SectionS& oSection : Sections())
        {
            for (const VertexS& oVertex : oSection.vecVertices)
            {
                const std::string strLine = std::string(oVertex.pszName) == "CL" ? "CL (Top)" : oVertex.pszName;
                // A missing line makes at() throw and ends the test. Every vertex of every section
                // is checked, so its line must pass through it in plan and in height.
                const auto [dBeside, dHeight] = Beside(*mapLines.at(strLine), At(oSection.dStation, oVertex.dOffset));
                EXPECT_NEAR(dBeside, 0.0, 1e-4) << strLine << " at " << oSection.dStation;
                EXPECT_NEAR(dHeight, oVertex.dHeight, 1e-4) << strLine << " at " << oSection.dStation;
            }
        }
        // Between sections offset and height run linearly in chainage, in plan within the
        // chord tolerance on the arc.
        const std::pair<double, double> aMiddle[] = {{25.0, -5.0}, {75.0, -5.25}, {120.0, -5.5}, {135.0, -5.5}};
        // EP!lA moves from -5 at station 50 to -5.5 at 100, so at 75 it stands at -5.25. The other
        // three lie where the offset is constant, two of them on the arc.
        for (const auto& [dStation, dOffset] : aMiddle)
        {
            const auto [dBeside, dHeight] = Beside(*mapLines.at("EP!lA"), At(dStation, dOffset));
            EXPECT_NEAR(dBeside, 0.0, 1e-3) << dStation;
        }
        // Halfway between 99.9 at station 0 and 99.95 at 50.
        EXPECT_NEAR(Beside(*mapLines.at("EP!lA"), At(25.0, -5.0)).second, 99.925, 1e-4);
        // The link starts SH at the vertex it comes from; X continues to the next section.
        EXPECT_NEAR(Beside(*mapLines.at("SH"), At(75.0, 6.0)).first, 0.0, 1e-4);
        // X has offset 8 and height 99 at station 50 and no vertex at 100. Being continued, it
        // keeps both as far as that section.
        EXPECT_NEAR(Beside(*mapLines.at("X"), At(100.0, 8.0)).first, 0.0, 1e-4);
        EXPECT_NEAR(Beside(*mapLines.at("X"), At(100.0, 8.0)).second, 99.0, 1e-4);
    }
}

// A stringline's chords through the arc are shorter than the arc, so that the line's own
// length ends short of its last section's station; that station, and its start's, within
// the stations' rounding still belong to the line's ends and give their heights.
TEST_F(CrossSectionLayerTest, ALineOfChordsShorterThanItsArcAnswersAtItsEndStation)
{
    ASSERT_EQ(Import(Design(Sections())), "");
    const auto mapLines = Layer("Top");
    const KRT::StringlineC& oLine = *mapLines.at("CL (Top)");
    // Measured along the chords. An arc piece of length s on radius 100 loses about s * s * s /
    // 240000 to its chord: a piece of 0.89 m has a rise of 0.001 m and loses about 0.000003 m,
    // which over 40 m of arc comes to roughly 0.00013 m.
    const double dEnd = oLine.GetChainageInfo().GetEndChainage().GetDbl();
    // The two bounds make sure that the line really is short, by more than the comparison's own
    // rounding, and by less than the stations' rounding of 0.001. Otherwise the cases below would
    // test nothing.
    ASSERT_LT(dEnd, 140.0 - 1e-6) << "the chords' shortfall";
    ASSERT_GT(dEnd, 140.0 - 1e-3);
    const struct
    {
        double dChainage;
        double dDistance;
        double dStation; // where on the design the line stands then
        double dHeight;
    } aCases[] = {{140.0, oLine.GetLength(), 140.0, 100.3}, {140.0005, oLine.GetLength(), 140.0, 100.3},
                  {-0.0005, 0.0, 0.0, 100.0}};
    // Stations 140 and 140.0005 both lie past the line's own end and are brought back to its full
    // length; -0.0005 is brought back to 0.
    for (const auto& oCase : aCases)
    {
        KRT::ValueC oDistance;
        ASSERT_TRUE(oLine.GetDistance(KRT::ChainageC(oCase.dChainage), oDistance)) << oCase.dChainage;
        // Compared exactly: the distance has to be the end itself, not a value close to it.
        EXPECT_EQ(oCase.dDistance, oDistance.GetDbl()) << oCase.dChainage;
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        // The distance found must also be usable, so the point there is computed and compared with
        // the design in plan and in height.
        ASSERT_TRUE(oLine.ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spResult)) << oCase.dChainage;
        EXPECT_NEAR(spResult->GetPoint().GetDistance2D(At(oCase.dStation, 0.0)), 0.0, 1e-6) << oCase.dChainage;
        EXPECT_NEAR(spResult->GetPoint().GetZ(), oCase.dHeight, 1e-9) << oCase.dChainage;
    }
    // Beyond the rounding the chainage lies off the line.
    for (const double dChainage : {dEnd + 0.0011, -0.0011})
    {
        // 0.0011 is just more than the rounding of 0.001, on either side of the line, so no
        // distance may be given.
        KRT::ValueC oDistance;
        EXPECT_FALSE(oLine.GetDistance(KRT::ChainageC(dChainage), oDistance)) << dChainage;
    }
}

TEST_F(CrossSectionLayerTest, JoinsThatDoNotMatchTheirSectionsEndTheImportAndLeaveTheJob)
{
    ASSERT_EQ(Import(Design(Sections())), "");
    // The number of lines of a good import. After every refusal the layer is loaded again and must
    // still have as many.
    const size_t nLines = Layer("Top").size();
    struct CaseS
    {
        const char* pszWhat;
        std::vector<SectionS> vecSections;
        std::string strExpected;
    };
    std::vector<SectionS> vecUnknown = Sections(), vecOrder = Sections(), vecOdd = Sections(),
                          vecFirst = Sections(), vecBeyond = Sections(), vecContinue = Sections();
    // The third section, at station 100, has no vertex NOPE, so the second pair has a name with
    // nothing behind it.
    vecUnknown[2].strInterpolate = "EP!lA,EP!lA,CL,NOPE";
    // Only the stations change places, so the file now gives 0, 100, 50, 140.
    std::swap(vecOrder[1].dStation, vecOrder[2].dStation);
    // A single name makes no pair. This already shows when the list is read, so the error names
    // the <Feature> and not the surface.
    vecOdd[3].strLink = "SH";
    vecFirst[0].strContinue = "CL";
    // The alignment is 150 m long.
    vecBeyond[3].dStation = 400.0;
    // No section has a vertex Z, so there is nothing to continue.
    vecContinue[2].strContinue = "Z";
    const CaseS aCases[] = {
        {"unknown", vecUnknown, "element <CrossSectSurf>: the joined vertex \"NOPE\" of the surface \"Top\" is no vertex of its section"},
        {"order", vecOrder, "do not follow each other along the alignment"},
        {"odd", vecOdd, "element <Feature>: the joins are not pairs of vertex names"},
        {"first", vecFirst, "has no section before it to be joined to"},
        {"beyond", vecBeyond, "lies beyond the alignment"},
        {"continue", vecContinue, "the continued vertex \"Z\""},
    };
    for (const CaseS& oCase : aCases)
    {
        // Each case is imported over the design of the good one with replacing switched on, so a
        // refusal that came after the old design was removed would show in the count.
        const std::string strError = Import(Design(oCase.vecSections));
        EXPECT_NE(strError.find(oCase.strExpected), std::string::npos) << oCase.pszWhat << ": " << strError;
        EXPECT_NE(strError.find("line "), std::string::npos) << oCase.pszWhat << ": " << strError;
        EXPECT_EQ(Layer("Top").size(), nLines) << oCase.pszWhat;
    }
    // Names that do not count the points: the section names five vertices for four points.
    std::string strDesign = Design(Sections());
    // With the closing tag this text fits the section at station 50 alone: the first section has
    // no X, and the later ones have SH in its place. It needs the lists written as text, which is
    // Design's default.
    const std::string strList = "EP!lA,CL,EP!rB,X</Feature>";
    strDesign.replace(strDesign.find(strList), strList.size(), "EP!lA,CL,EP!rB,X,Y</Feature>");
    const std::string strError = Import(strDesign);
    EXPECT_NE(strError.find("5 vertex names for 4 points"), std::string::npos) << strError;
    // Sections that name their vertices without joins are joined by name: the editor's files.
    std::string strBare = Design({{0.0, {{"A", -1, 1}, {"B", 1, 1}}, "", "", ""}, {10.0, {{"a", -2, 1}}, "", "", ""}});
    // The second section has "a" for the first one's "A", and they become one line under the first
    // spelling. B has no partner at station 10 and still makes a line.
    EXPECT_EQ("", Import(strBare));
    const auto mapBare = Layer("Top");
    EXPECT_EQ(1U, mapBare.count("A"));
    EXPECT_EQ(1U, mapBare.count("B"));
}
// The alignment editor writes a template assignment as a section that names its vertices
// without joins, its heights on the profile at its station; another program's sections
// carry their joins and their own heights.
TEST_F(CrossSectionLayerTest, TheEditorsTemplatesStandOnTheProfileAndTheLastHoldsToTheEnd)
{
    // Grades of 5 % and -6 % about a crest parabola at 60 and a sag arc at 110.
    const std::string strRiseAndFall = "<PVI>0 100</PVI><ParaCurve length=\"40\">60 103</ParaCurve>"
                                       "<CircCurve radius=\"500\">110 100</CircCurve><PVI>150 101</PVI>";
    // Falls by 4.2 m over 70 m, again 6 %, so station 85 has the same height as in the longer
    // profile. It ends at 130, 20 m before the alignment does.
    const std::string strShort = "<PVI>0 100</PVI><ParaCurve length=\"40\">60 103</ParaCurve><PVI>130 98.8</PVI>";
    // Template A at 20 and B at 85, where the profile stands at 101 and 101.5 on its grades.
    struct TemplateS
    {
        double dStation, dProfile;
        std::vector<VertexS> vecVertices; // heights to the profile
    };
    // Station 20 lies before the parabola, which runs from 40 to 80: 100 + 20 * 0.05 = 101.
    // Station 85 lies between the parabola and the arc, which begins near 89: 103 - 25 * 0.06 =
    // 101.5.
    const TemplateS aTemplates[] = {{20.0, 101.0, {{"L1", -4, -0.08}, {"CL", 0, 0}, {"R1", 4, -0.08}}},
                                    {85.0, 101.5, {{"L1", -5, -0.1}, {"CL", 0, 0}, {"R1", 5, -0.1}, {"R2", 7, -0.5}}}};
    std::vector<SectionS> vecEditor;
    for (const TemplateS& oTemplate : aTemplates)
    {
        vecEditor.push_back({oTemplate.dStation, {}, "", "", ""});
        // The file carries absolute heights, so the profile's height at the station is added: R1
        // of the second template is written as 101.5 - 0.1 = 101.4.
        for (const VertexS& oVertex : oTemplate.vecVertices)
            vecEditor.back().vecVertices.push_back({oVertex.pszName, oVertex.dOffset, oVertex.dHeight + oTemplate.dProfile});
    }
    std::vector<SectionS> vecJoined = vecEditor;
    // Joins in one section are enough for the whole surface to count as another program's.
    // Otherwise the two designs are the same.
    vecJoined[1].strInterpolate = "L1,L1,CL,CL,R1,R1";
    // The vertex's offset and height to the profile at a station: from A to B, then B's.
    const auto Relative = [&](const char* pszName, double dStation) {
        const auto Of = [&](const TemplateS& oTemplate) {
            for (const VertexS& oVertex : oTemplate.vecVertices)
                if (std::string(oVertex.pszName) == pszName)
                    return oVertex;
            // R2 is missing from the first template and gets zeros here. They have no effect,
            // because R2 is asked for from station 85 on, where the first template's share is 0.
            return VertexS{};
        };
        const VertexS a = Of(aTemplates[0]), b = Of(aTemplates[1]);
        // 65 is the distance from 20 to 85. At station 50 the share is 30 / 65 = 0.46, which puts
        // L1 at offset -4.46; from 85 on it stays 1, so the second template holds.
        const double dT = std::min(1.0, (dStation - 20.0) / 65.0);
        return std::make_pair(a.dOffset + dT * (b.dOffset - a.dOffset), a.dHeight + dT * (b.dHeight - a.dHeight));
    };
    struct CaseS
    {
        const char* pszWhat;
        std::vector<SectionS> vecSections;
        std::string strProfile;
        bool bOnProfile;
        // The last station the lines reach: the end of the alignment, the end of a shorter
        // profile, or with joins the last section.
        double dEnd;
    };
    const CaseS aCases[] = {{"the editor's", vecEditor, strRiseAndFall, true, 150.0},
                            {"a profile that ends first", vecEditor, strShort, true, 130.0},
                            {"one assignment", {vecEditor[1]}, strRiseAndFall, true, 150.0},
                            {"another program's", vecJoined, strRiseAndFall, false, 85.0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        std::string strDesign = Design(oCase.vecSections, "\n", ListsE::Text, oCase.strProfile);
        // The pattern ends in a blank, so it finds neither <CrossSects> nor <CrossSectSurf>. It is
        // 11 characters long, and the attributes go in right behind it. The inserted text does not
        // contain the pattern, so the search moves on.
        for (size_t n = strDesign.find("<CrossSect "); n != std::string::npos; n = strDesign.find("<CrossSect ", n + 1))
            strDesign.insert(n + 11, "name=\"Road\" alidorRefHeightUse=\"no\" ");
        ASSERT_EQ("", Import(strDesign));
        const auto mapLines = Layer("Top");
        ASSERT_EQ(1U, mapLines.count("CL"));
        // The alignment's own line, which carries the profile. Expected heights are taken from it,
        // so the test needs no second computation of parabola and arc.
        const KRT::StringlineC& oCentre = *mapLines.at("CL");
        const auto CentreHeight = [&](double dStation) {
            GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
            // The alignment starts at station 0, so a station can be used as the distance along
            // the line.
            EXPECT_TRUE(oCentre.ComputeAtDistance(dStation, 0.0, 0.0, spResult));
            return spResult ? spResult->GetPoint().GetZ() : 1e9;
        };
        for (const char* pszName : {"L1", "CL", "R1", "R2"})
        {
            const std::string strLine = std::string(pszName) == "CL" ? "CL (Top)" : pszName;
            ASSERT_EQ(1U, mapLines.count(strLine)) << strLine;
            // R2 comes with B; of another program's sections it stretches back to A, as above.
            const bool bFromB = strLine == "R2";
            if (bFromB && !oCase.bOnProfile)
                continue;
            const KRT::StringlineC& oLine = *mapLines.at(strLine);
            // With a single assignment this is 85 for all lines, so nothing is expected before
            // that template.
            const double dFirst = bFromB ? 85.0 : oCase.vecSections.front().dStation;
            for (const double dStation : {20.0, 30.0, 50.0, 60.0, 70.0, 85.0, 95.0, 110.0, 125.0, 129.5, 140.0, 150.0})
            {
                // One list of stations serves all cases; those outside the line's range are passed
                // over. 129.5 checks the shorter profile just before its end.
                if (dStation > oCase.dEnd || dStation < dFirst)
                    continue;
                const auto [dOffset, dRelative] = Relative(pszName, dStation);
                // The editor's lines follow the profile, and those of another program run straight
                // between their section heights. For CL at station 50 that is about 102.36 on the
                // parabola against 101 + 30 / 65 * 0.5 = 101.23, so the cases cannot be mistaken
                // for each other.
                const double dExpected =
                    oCase.bOnProfile
                        ? CentreHeight(dStation) + dRelative
                        : Relative(pszName, 20.0).second + 101.0 +
                              (dStation - 20.0) / 65.0 *
                                  (Relative(pszName, 85.0).second + 101.5 - Relative(pszName, 20.0).second - 101.0);
                const auto [dBeside, dHeight] = Beside(oLine, At(dStation, dOffset));
                EXPECT_NEAR(dBeside, 0.0, 1e-3) << strLine << " at " << dStation;
                EXPECT_NEAR(dHeight, dExpected, 1e-3) << strLine << " at " << dStation;
            }
            // The line runs from its first template to the end, no further.
            GMP::RefCountPtrC<KRT::Compute3DResultC> spStart, spEnd;
            // Distance 0 and the full length give the two ends. The checks above would not notice
            // a line that starts too early or runs on too far, and these do.
            ASSERT_TRUE(oLine.ComputeAtDistance(0.0, 0.0, 0.0, spStart));
            ASSERT_TRUE(oLine.ComputeAtDistance(oLine.GetLength(), 0.0, 0.0, spEnd));
            EXPECT_NEAR(0.0, spStart->GetPoint().GetDistance2D(At(dFirst, Relative(pszName, dFirst).first)), 1e-4) << strLine;
            EXPECT_NEAR(0.0, spEnd->GetPoint().GetDistance2D(At(oCase.dEnd, Relative(pszName, oCase.dEnd).first)), 1e-4)
                << strLine;
        }
    }
}
} // namespace
