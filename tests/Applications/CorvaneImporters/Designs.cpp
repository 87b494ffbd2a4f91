/*
 * Supplies road designs to the importer tests in two forms: Design returns LandXML text, and
 * MakeCentreline builds a model straight from GMP segments. They are related but not equal, since
 * the model adds an arc, an irregular line and a second path to the line and spiral of the text.
 * Neither function keeps anything between calls, so a test may change what it gets.
 */
#include "Designs.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/MultipointCurveC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"

namespace TestSupport
{
using GMP::Point3DC;

// A design as other programs write it: CRLF line ends, the extension in its own namespace.
std::string Design(const std::string& strUnits, const std::string& strExtra)
{
    // Points are written north before east: "2000 1000" is the place MakeCentreline builds as
    // Point3DC(1000, 2000). The line of 100 and the spiral of 40 make the length 140, and from
    // staStart 1000 they end at 1140, the last PVI, so these numbers change together. The name is
    // split before "e" because the hex escape would take that letter as another digit. The list in
    // inclStringlines has blanks, an empty entry and a trailing comma.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" date=\"2024-03-01\" "
           "time=\"10:00:00\">\r\n"
           "<Units>" + strUnits + "</Units>\r\n"
           "<Project name=\"Ringstra\xC3\x9F" "e\" desc=\"Bypass\"/>\r\n"
           "<Alignments name=\"A\">\r\n"
           " <Alignment name=\"CL\" length=\"140\" staStart=\"1000\">\r\n"
           "  <CoordGeom>\r\n"
           "   <Line><Start>2000 1000</Start><End>2000 1100</End></Line>\r\n"
           "   <Spiral length=\"40\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\" spiType=\"clothoid\">"
           "<Start>2000 1100</Start><PI>2000.0 1120.0</PI><End>2001.332381 1139.960019</End></Spiral>\r\n"
           "  </CoordGeom>\r\n"
           "  <Profile><ProfAlign name=\"CL\"><PVI>1000 10</PVI><PVI>1140 12</PVI></ProfAlign></Profile>\r\n"
           " </Alignment>\r\n"
           " <Alignment name=\"EP\" length=\"30\" staStart=\"0\">\r\n"
           "  <CoordGeom><IrregularLine><Start>2010 1000</Start><End>2010 1030</End>"
           "<PntList2D>2010 1000 2011 1015 2010 1030</PntList2D></IrregularLine></CoordGeom>\r\n"
           " </Alignment>\r\n"
           " <Alignment name=\"OLD\" length=\"100\" staStart=\"0\">\r\n"
           "  <CoordGeom><Line><Start>1990 1000</Start><End>1990 1100</End></Line></CoordGeom>\r\n"
           " </Alignment>\r\n" + strExtra +
           "</Alignments>\r\n"
           "<PentrixLandXML xmlns=\"http://pentrix.example/schema/PentrixLandXML-1.0\"><Alignments>"
           "<CVStringLineLayers><CVStringLineLayer name=\"Top\" centreLine=\"CL\" "
           "inclStringlines=\" CL, EP,,OLD,\" sorted=\"TRUE\"/></CVStringLineLayers></Alignments></PentrixLandXML>\r\n"
           "</LandXML>\r\n";
}

// A design of two paths (a gap between them) and a profile with a gap.
CNV::AlignmentRef MakeCentreline()
{
    CNV::AlignmentRef spLine(new CNV::AlignmentElmC(StringC(L"CL")));
    spLine->AddSegment(GMP::LineC(Point3DC(1000, 2000), Point3DC(1100, 2000)));
    GMP::CircularArcC oArc;
    oArc.Create(Point3DC(1100, 2000), 0.0, 200.0, 50.0, false);
    spLine->AddSegment(oArc);
    GMP::ClothoidC oSpiral;
    // Takes over the arc's end point, direction and radius of 200, so the first path stays joined.
    oSpiral.Create(oArc.GetToPoint(), oArc.GetToDir(), 200.0, GMP::UNDEFINED_DOUBLE, 40.0, false);
    spLine->AddSegment(oSpiral);
    GMP::MultipointCurveC oIrregular;
    // The 50 + 40 of curve after x = 1100 cannot reach x = 1300, so this start point opens the
    // second path.
    oIrregular.SetFromPoint(Point3DC(1300, 2100));
    oIrregular.AddPoints({Point3DC(1310, 2105), Point3DC(1320, 2103)});
    oIrregular.SetToPoint(Point3DC(1330, 2110));
    spLine->AddSegment(oIrregular);
    // The two paths get one station each, with the chainages 100 and 500 at which the two
    // stretches of the profile begin.
    spLine->AddStation({0, 100.0, 0.0});
    spLine->AddStation({1, 500.0, 0.0});
    GMP::Polyline2DC& oProfile = spLine->GetVerticalAlignment();
    oProfile.AddSegment(GMP::LineC(Point3DC(100, 10), Point3DC(150, 11)));
    GMP::Parabola2C oParabola;
    // The line before climbs 1 over 50, a grade of 0.02, and 11 + 0.02 * 20 = 11.4 puts the PVI on
    // its extension.
    oParabola.SetFromPVI(Point3DC(170, 11.4), 0.02, -0.01, 40.0);
    oProfile.AddSegment(GMP::LineC(Point3DC(150, 11), oParabola.GetFromPoint()));
    oProfile.AddSegment(oParabola);
    oProfile.AddSegment(GMP::LineC(oParabola.GetToPoint(), Point3DC(260, -999.0)));
    // The stretch held at -999.0 up to 500 is the gap; real heights resume at 12 on the same
    // chainage.
    oProfile.AddSegment(GMP::LineC(Point3DC(260, -999.0), Point3DC(500, -999.0)));
    oProfile.AddSegment(GMP::LineC(Point3DC(500, 12), Point3DC(540, 13)));
    return spLine;
}

} // namespace TestSupport
