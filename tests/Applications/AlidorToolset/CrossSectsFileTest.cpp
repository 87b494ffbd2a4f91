// Cross sections of plain LandXML files become templates; the editor's own files bring theirs.
#include "AlidorTestSupport.h"
#include "BypassDesign.h"

namespace AlidorTest
{
namespace
{
// Makes one cross section with a single surface. strPoints holds pairs of offset and height,
// strNames one name per point with commas between; without names the Feature element is left out
// altogether, which is how plain files look.
std::string Section(const std::string& strName, double dStation, const std::string& strPoints,
                    const std::string& strNames = "", const std::string& strLayer = "Top")
{
    std::string str = "<CrossSect name=\"" + strName + "\" sta=\"" + std::to_string(dStation) +
                      "\"><CrossSectSurf name=\"" + strLayer + "\"><PntList2D>" + strPoints + "</PntList2D>";
    if (!strNames.empty())
    {
        str += "<Feature code=\"CV Vertex Name\">" + strNames + "</Feature>";
    }
    return str + "</CrossSectSurf></CrossSect>";
}

// A level profile at 100 m from station 0 to 1000, so that heights become relative to it.
std::string WithSections(const std::string& strSections)
{
    return LandXml("<Alignments><Alignment name=\"A\" staStart=\"0\"><CoordGeom><Line><Start>0 0</Start>"
                   "<End>0 1000</End></Line></CoordGeom><Profile><ProfAlign name=\"A\"><PVI>0 100</PVI>"
                   "<PVI>1000 100</PVI></ProfAlign></Profile><CrossSects name=\"Set\">" +
                   strSections + "</CrossSects></Alignment></Alignments>");
}

// The names come in the store's own order, sorted by name, and not in the order of the sections in
// the file.
std::vector<std::wstring> TemplateNames(CVE::XMLManagerC& oManager)
{
    std::vector<std::wstring> vecNames;
    for (const auto& pTemplate : oManager.GetTemplateStore().GetTemplates())
        vecNames.push_back(pTemplate->m_strName.Std());
    return vecNames;
}

// One entry per assignment in the order of stations, so a template used at two stations appears
// twice.
std::vector<std::wstring> AssignedNames(CVE::XMLManagerC& oManager)
{
    std::vector<std::wstring> vecNames;
    for (const auto& oAssignment : oManager.GetTemplateStore().GetAssignments())
        vecNames.push_back(oAssignment.m_pTemplate->m_strName.Std());
    return vecNames;
}
} // namespace

TEST_F(DesignFileTest, CrossSectionsWithoutTemplatesBecomeTemplatesOfUniqueNames)
{
    // The blank at the end of strA is part of the test: it must not count as the start of another
    // number.
    const std::string strA = "-3.5 99.9 0 100 3.5 99.9 ", strA2 = "-4 99.9 0 100 4 99.9";
    // Sections with equal surfaces share a template, and a section that differs from those of its
    // name gets a new one. In the second case strA2 at 100 becomes A1, the two-point section at
    // 200 becomes A2, and strA2 at 300 finds A1 again. The number is appended to the whole name,
    // so T1 leads to T11 and not to T2. The first case lists its stations out of order, 200, 0,
    // 100, and expects the assignments as 0, 100, 200.
    const struct
    {
        const char* pszWhat;
        std::string strSections;
        std::vector<std::wstring> vecTemplates;
        std::vector<std::wstring> vecAssigned;
    } aCases[] = {
        {"A, A, B", Section("A", 200, strA) + Section("A", 0, strA) + Section("B", 100, strA),
         {L"A", L"B"}, {L"A", L"B", L"A"}},
        {"A1, A2", Section("A", 0, strA) + Section("A", 100, strA2) + Section("A", 200, "-5 99 0 100") +
                       Section("A", 300, strA2),
         {L"A", L"A1", L"A2"}, {L"A", L"A1", L"A2", L"A1"}},
        {"T1 gives T11", Section("T1", 0, strA) + Section("T1", 100, strA2), {L"T1", L"T11"}, {L"T1", L"T11"}},
        // A layer of another name is no layer of the first section: taking that one would lose it.
        {"another layer", Section("A", 0, strA) + Section("A", 100, strA, "", "Base"), {L"A", L"A1"},
         {L"A", L"A1"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        WriteDesign("x.xml", WithSections(oCase.strSections));
        // There is no ClearDesign between the cases, so the lists below also show that a load
        // replaces the templates of the one before it.
        ASSERT_TRUE(Load("x.xml"));
        EXPECT_EQ(oCase.vecTemplates, TemplateNames(*m_pManager));
        EXPECT_EQ(oCase.vecAssigned, AssignedNames(*m_pManager));
    }
    // Heights are relative to the profile, and the vertices named anew.
    const CVE::XSecLayerC& oLayer = m_pManager->GetTemplateStore().GetTemplates()[0]->m_vecLayers[0];
    // This is template A of the last case: 99.9 in the file less the profile's 100. The
    // subtraction rounds, hence the tolerance.
    EXPECT_NEAR(-0.1, oLayer.m_vecXSectsVertices[0].m_dHeight, 1e-9);
    // The section brought no vertex names, so this one was made from the vertex's place and the
    // layer.
    EXPECT_EQ(StringC(L"L1:Top"), oLayer.m_vecXSectsVertices[0].m_strName);
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

TEST_F(DesignFileTest, PointListsAreReadPairByPairAndNamesByPosition)
{
    // Section A lies wholly to the right of the centre line, B has a single point with exponents
    // in both numbers, and C separates its pairs by a tab and a line break and has blanks and an
    // empty entry in its name list. For C the test asks no more than that it loads and becomes a
    // template.
    WriteDesign("x.xml", WithSections(Section("A", 0, "1 2 3 4") + Section("B", 10, "1e-3 -2.5E+0", "N") +
                                      Section("C", 20, "-1 100\t0 100\r\n1 100", " , CL:Top ,R 1 ")));
    ASSERT_TRUE(Load("x.xml"));
    const auto& vecTemplates = m_pManager->GetTemplateStore().GetTemplates();
    ASSERT_EQ(3U, vecTemplates.size());
    const auto& vecA = vecTemplates[0]->m_vecLayers[0].m_vecXSectsVertices;
    ASSERT_EQ(3U, vecA.size()); // (1, 2), (3, 4) and the centre-line vertex made for them
    // The vertices stand by offset, 0, 1, 3, so the added centre-line vertex comes first and the
    // point (3, 4) is at index 2.
    EXPECT_DOUBLE_EQ(3.0, vecA[2].m_dOffset);
    const auto& vecB = vecTemplates[1]->m_vecLayers[0].m_vecXSectsVertices;
    // Index 1, because the centre-line vertex added at 0 stands before 0.001.
    EXPECT_DOUBLE_EQ(0.001, vecB[1].m_dOffset);
    // The written height keeps the file's figure; the profile's 100 m are not taken off it.
    EXPECT_DOUBLE_EQ(-2.5, vecB[1].m_dWrittenHeight);
}

TEST_F(DesignFileTest, AnEmptyFirstVertexNameKeepsItsPlace)
{
    BuildBypass(m_oModel, *m_pManager);
    // A reference into the store, so that emptying the name below changes the design that Save
    // writes.
    CVE::XSecTemplateC& oRoad = *m_pManager->GetTemplateStore().FindTemplate(StringC(L"Road"));
    oRoad.m_vecLayers[0].m_vecXSectsVertices[0].m_strName.Empty();
    ASSERT_TRUE(Save("names.xml"));
    // The list starts with a comma for the empty name. Without it CL:Layer 1 would be read as the
    // name of the first vertex and each later name would slip by one.
    EXPECT_NE(std::string::npos, ReadDesign("names.xml").find(">,CL:Layer 1,R1:Layer 1<"));
    // Clearing first makes sure that what is checked below came out of the file. The template is
    // then looked up anew, and oRoad is not used past this point.
    m_pManager->ClearDesign();
    ASSERT_TRUE(Load("names.xml"));
    const auto& vecVertices = m_pManager->GetTemplateStore().FindTemplate(StringC(L"Road"))->m_vecLayers[0].m_vecXSectsVertices;
    ASSERT_EQ(3U, vecVertices.size());
    // Names that come from the file are kept as they are: the empty one is not filled in with a
    // generated name.
    EXPECT_TRUE(vecVertices[0].m_strName.IsEmpty());
    EXPECT_EQ(StringC(L"CL:Layer 1"), vecVertices[1].m_strName);
}

TEST_F(DesignFileTest, ACrossSectionOfAMissingTemplateIsDroppedAndTheRestRead)
{
    BuildBypass(m_oModel, *m_pManager);
    ASSERT_TRUE(Save("b.xml"));
    std::string strFile = ReadDesign("b.xml");
    const std::string strWide = "<CrossSect name=\"Wide\"";
    // The search text includes the element name, so the assignment is renamed while the template
    // Wide keeps its name. If the text were not found, replace would throw and the test would fail
    // instead of passing on an unchanged file.
    strFile.replace(strFile.find(strWide), strWide.size(), "<CrossSect name=\"Gone\"");
    WriteDesign("b.xml", strFile);
    m_pManager->ClearDesign();
    // A section that names no known template is no reason to refuse the design; it costs that one
    // assignment.
    ASSERT_TRUE(Load("b.xml"));
    EXPECT_EQ((std::vector<std::wstring>{L"Road", L"Road"}), AssignedNames(*m_pManager));
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}
// Lengths in the file's unit become metres in the templates of the editor's block and in the
// templates made of plain cross sections alike, wherever in the file its Units stand.
TEST_F(DesignFileTest, TheFileUnitReachesTheVerticesOfTemplatesAndCrossSections)
{
    // Millimetres throughout: -2000 and -50 must arrive as -2.0 and -0.05. The block has its own
    // points, so it needs no cross section to be checked.
    const std::string strTemplates =
        "<alidor:AlidorToolsetTemplates xmlns:alidor=\"urn:fieldsuite:alidortoolset:templates:1\" name=\"T\">"
        "<alidor:Template name=\"Kept\" alidorRefHeightUse=\"no\"><alidor:CrossSectSurf name=\"Top\">"
        "<alidor:PntList2D>-2000 -50 0 0 2000 -50</alidor:PntList2D></alidor:CrossSectSurf></alidor:Template>"
        "</alidor:AlidorToolsetTemplates>";
    // A level profile at 100 m; the cross section lies 1 m below it.
    const std::string strSections =
        "<Alignments><Alignment name=\"A\" staStart=\"0\"><CoordGeom><Line><Start>0 0</Start><End>0 1000000</End>"
        "</Line></CoordGeom><Profile><ProfAlign name=\"A\"><PVI>0 100000</PVI><PVI>1000000 100000</PVI></ProfAlign>"
        "</Profile><CrossSects name=\"Set\">" +
        Section("Cut", 0, "-3000 99000 3000 99000") + "</CrossSects></Alignment></Alignments>";
    // Kept apart so that each content can be tried with the units before and after it. If the
    // factor were applied while elements are read, the cases with the units last would keep
    // offsets such as -2000.
    const std::string strMillimetres = "<Units><Metric linearUnit=\"millimeter\"/></Units>";
    const struct
    {
        const char* pszWhat;
        std::string strChildren;
        const wchar_t* pszTemplate;
        double dOffset;
        double dHeight;
    } aCases[] = {
        {"template block, units first", strMillimetres + strTemplates, L"Kept", -2.0, -0.05},
        {"template block, units last", strTemplates + strMillimetres, L"Kept", -2.0, -0.05},
        {"cross sections, units first", strMillimetres + strSections, L"Cut", -3.0, -1.0},
        {"cross sections, units last", strSections + strMillimetres, L"Cut", -3.0, -1.0},
    };
    // For Cut the profile and the section must be in the same unit when one is taken from the
    // other: 99000 less 100000 is -1000 mm, which is -1.0 m.
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        // Without this a template of the same name left by the case before could satisfy the
        // lookup.
        m_pManager->ClearDesign();
        WriteDesign("mm.xml", LandXml(oCase.strChildren));
        ASSERT_TRUE(Load("mm.xml"));
        const CVE::XSecTemplateC* pTemplate = m_pManager->GetTemplateStore().FindTemplate(StringC(oCase.pszTemplate));
        // Fatal on purpose, since the pointer is dereferenced next.
        ASSERT_NE(nullptr, pTemplate);
        const CVE::XSecVertexC& oFirst = pTemplate->m_vecLayers[0].m_vecXSectsVertices[0];
        EXPECT_NEAR(oCase.dOffset, oFirst.m_dOffset, 1e-9);
        EXPECT_NEAR(oCase.dHeight, oFirst.m_dHeight, 1e-9);
    }
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

namespace
{
// The editor's template block before the alignment, its one surface without points.
std::string TemplateWithoutPoints()
{
    // The cross section has points of its own and is readable, so a refusal can come from the
    // template's surface alone.
    std::string strFile = WithSections(Section("Road", 0, "-1 100 1 100"));
    strFile.insert(strFile.find("<Alignments>"),
                   "<alidor:AlidorToolsetTemplates xmlns:alidor=\"urn:fieldsuite:alidortoolset:templates:1\" name=\"S\">"
                   "<alidor:Template name=\"Road\"><alidor:CrossSectSurf name=\"Top\"/></alidor:Template>"
                   "</alidor:AlidorToolsetTemplates>");
    return strFile;
}
} // namespace

// A surface of a cross section or of a template that brings no point list refuses the design.
TEST_F(DesignFileTest, ASurfaceWithoutPointsRefusesTheDesign)
{
    // Vertex names do not stand in for points: this surface has a name list and still counts as
    // having none.
    const std::string strNoPoints = "<CrossSectSurf name=\"Top\"><Feature code=\"CV Vertex Name\">CL:Top</Feature></CrossSectSurf>";
    const std::string aFiles[] = {
        WithSections("<CrossSect name=\"A\" sta=\"0\">" + strNoPoints + "</CrossSect>"),
        WithSections("<CrossSect name=\"A\" sta=\"0\"><CrossSectSurf name=\"Top\"/></CrossSect>"),
        TemplateWithoutPoints(),
    };
    for (const std::string& strFile : aFiles)
    {
        // The cases have no names, so the whole file text is the trace of a failure.
        SCOPED_TRACE(strFile);
        WriteDesign("x.xml", strFile);
        EXPECT_FALSE(Load("x.xml"));
        // Bad input is refused through the result of Load and must not trip an assertion.
        EXPECT_EQ(0UL, UTL::GetAssertionCount());
        // Each file meets an empty design, so the result does not depend on the files before it.
        m_pManager->ClearDesign();
    }
}
} // namespace AlidorTest
