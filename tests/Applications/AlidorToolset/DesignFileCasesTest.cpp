// Files as other programs write them, and malformed ones: read whole or refused with the
// message that names what is wrong, leaving model and manager as they were.
#include "AlidorTestSupport.h"
#include "GMP/CircularArcC.h"
#include "GMP/TransitionCurveC.h"
#include <cmath>
#include <functional>

namespace AlidorTest
{
namespace
{
// The length attribute is 0 in each of these files, although the tests expect real lengths such as
// 100. The length must therefore come from the elements and not from this attribute.
std::string Alignment(const std::string& strBody, const std::string& strStart = "0")
{
    return "<Alignments><Alignment name=\"A\" length=\"0\" staStart=\"" + strStart + "\">" + strBody +
           "</Alignment></Alignments>";
}

// Points are written with Y first and X second, as SpiralElement does too. The default end "100 0"
// is thus 100 along Y, and "0 1000" is 1000 along X.
std::string Straight(const std::string& strEnd = "100 0")
{
    return "<CoordGeom><Line><Start>0 0</Start><End>" + strEnd + "</End></Line></CoordGeom>";
}

using CheckT = std::function<void(const CVE::CVEditorModelC&, CVE::XMLManagerC&)>;

// One file that must load, with a check that is run on the model and the manager after the load.
struct ReadCaseS
{
    const char* pszName;
    std::string strFile;
    CheckT fnCheck;
};

// The ASSERT leaves this helper alone and not the test that called it, so callers go on after a
// missing centre line. The tolerance of 1e-9 leaves room for unit cases whose input is rounded:
// 328.0839895 feet miss 100 m by about 4e-10.
void ExpectLength(const CVE::CVEditorModelC& oModel, double dLength)
{
    ASSERT_TRUE(oModel.m_pCenterLine);
    EXPECT_NEAR(dLength, oModel.m_pCenterLine->GetLength(), 1e-9);
}

// The cast to a reference throws std::bad_cast when the segment is of another kind, so a wrong
// type fails the test without a null check.
const GMP::TransitionCurveC& Spiral(const CVE::CVEditorModelC& oModel, std::uint32_t nIndex)
{
    return dynamic_cast<const GMP::TransitionCurveC&>(*oModel.m_pCenterLine->GetSegment(nIndex));
}

// strKind is the element name, Metric or Imperial, and strUnit the value of its linearUnit
// attribute.
std::string Units(const std::string& strKind, const std::string& strUnit)
{
    return "<Units><" + strKind + " linearUnit=\"" + strUnit + "\"/></Units>";
}

// A clothoid of 50 m from a straight of 100 m, turning right into radius 200.
const std::string SPIRAL_FILE_START = "<CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line>";

// The end point is calculated with the same start, radius and length as the file states, because
// Start, End and the attributes have to agree. It is written Y first and with the six decimals of
// std::to_string. It stays the end of a clothoid whatever spiType is passed in, and the cubic and
// bloss cases are expected to load with it all the same.
std::string SpiralElement(const std::string& strAttributes)
{
    GMP::ClothoidC oClothoid;
    oClothoid.Create(GMP::Point3DC(100.0, 0.0), 0.0, GMP::UNDEFINED_DOUBLE, 200.0, 50.0, true);
    const GMP::Point3DC oEnd = oClothoid.GetEndPoint();
    return "<Spiral length=\"50\" " + strAttributes + "><Start>0 100</Start><End>" + std::to_string(oEnd.GetY()) +
           " " + std::to_string(oEnd.GetX()) + "</End></Spiral>";
}

// Only the attributes vary between the spiral cases, so a refusal can be put down to them. The
// straight before the spiral is segment 0 and the spiral segment 1.
std::string WithSpiral(const std::string& strAttributes)
{
    return LandXml(Alignment(SPIRAL_FILE_START + SpiralElement(strAttributes) + "</CoordGeom>"));
}

// The alignment is 1000 m long, so that the points of the profiles up to station 1000 lie on it.
std::string Profile(const std::string& strPoints)
{
    return LandXml(Alignment(Straight("0 1000") + "<Profile><ProfAlign name=\"A\">" + strPoints + "</ProfAlign></Profile>"));
}
} // namespace

TEST_F(DesignFileTest, FilesAsOtherProgramsWriteThemAreReadWhole)
{
    // The unit cases pick lengths that come out as round metres: 1000 inches are 25.4 m and
    // 328.083333333 US survey feet are 100 m. The mile is the survey mile of 1609.347219 m and not
    // the international one of 1609.344 m, a difference the tolerance would not hide. The order of
    // the cases matters for the one in metres, which has to come after files in other units.
    const std::vector<ReadCaseS> vecCases = {
        {"feet", LandXml(Units("Imperial", "foot") + Alignment(Straight("328.0839895 0"))),
         [](auto& m, auto&) { ExpectLength(m, 100.0); }},
        {"international feet", LandXml(Units("Imperial", "IntnlFoot") + Alignment(Straight("328.0839895 0"))),
         [](auto& m, auto&) { ExpectLength(m, 100.0); }},
        {"US survey feet", LandXml(Units("Imperial", "USSurveyFoot") + Alignment(Straight("328.083333333 0"))),
         [](auto& m, auto&) { ExpectLength(m, 100.0); }},
        {"inches", LandXml(Units("Imperial", "inch") + Alignment(Straight("1000 0"))),
         [](auto& m, auto&) { ExpectLength(m, 25.4); }},
        {"miles", LandXml(Units("Imperial", "mile") + Alignment(Straight("1 0"))),
         [](auto& m, auto&) { ExpectLength(m, 1609.347219); }},
        {"millimetres", LandXml(Units("Metric", "millimeter") + Alignment(Straight("12345 0"))),
         [](auto& m, auto&) { ExpectLength(m, 12.345); }},
        {"kilometres, staStart scaled", LandXml(Units("Metric", "kilometer") + Alignment(Straight("0.25 0"), "1.5")),
         [](auto& m, auto&) {
             ExpectLength(m, 250.0);
             // The start station is a length as well: 1.5 km become 1500 m.
             EXPECT_DOUBLE_EQ(1500.0, m.m_dHzStartChainage);
         }},
        {"units after the alignments", LandXml(Alignment(Straight("328.0839895 0")) + Units("Imperial", "foot")),
         [](auto& m, auto&) { ExpectLength(m, 100.0); }},
        {"metres after feet: the factor is 1 at every load", LandXml(Alignment(Straight("100 0"))),
         [](auto& m, auto& o) {
             // This file has no Units element and is read by the same manager as the feet before
             // it. A factor left over from them would give 30.48 m.
             ExpectLength(m, 100.0);
             EXPECT_DOUBLE_EQ(1.0, o.GetLinearFactor());
         }},
        {"namespace 1.0, CRLF, exponents",
         "<?xml version=\"1.0\"?>\r\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.0\">\r\n" +
             Alignment("<CoordGeom>\r\n<Line><Start>0 0</Start><End>1.0e2 +0E0</End></Line>\r\n</CoordGeom>") +
             "\r\n</LandXML>\r\n",
         [](auto& m, auto&) { ExpectLength(m, 100.0); }},
        {"namespace 1.1 with a byte-order mark and UTF-8 names",
         "\xEF\xBB\xBF" + LandXml("<Project name=\"Stra\xC3\x9F" "e\"/>" + Alignment(Straight()), "1.1"),
         [](auto& m, auto& o) {
             ExpectLength(m, 100.0);
             // In the file text the literal is split before the last e, because a hex escape takes
             // in every hex digit that follows and would swallow that letter.
             EXPECT_EQ(StringC(L"Stra\u00DFe"), o.GetProjectName());
         }},
        {"two alignments: the first", LandXml("<Alignments><Alignment name=\"One\" staStart=\"0\">" + Straight() +
                                              "</Alignment><Alignment name=\"Two\" staStart=\"0\">" +
                                              Straight("500 0") + "</Alignment></Alignments>"),
         [](auto& m, auto& o) {
             // The second alignment is 500 m long, so reading it or joining both would show in the
             // length.
             ExpectLength(m, 100.0);
             EXPECT_EQ(StringC(L"One"), o.GetAlignmentsName());
         }},
        {"elements follow each other from the alignment's staStart, under 1 mm dropped, Chain passed over",
         LandXml(Alignment("<CoordGeom><Line staStart=\"7\"><Start>0 0</Start><End>50 0</End></Line>"
                           "<Chain>1 2</Chain><Line staStart=\"99\"><Start>50 0</Start><End>50.0005 0</End></Line>"
                           "<Line><Start>50.0005 0</Start><End>100 0</End></Line></CoordGeom>",
                           "1000")),
         [](auto& m, auto&) {
             // Of the three lines the middle one is 0.5 mm long and is dropped. The staStart
             // values 7 and 99 on the lines have no effect on the start station, which remains the
             // alignment's 1000.
             ASSERT_EQ(2U, m.m_pCenterLine->GetSegmentCount());
             EXPECT_DOUBLE_EQ(1000.0, m.m_dHzStartChainage);
         }},
        {"a curve without rot turns counter-clockwise",
         LandXml(Alignment("<CoordGeom><Curve><Start>0 0</Start><Center>0 100</Center><End>100 100</End></Curve>"
                           "</CoordGeom>")),
         [](auto& m, auto&) {
             ASSERT_EQ(1U, m.m_pCenterLine->GetSegmentCount());
             // Between these points the clockwise way is a quarter turn and the other way three
             // quarters, so the direction assumed for a missing rot decides which arc is built.
             EXPECT_FALSE(dynamic_cast<const GMP::CircularArcC&>(*m.m_pCenterLine->GetSegment(0)).IsClockwise());
         }},
        {"clothoid from INF", WithSpiral("spiType=\"clothoid\" rot=\"cw\" radiusStart=\"INF\" radiusEnd=\"200\""),
         [](auto& m, auto&) {
             EXPECT_EQ(GMP::GeometryBaseC::GT_ClothoidSegment, Spiral(m, 1).GetGeometryType());
             // An infinite radius is held as the undefined value, not as a very large number or
             // zero.
             EXPECT_TRUE(GMP::IsUndefined(Spiral(m, 1).GetStartRadius()));
             EXPECT_DOUBLE_EQ(200.0, Spiral(m, 1).GetEndRadius());
         }},
        {"radius 0 is infinite, a negative radius its size",
         WithSpiral("spiType=\"clothoid\" rot=\"cw\" radiusStart=\"0\" radiusEnd=\"-200\""),
         [](auto& m, auto&) {
             EXPECT_TRUE(GMP::IsUndefined(Spiral(m, 1).GetStartRadius()));
             EXPECT_DOUBLE_EQ(200.0, Spiral(m, 1).GetEndRadius());
         }},
        {"cubic parabola", WithSpiral("spiType=\"cubicParabola\" rot=\"cw\" radiusStart=\"INF\" radiusEnd=\"200\""),
         [](auto& m, auto&) { EXPECT_EQ(GMP::GeometryBaseC::GT_Parabola3Segment, Spiral(m, 1).GetGeometryType()); }},
        {"cubic, as older editor files say", WithSpiral("spiType=\"cubic\" rot=\"cw\" radiusStart=\"INF\" radiusEnd=\"200\""),
         [](auto& m, auto&) { EXPECT_EQ(GMP::GeometryBaseC::GT_Parabola3Segment, Spiral(m, 1).GetGeometryType()); }},
        {"bloss", WithSpiral("spiType=\"bloss\" rot=\"cw\" radiusStart=\"INF\" radiusEnd=\"200\""),
         [](auto& m, auto&) { EXPECT_EQ(GMP::GeometryBaseC::GT_BlossSegment, Spiral(m, 1).GetGeometryType()); }},
        {"profile PVI, ParaCurve, CircCurve, UnsymParaCurve",
         Profile("<PVI>0 100</PVI><ParaCurve length=\"100\">200 110</ParaCurve><PVI>400 100</PVI>"
                 "<CircCurve radius=\"-3000\">550 106</CircCurve><UnsymParaCurve lengthIn=\"100\" lengthOut=\"60\">"
                 "750 100</UnsymParaCurve><PVI>1000 110</PVI>"),
         [](auto& m, auto&) {
             // The curves are centred on their points of intersection. The first parabola runs
             // from 150 to 250, and the unsymmetrical one becomes two that meet at 750, from 650
             // and to 810. With the arc and the straights between them, and the split at the PVI
             // at 400, that makes nine segments.
             const GTK::GtkReference2DC& oVertical = *m.m_pCenterLine->GetVerticalAlignment();
             std::vector<int> vecTypes;
             for (std::uint32_t i = 0; i < oVertical.GetSegmentCount(); ++i)
                 vecTypes.push_back(oVertical.GetSegment(i)->GetGeometryType());
             // The straight to the arc starts at the PVI before it: two straights meet there.
             EXPECT_EQ((std::vector<int>{8, 11, 8, 8, 9, 8, 11, 11, 8}), vecTypes);
             // The last segment must end exactly on the last PVI, which shows that the chain of
             // curves and straights has no gap in the sum.
             EXPECT_NEAR(1000.0, oVertical.GetEndPoint().GetX(), 1e-9);
             EXPECT_NEAR(110.0, oVertical.GetEndPoint().GetY(), 1e-9);
         }},
        {"station equations out of order", LandXml(Alignment(Straight("1000 0") +
                                                             "<StaEquation staAhead=\"320\" staInternal=\"300\"/>"
                                                             "<StaEquation staAhead=\"150\" staInternal=\"100\"/>")),
         [](auto&, auto& o) {
             // The entries are sorted by internal station. The first leaves 100 as it is. The
             // second lies 200 further on, at internal 300, and since the first equation goes on
             // from 150, its station back is 150 + 200 = 350.
             const auto& vecEntries = o.GetStationEquationList(false)->GetEntries();
             ASSERT_EQ(2U, vecEntries.size());
             EXPECT_DOUBLE_EQ(100.0, vecEntries[0].m_dStaBack);
             EXPECT_DOUBLE_EQ(350.0, vecEntries[1].m_dStaBack);
         }},
        {"the template block without namespace",
         LandXml("<AlidorToolsetTemplates name=\"T\"><Template name=\"Road\" alidorRefHeightUse=\"no\">"
                 "<CrossSectSurf name=\"Top\"><PntList2D>-3 -0.06 0 0 3 -0.06</PntList2D>"
                 "<Feature code=\"CV Vertex Name\">L1:Top,CL:Top,R1:Top</Feature></CrossSectSurf></Template>"
                 "</AlidorToolsetTemplates>" +
                 Alignment(Straight() + "<CrossSects name=\"T\"><CrossSect name=\"Road\" sta=\"10\"/></CrossSects>")),
         [](auto&, auto& o) {
             // The CrossSect in this file has no surface of its own. It refers by name to the
             // template Road and so yields an assignment, not a second template.
             ASSERT_EQ(1U, o.GetTemplateStore().GetTemplates().size());
             ASSERT_EQ(1U, o.GetTemplateStore().GetAssignments().size());
             EXPECT_EQ(3U, o.GetTemplateStore().GetTemplates()[0]->m_vecLayers[0].m_vecXSectsVertices.size());
         }},
    };
    for (const ReadCaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszName);
        WriteDesign("case.xml", oCase.strFile);
        // The manager is shared by all the cases, so the design of the case before is cleared
        // first.
        m_pManager->ClearDesign();
        ASSERT_TRUE(Load("case.xml"));
        oCase.fnCheck(m_oModel, *m_pManager);
        // The messages are not reset in this loop, so one message from an early case makes the
        // later cases fail too; the first trace is the one to look at.
        EXPECT_TRUE(m_vecMessages.empty());
    }
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

TEST_F(DesignFileTest, AFileInUtf16IsReadAsDeclared)
{
    // The declaration is cut off by its length, which relies on LandXml starting with exactly this
    // text. A change to it there has to be repeated here.
    const std::string strUtf8 = LandXml(Alignment(Straight())).substr(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>").size());
    // The byte-order mark for little-endian UTF-16; the loop below has to write the low byte first
    // to match it.
    std::string strBytes = "\xFF\xFE";
    for (char c : "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + strUtf8)
    {
        // A zero as the high byte is right for ASCII characters alone, so this file must not
        // contain any others.
        strBytes += c;
        strBytes += '\0';
    }
    strBytes.resize(strBytes.size() - 2);
    WriteDesign("wide.xml", strBytes);
    ASSERT_TRUE(Load("wide.xml"));
    ExpectLength(m_oModel, 100.0);
}

TEST_F(DesignFileTest, AMalformedFileIsRefusedWithItsMessageAndChangesNothing)
{
    // Each file goes with the one message it must raise. Some faults are easy to overlook: rot is
    // case-sensitive, so CW is refused; the arc ending at 300 is 200 from its centre while its
    // start is 100 from it; the length 1O0 contains a letter O; the PVI at 300 follows the one at
    // 400; two station equations share the internal station 50; a point list has three numbers;
    // and the last two files put known elements inside the wrong parent.
    const std::vector<std::pair<std::string, long>> vecCases = {
        {"not XML at all", 6180},
        {LandXml(Alignment(Straight())).substr(0, 200), 6180},
        {"<?xml version=\"1.0\"?><Road><Alignments/></Road>", 6180},
        {LandXml(Alignment("<CoordGeom><IrregularLine><PntList2D>0 0 1 1</PntList2D></IrregularLine></CoordGeom>")), 6182},
        {LandXml(Alignment(Straight("0 0"))), 6171},
        {LandXml(Alignment(Straight("abc 0"))), 6171},
        {LandXml(Alignment("<CoordGeom><Line staStart=\"x\"><Start>0 0</Start><End>1 0</End></Line></CoordGeom>")), 6171},
        {LandXml(Alignment("<CoordGeom><Curve rot=\"CW\"><Start>0 0</Start><Center>0 100</Center><End>100 100</End>"
                           "</Curve></CoordGeom>")),
         6172},
        {LandXml(Alignment("<CoordGeom><Curve rot=\"cw\"><Start>0 0</Start><Center>0 100</Center><End>0 300</End>"
                           "</Curve></CoordGeom>")),
         6173},
        {WithSpiral("spiType=\"clothoid\" rot=\"right\" radiusStart=\"INF\" radiusEnd=\"200\""), 6174},
        {WithSpiral("spiType=\"sinusoid\" rot=\"cw\" radiusStart=\"INF\" radiusEnd=\"200\""), 6175},
        {WithSpiral("spiType=\"clothoid\" radiusStart=\"INF\" radiusEnd=\"200\""), 6176},
        {WithSpiral("spiType=\"clothoid\" rot=\"cw\" radiusStart=\"INF\" radiusEnd=\"two hundred\""), 6176},
        {Profile("<PVI>0 100</PVI><ParaCurve length=\"1O0\">200 110</ParaCurve><PVI>400 100</PVI>"), 6178},
        {Profile("<PVI>0 100</PVI><UnsymParaCurve lengthIn=\"100\">200 110</UnsymParaCurve><PVI>400 100</PVI>"), 6187},
        {Profile("<PVI>0 100</PVI><PVI>200</PVI>"), 6180},
        {Profile("<PVI>0 100</PVI><PVI>400 110</PVI><PVI>300 100</PVI>"), 6180},
        // A radius signed for a crest where the grades make a sag.
        {Profile("<PVI>0 104</PVI><CircCurve radius=\"-3000\">200 100</CircCurve><PVI>400 104</PVI>"), 6173},
        {LandXml(Alignment(Straight() + "<StaEquation staAhead=\"150\" staInternal=\"50\"/>"
                                        "<StaEquation staAhead=\"250\" staInternal=\"50\"/>")),
         6180},
        {LandXml(Alignment(Straight() + "<CrossSects><CrossSect name=\"A\" sta=\"0\"><CrossSectSurf name=\"S\">"
                                        "<PntList2D>1 2 3</PntList2D></CrossSectSurf></CrossSect></CrossSects>")),
         6180},
        {LandXml(Alignment(Straight() + "<CrossSects><CrossSect name=\"A\" sta=\"0\"><CrossSectSurf name=\"S\">"
                                        "<PntList2D>abc 1 2</PntList2D></CrossSectSurf></CrossSect></CrossSects>")),
         6180},
        {LandXml("<Alignments><Alignment name=\"A\" staStart=\"0\"><Alignment name=\"A\" staStart=\"0\">" + Straight() +
                 "</Alignment></Alignment></Alignments>"),
         6180},
        {LandXml(Alignment("<CoordGeom><Line><Start>0 0</Start><End>100 0</End><CrossSects><CrossSect name=\"A\" "
                           "sta=\"0\"><CrossSectSurf name=\"S\"><PntList2D>-1 0 1 0</PntList2D></CrossSectSurf>"
                           "</CrossSect></CrossSects></Line></CoordGeom>")),
         6180},
    };
    // A good design is loaded first, so that each refusal has something it could damage. Its
    // length of 42 m and the project name Before occur in none of the bad files.
    WriteDesign("good.xml", LandXml("<Project name=\"Before\"/>" + Alignment(Straight("0 42"))));
    ASSERT_TRUE(Load("good.xml"));
    // Kept as a bare address for comparison: the centre line must remain the same object, not an
    // equal one built again. It stays valid only as long as no load succeeds.
    const GTK::GtkReference3DC* pBefore = m_oModel.m_pCenterLine.get();
    for (const auto& [strFile, lMessage] : vecCases)
    {
        SCOPED_TRACE(strFile);
        // Cleared for each case, because the comparison below asks for exactly one message and a
        // second one for the same fault would be an error too.
        m_vecMessages.clear();
        m_vecKinds.clear();
        WriteDesign("bad.xml", strFile);
        EXPECT_FALSE(Load("bad.xml"));
        EXPECT_EQ(std::vector<long>{lMessage}, m_vecMessages);
        // Each is an error, not a note.
        EXPECT_EQ(std::vector<long>{0}, m_vecKinds);
        EXPECT_EQ(pBefore, m_oModel.m_pCenterLine.get());
        // The address alone would not show a centre line that was changed in place, so its length
        // is compared as well.
        ExpectLength(m_oModel, 42.0);
        EXPECT_EQ(StringC(L"Before"), m_pManager->GetProjectName());
        EXPECT_EQ(StringC(L"A"), m_pManager->GetAlignmentsName());
        // A factor taken from a refused file must not stay behind in the manager.
        EXPECT_DOUBLE_EQ(1.0, m_pManager->GetLinearFactor());
        // A refused load leaves no additional file in the folder.
        EXPECT_EQ((std::vector<std::string>{"bad.xml", "good.xml"}), FolderFiles());
    }
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}
// A file that names neither its alignment nor its project reads, and its design is saved
// under a name of the editor's.
TEST_F(DesignFileTest, ADesignOfNoNameIsSavedAsNoName)
{
    // Neither a Project element nor a name on the alignment, though both are optional for reading.
    WriteDesign("plain.xml", LandXml("<Alignments><Alignment staStart=\"0\">" + Straight() + "</Alignment></Alignments>"));
    ASSERT_TRUE(Load("plain.xml"));
    ASSERT_TRUE(Save("saved.xml"));
    // The replacement name appears in the saved file; loading does not need it.
    EXPECT_NE(std::string::npos, ReadDesign("saved.xml").find("name=\"No Name\""));
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}
} // namespace AlidorTest
