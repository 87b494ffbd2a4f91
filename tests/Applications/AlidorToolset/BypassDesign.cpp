/*
 * Builds one complete road design in memory and compares two designs element by element.
 * BuildBypass fills the model with plan and profile, and the manager with names, a station
 * equation and templates; ExpectSameDesign can then hold such a design against another, for
 * example one read back from a file. The helpers return void because the ASSERT macros need it,
 * and a failed ASSERT leaves only the function it stands in, so building goes on after it.
 */
#include "BypassDesign.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include <gtest/gtest.h>
#include <memory>

namespace AlidorTest
{
namespace
{
void Append(GTK::GtkReference2DC& oReference, GMP::SegmentC& oElement)
{
    ASSERT_EQ(0, oReference.AppendSegment(&oElement));
}

// Every element after the first starts at the end point and end direction of the one before, so
// the joints have neither gap nor kink. Changing one element therefore moves all that follow. The
// lengths 100, 60, 80, 60 and 100 add up to 400, where the profile ends too.
void BuildPlan(GTK::GtkReference3DC& oCentre)
{
    GMP::LineC oFirst;
    ASSERT_EQ(0, oFirst.Create(GMP::Point3DC(1000.0, 5000.0), 0.0, 100.0));
    Append(oCentre, oFirst);
    GMP::ClothoidC oEntry;
    // The undefined radius stands for the straight side: this element goes from straight to radius
    // 300, and oExit goes from 300 back to straight.
    ASSERT_EQ(0, oEntry.Create(oFirst.GetEndPoint(), oFirst.GetEndDirection(), GMP::UNDEFINED_DOUBLE, 300.0, 60.0, true));
    Append(oCentre, oEntry);
    GMP::CircularArcC oArc;
    ASSERT_EQ(0, oArc.Create(oEntry.GetEndPoint(), oEntry.GetEndDirection(), 300.0, 80.0, true));
    Append(oCentre, oArc);
    GMP::Parabola3C oExit;
    ASSERT_EQ(0, oExit.Create(oArc.GetEndPoint(), oArc.GetEndDirection(), 300.0, GMP::UNDEFINED_DOUBLE, 60.0, true));
    Append(oCentre, oExit);
    GMP::LineC oLast;
    ASSERT_EQ(0, oLast.Create(oExit.GetEndPoint(), oExit.GetEndDirection(), 100.0));
    Append(oCentre, oLast);
}

void BuildProfile(GTK::GtkReference2DC& oVertical)
{
    // X is the distance from the start and y the height. The grades are +2 % (4 over 200), -2 %
    // (-2.4 over 120) and +1.75 % (1.4 over 80), which makes a crest at oB and a sag at oC.
    const GMP::Point3DC oA(0.0, 100.0), oB(200.0, 104.0), oC(320.0, 101.6), oD(400.0, 103.0);
    GMP::Parabola2C oCrest;
    ASSERT_EQ(0, oCrest.Create(oA, oB, oC, 80.0));
    GMP::CircularArcC oSag;
    // With radius 2000 and a grade change of 0.0375 the tangents are about 37.5 long, so the arc
    // runs from about 282.5 to 357.5 and ends before oD.
    ASSERT_EQ(0, oSag.Create(oB, oC, oD, 2000.0));
    // The curves are created first because the straights take their ends from them.
    GMP::LineC oFirst(oA, oCrest.GetStartPoint()), oMiddle(oCrest.GetEndPoint(), oSag.GetStartPoint()),
        oLast(oSag.GetEndPoint(), oD);
    for (GMP::SegmentC* pElement : std::initializer_list<GMP::SegmentC*>{&oFirst, &oCrest, &oMiddle, &oSag, &oLast})
    {
        Append(oVertical, *pElement);
    }
}

CVE::XSecTemplateC Template(const wchar_t* pszName, double dHalfWidth)
{
    CVE::XSecTemplateC oTemplate;
    oTemplate.m_strName = StringC(pszName);
    CVE::XSecLayerC oLayer;
    oLayer.m_strName = StringC(L"Layer 1");
    // Both edges fall 2 % from the centre: a half width of 5 puts them at -0.1, one of 7 at -0.14.
    oLayer.m_vecXSectsVertices = {CVE::XSecVertexC(-dHalfWidth, -0.02 * dHalfWidth), CVE::XSecVertexC(0.0, 0.0),
                                  CVE::XSecVertexC(dHalfWidth, -0.02 * dHalfWidth)};
    oLayer.RenameVertices();
    oTemplate.m_vecLayers.push_back(oLayer);
    oTemplate.m_dStation = 0.0;
    return oTemplate;
}
} // namespace

void BuildBypass(CVE::CVEditorModelC& oModel, CVE::XMLManagerC& oManager)
{
    oModel.m_pCenterLine = std::make_unique<GTK::GtkReference3DC>(5);
    // The reference, the plan and the profile all get the same start. With a length of 400 the
    // design covers 1000 to 1400, and the stations assigned below lie within that.
    oModel.m_pCenterLine->SetStartChainage(1000.0);
    oModel.m_dHzStartChainage = 1000.0;
    oModel.m_dVtStartChainage = 1000.0;
    BuildPlan(*oModel.m_pCenterLine);
    BuildProfile(*oModel.m_pCenterLine->GetVerticalAlignment());
    oManager.SetAlignmentsName(L"Bypass");
    oManager.SetProjectName(L"Ring road");
    oManager.SetAuthor(L"Surveyor");
    oManager.GetStationEquationList(true)->InsertEquation(1200.0, 1250.0);
    CVE::XSectTableC& oTable = oManager.GetTemplateStore();
    oTable.m_strName = StringC(L"Sections");
    oTable.AddTemplate(Template(L"Road", 5.0));
    oTable.AddTemplate(Template(L"Wide", 7.0));
    // FindTemplate looks in the table, so both templates have to be added before this. Road at two
    // stations running and then Wide gives a stretch with one template and a stretch where it
    // changes.
    oTable.AssignTemplate(1000.0, oTable.FindTemplate(StringC(L"Road")));
    oTable.AssignTemplate(1150.0, oTable.FindTemplate(StringC(L"Road")));
    oTable.AssignTemplate(1300.0, oTable.FindTemplate(StringC(L"Wide")));
}

// Needs a profile in oExpected, which is used without a test; a missing one in oActual is
// reported. The tolerance is absolute and serves lengths and coordinates alike.
void ExpectSameDesign(const GTK::GtkReference3DC& oExpected, const GTK::GtkReference3DC& oActual, double dTolerance)
{
    const auto ExpectSame = [dTolerance](const GTK::GtkReference2DC& oA, const GTK::GtkReference2DC& oB) {
        // Equal counts are asserted first so that the index is valid in both references. A failure
        // here leaves only the lambda, so a plan that differs does not keep the profile from being
        // compared.
        ASSERT_EQ(oA.GetSegmentCount(), oB.GetSegmentCount());
        for (std::uint32_t i = 0; i < oA.GetSegmentCount(); ++i)
        {
            SCOPED_TRACE("element " + std::to_string(i));
            const GMP::SegmentC* pA = oA.GetSegment(i);
            const GMP::SegmentC* pB = oB.GetSegment(i);
            EXPECT_EQ(pA->GetGeometryType(), pB->GetGeometryType());
            EXPECT_NEAR(pA->GetLength(), pB->GetLength(), dTolerance);
            for (const auto& oPair : {std::pair(pA->GetStartPoint(), pB->GetStartPoint()),
                                      std::pair(pA->GetEndPoint(), pB->GetEndPoint())})
            {
                EXPECT_NEAR(oPair.first.GetX(), oPair.second.GetX(), dTolerance);
                EXPECT_NEAR(oPair.first.GetY(), oPair.second.GetY(), dTolerance);
            }
        }
    };
    ExpectSame(oExpected, oActual);
    ASSERT_NE(nullptr, oActual.GetVerticalAlignment());
    ExpectSame(*oExpected.GetVerticalAlignment(), *oActual.GetVerticalAlignment());
}
} // namespace AlidorTest
