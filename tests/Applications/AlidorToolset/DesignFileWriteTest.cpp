// Designs written by the editor: files other programs read, and read back whole.
#include "AlidorTestSupport.h"
#include "BypassDesign.h"
#include "GMP/TranslationC.h"
#include "LandXmlChecker.h"

namespace AlidorTest
{
// The save is checked in two ways: the file's text against the checkers and a few expected parts,
// then its content by loading it and comparing it with the design that was written.
TEST_F(DesignFileTest, ASavedDesignValidatesAndReadsBackWhole)
{
    BuildBypass(m_oModel, *m_pManager);
    ASSERT_TRUE(Save("Bypass.xml"));
    // The design is the only file in the folder, so a successful save leaves no temporary file
    // beside it.
    EXPECT_EQ(std::vector<std::string>{"Bypass.xml"}, FolderFiles());
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(DesignPath("Bypass.xml")));
    EXPECT_EQ("", TestSupport::DesignSchemaErrors(DesignPath("Bypass.xml")));
    EXPECT_EQ("", TestSupport::Xmllint(DesignPath("Bypass.xml")));
    const std::string strFile = ReadDesign("Bypass.xml");
    for (const char* pszPart : {"xsi:schemaLocation=", "temperatureUnit=\"celsius\"", "spiType=\"cubicParabola\"",
                                "<ProfAlign name=\"Bypass\">", "<alidor:AlidorToolsetTemplates name=\"Sections\">",
                                "<Author createdBy=\"Surveyor\"/>"})
    {
        EXPECT_NE(std::string::npos, strFile.find(pszPart)) << pszPart;
    }
    // The centre line is moved out of the model to keep it for the comparison. Left there, it
    // would be replaced by the one the load creates.
    const std::unique_ptr<GTK::GtkReference3DC> pWritten = std::move(m_oModel.m_pCenterLine);
    // The manager is emptied before the load, so the equations and templates checked below can
    // only come from the file.
    m_pManager->ClearDesign();
    ASSERT_TRUE(Load("Bypass.xml"));
    ASSERT_TRUE(m_oModel.m_pCenterLine);
    ExpectSameDesign(*pWritten, *m_oModel.m_pCenterLine, 1e-6);
    EXPECT_DOUBLE_EQ(1000.0, m_oModel.m_dHzStartChainage);
    EXPECT_NEAR(1000.0, m_oModel.m_dVtStartChainage, 1e-9);
    const CVE::StationEquationListC* pEquations = m_pManager->GetStationEquationList(false);
    ASSERT_NE(nullptr, pEquations);
    ASSERT_EQ(1U, pEquations->GetCount());
    // The stationing jumps at this point: what is 1200 counted from behind is 1250 counted
    // onwards.
    EXPECT_DOUBLE_EQ(1200.0, pEquations->GetEntries()[0].m_dStaBack);
    EXPECT_DOUBLE_EQ(1250.0, pEquations->GetEntries()[0].m_dStaAhead);
    const CVE::XSectTableC& oTable = m_pManager->GetTemplateStore();
    ASSERT_EQ(2U, oTable.GetTemplates().size());
    // Three assignments share two templates. The third one must point at the template named "Wide"
    // after the load, which shows that the reference between the two lists was restored.
    ASSERT_EQ(3U, oTable.GetAssignments().size());
    EXPECT_EQ(StringC(L"Wide"), oTable.GetAssignments()[2].m_pTemplate->m_strName);
    const CVE::XSecLayerC& oLayer = oTable.GetTemplates()[1]->m_vecLayers.front();
    // The height and the name of the first vertex stand for the layer's content. The colon and the
    // blank in the name must survive the round trip.
    EXPECT_NEAR(-0.14, oLayer.m_vecXSectsVertices.front().m_dHeight, 1e-9);
    EXPECT_EQ(StringC(L"L1:Layer 1"), oLayer.m_vecXSectsVertices.front().m_strName);
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

namespace
{
// Returns the text from the opening tag up to the closing tag, which is itself left out. If either
// tag is missing the result is empty, so a caller must rule that out before comparing two results,
// as two empty strings would be equal.
std::string CrossSectsOf(const std::string& strFile)
{
    const size_t nStart = strFile.find("<CrossSects");
    const size_t nEnd = strFile.find("</CrossSects>");
    return nStart == std::string::npos || nEnd == std::string::npos ? std::string()
                                                                     : strFile.substr(nStart, nEnd - nStart);
}
} // namespace

// The start point editor moves the plan's start chainage and the profile with it, so that
// every vertical element keeps its chainage; the cross sections stand on the profile at
// their stations as before, though the centre line keeps the start it was read with.
TEST_F(DesignFileTest, CrossSectionsStandOnTheProfileAfterTheStartChainageMoved)
{
    BuildBypass(m_oModel, *m_pManager);
    ASSERT_TRUE(Save("Bypass.xml"));
    const std::string strBefore = CrossSectsOf(ReadDesign("Bypass.xml"));
    ASSERT_FALSE(strBefore.empty());
    // This step and the next belong together and cancel out in chainage. A profile point at
    // distance 200 stood at 1000 + 200 = 1200; moved by 100 it stands at 900 + 300 = 1200.
    // Changing one without the other would shift the profile under the cross sections.
    ASSERT_EQ(0, m_oModel.m_pCenterLine->GetVerticalAlignment()->Move(GMP::TranslationC(100.0, 0.0), 0));
    m_oModel.m_dHzStartChainage = 900.0;
    ASSERT_TRUE(Save("Bypass.xml"));
    // The comparison is by text, so stations and heights have to be written with the very same
    // digits.
    EXPECT_EQ(strBefore, CrossSectsOf(ReadDesign("Bypass.xml")));
}
} // namespace AlidorTest
