// The segment data of a line whose plan jumps between two paths: the jump is shown as an
// element of its own, forward and back, and the path stays that of the element left.
#include "CV_Crosssection.h"
#include "CV_Layer.h"
#include "CV_ViewDataModel.h"
#include "CV_ViewSegDataDialog.h"
#include "CV_ViewSegDataModel.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineInputC.h"
#include "KRT/LoaderC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
constexpr std::uint32_t CL_ID = 11;
constexpr std::uint32_t LINE_ID = 12;

GMP::RefCountPtrC<KRT::StringlineC> Straights(std::uint32_t ulId, double dNorth, bool bJump)
{
    GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName(ulId == CL_ID ? "CL" : "G");
    const double adStarts[] = {0.0, 40.0, bJump ? 82.0 : 80.0};
    const double adEnds[] = {40.0, 80.0, 140.0};
    for (size_t n = 0; n < 3; ++n)
    {
        GMP::LineC oStraight(GMP::Point3DC(1000.0 + adStarts[n], dNorth), GMP::Point3DC(1000.0 + adEnds[n], dNorth));
        EXPECT_TRUE(spLine->AddHorizontalElement(oStraight));
    }
    return spLine;
}

// A centreline and a line 3 m right of it that jumps 2 m ahead at 80 m; the view data
// hold the line's node in the section normal to the centreline at an easting.
class ViewSegDataModelTest : public ::testing::Test
{
protected:
    // The assertion count is the process's: start from none, whatever ran before.
    void SetUp() override { UTL::ClearAssertionReports(); }

    void ViewAt(double dEasting, GMP::RefCountPtrC<KRT::StringlineC> spLine = {})
    {
        m_spLayer = new CV::RoadLayerC;
        m_spCentreline = Straights(CL_ID, 2000.0, false);
        m_spLine = spLine ? spLine : Straights(LINE_ID, 1997.0, true);
        ASSERT_TRUE(m_spLayer->AddStringline(m_spCentreline));
        ASSERT_TRUE(m_spLayer->AddStringline(m_spLine));
        m_spLayer->SetCentrelineId(CL_ID);
        m_spLayer->SetCentreline(CV::ElementIdentityC(CL_ID, CV::ElementIdentityC::SD_RoadJob));
        m_oLayers.Clear();
        m_oLayers.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        m_spViewData = new CV::ViewDataModelC;
        m_spViewData->SetLayerCollection(&m_oLayers);
        SelectNodeOn(m_spLine, dEasting);
    }

    // The view data's one section holds a line's node normal to the centreline at an
    // easting, and the line is the one chosen.
    void SelectNodeOn(const GMP::RefCountPtrC<KRT::StringlineC>& spLine, double dEasting)
    {
        GMP::LineC oNormal;
        ASSERT_EQ(GMP::GMP_S_OK, oNormal.Create(GMP::Point3DC(dEasting, 2000.0), -0.5 * 3.141592653589793, 100.0));
        KRT::InfoCollectionT oInfos;
        KRT::IntersectCollectionT oCrossings;
        ASSERT_EQ(1, spLine->Intersect(oNormal, oInfos, oCrossings));
        GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
        ASSERT_TRUE(oCrossings.GetItem(0, spCrossing));
        GMP::RefCountPtrC<CV::CrossSectionC> spSection = new CV::CrossSectionC;
        ASSERT_TRUE(spSection->AddNode(new CV::CrossSectionNodeC(spLine.Get(), spCrossing.Get(), 0)));
        m_spViewData->GetCrossSectionCollection().Clear();
        m_spViewData->GetCrossSectionCollection().AddItem(spSection);
        m_spViewData->SetSelectedLineId(spLine->GetUniqueId());
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    GMP::RefCountPtrC<KRT::StringlineC> m_spCentreline;
    GMP::RefCountPtrC<KRT::StringlineC> m_spLine;
    KRT::LayerCollectionT m_oLayers;
    GMP::RefCountPtrC<CV::ViewDataModelC> m_spViewData;
};

TEST_F(ViewSegDataModelTest, AJumpBetweenPathsIsAGapElementForwardAndBack)
{
    ViewAt(1060.0);
    CV::ViewSegDataModelC oModel(m_spViewData.Get());
    const auto fnEasting = [&](bool bStart) {
        GMP::Point3DC oPoint;
        oModel.GetBoundaryPoint(oPoint, 0, bStart);
        return oPoint.GetX();
    };
    ASSERT_EQ(KRT::EXT_None, oModel.GetExtStatus(0));
    EXPECT_NEAR(1040.0, fnEasting(true), 1e-6);
    EXPECT_NEAR(1080.0, fnEasting(false), 1e-6);
    EXPECT_NEAR(40.0, oModel.GetBoundaryChainage(0, true).GetDbl(), 1e-6);

    const struct
    {
        bool bForward;
        int nStatus;
        double dStart;
        double dEnd;
    } aoSteps[] = {{true, KRT::EXT_InGap, 1080.0, 1082.0}, {true, KRT::EXT_None, 1082.0, 1140.0},
                   {false, KRT::EXT_InGap, 1080.0, 1082.0}, {false, KRT::EXT_None, 1040.0, 1080.0}};
    for (const auto& oStep : aoSteps)
    {
        ASSERT_TRUE(oStep.bForward ? oModel.NextElement(0) : oModel.PrevElement(0)) << oStep.dStart;
        EXPECT_EQ(oStep.nStatus, oModel.GetExtStatus(0)) << oStep.dStart;
        EXPECT_NEAR(oStep.dStart, fnEasting(true), 1e-6);
        EXPECT_NEAR(oStep.dEnd, fnEasting(false), 1e-6);
        const bool bGap = oStep.nStatus == KRT::EXT_InGap;
        EXPECT_EQ(bGap ? 1000 : KRT::SEG_Line, oModel.GetSegmentType(0, true)) << oStep.dStart;
        EXPECT_EQ(!bGap, oModel.GetBoundaryDirection(0, true).IsValid()) << oStep.dStart;
        EXPECT_FALSE(oModel.GetBoundaryRadius(0, false).IsValid());
        EXPECT_TRUE(oModel.GetBoundaryChainage(0, false).IsValid()) << oStep.dStart;
    }
    // Back on the first path the jump comes again; beyond the last element there is none.
    ASSERT_TRUE(oModel.NextElement(0));
    EXPECT_EQ(KRT::EXT_InGap, oModel.GetExtStatus(0));
    ASSERT_TRUE(oModel.NextElement(0));
    EXPECT_EQ(KRT::EXT_None, oModel.GetExtStatus(0));
    EXPECT_FALSE(oModel.NextElement(0));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Before the line's start its first element shows only its end; after the line's end its
// last element only its start.
TEST_F(ViewSegDataModelTest, BeyondEitherEndOfTheLineThatBoundaryIsHidden)
{
    const struct
    {
        double dEasting;
        int nStatus;
        bool bStartShown;
        double dShown;
    } aoCases[] = {{990.0, KRT::EXT_Before, false, 1040.0}, {1150.0, KRT::EXT_After, true, 1082.0}};
    for (const auto& oCase : aoCases)
    {
        ViewAt(oCase.dEasting);
        CV::ViewSegDataModelC oModel(m_spViewData.Get());
        EXPECT_EQ(oCase.nStatus, oModel.GetExtStatus(0)) << oCase.dEasting;
        for (const bool bStart : {true, false})
        {
            const bool bShown = bStart == oCase.bStartShown;
            GMP::Point3DC oPoint;
            oModel.GetBoundaryPoint(oPoint, 0, bStart);
            EXPECT_EQ(!bShown, oPoint.IsEmpty()) << oCase.dEasting << " start " << bStart;
            EXPECT_EQ(bShown, oModel.GetBoundaryChainage(0, bStart).IsValid()) << oCase.dEasting << " start " << bStart;
            if (bShown)
            {
                EXPECT_NEAR(oCase.dShown, oPoint.GetX(), 1e-6) << oCase.dEasting;
            }
        }
        // Off the elements nothing of an element is shown.
        EXPECT_FALSE(oModel.GetBoundaryDirection(0, oCase.bStartShown).IsValid());
        EXPECT_EQ(1000, oModel.GetSegmentType(0, oCase.bStartShown));
    }
}

// The page shows only the boundaries that exist and offers only the steps that lead
// somewhere: nothing without a line, no step back before its start, none on after its end.
TEST_F(ViewSegDataModelTest, ThePageHidesTheMissingBoundaryAndOffersTheStepsTheStatusAllows)
{
    const struct
    {
        const char* pszWhere;
        double dEasting;
        bool bIntoGap;
        int nStatus;
        bool bStartShown;
        bool bEndShown;
        bool bPrevious;
        bool bNext;
    } aoCases[] = {{"no line", 0.0, false, KRT::EXT_Invalid, false, false, false, false},
                   {"on an element", 1060.0, false, KRT::EXT_None, true, true, true, true},
                   {"before the start", 990.0, false, KRT::EXT_Before, false, true, false, true},
                   {"in the gap", 1060.0, true, KRT::EXT_InGap, true, true, true, true},
                   {"after the end", 1150.0, false, KRT::EXT_After, true, false, true, false}};
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszWhere);
        GMP::RefCountPtrC<CV::ViewSegDataModelC> spModel;
        if (oCase.nStatus == KRT::EXT_Invalid)
        {
            spModel = new CV::ViewSegDataModelC(nullptr);
        }
        else
        {
            ViewAt(oCase.dEasting);
            spModel = new CV::ViewSegDataModelC(m_spViewData.Get());
        }
        if (oCase.bIntoGap)
        {
            ASSERT_TRUE(spModel->NextElement(0));
        }
        ASSERT_EQ(oCase.nStatus, spModel->GetExtStatus(0));
        CV::ViewSegDataDialogC oPage(spModel.Get(), 0);
        oPage.OnDialogCreated();
        oPage.UpdateCtrls();
        const auto fnShown = [&oPage](long lLine) {
            const auto* poLine = dynamic_cast<const GUI::ComboLineCtrlC*>(oPage.GetCtrl(lLine));
            return poLine != nullptr && !poLine->GetInputCtrl()->IsEmpty();
        };
        for (const bool bStart : {true, false})
        {
            const bool bShown = bStart ? oCase.bStartShown : oCase.bEndShown;
            for (const long lLine : {CV::ViewSegDataDialogC::LINE_Chainage, CV::ViewSegDataDialogC::LINE_Easting,
                                     CV::ViewSegDataDialogC::LINE_Northing})
            {
                EXPECT_EQ(bShown, fnShown(lLine)) << "line " << lLine << (bStart ? " at the start" : " at the end");
            }
            oPage.OnF4Pressed();
        }
        EXPECT_EQ(oCase.nStatus != KRT::EXT_Invalid, fnShown(CV::ViewSegDataDialogC::LINE_Name));
        const struct
        {
            unsigned short unKey;
            bool bEnabled;
        } aoKeys[] = {{1, oCase.bPrevious}, {2, oCase.bNext}};
        for (const auto& oKey : aoKeys)
        {
            GUI::FKeyDef oDef;
            ASSERT_TRUE(oPage.GetFunctionKey(oKey.unKey, oDef)) << "F" << oKey.unKey + 1;
            EXPECT_EQ(oKey.bEnabled, oDef.bEnabled) << "F" << oKey.unKey + 1;
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A straight, a transition in, an arc, the transition out and a straight, 3 m right of the
// centreline at its start, turning to the right.
GMP::RefCountPtrC<KRT::StringlineC> Curve(GMP::TransitionCurveC::TransitionTypeE eTransition)
{
    GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
    spLine->SetUniqueId(LINE_ID);
    spLine->SetStringlineName("T");
    constexpr double RADIUS = 200.0;
    const double dUndefined = GMP::GetUndefinedDouble();
    GMP::Point3DC oFrom(1000.0, 1997.0);
    double dDirection = 0.0;
    const auto fnAdd = [&](const GMP::SegmentC& oElement) {
        EXPECT_TRUE(spLine->AddHorizontalElement(oElement));
        oFrom = oElement.GetToPoint();
        dDirection = oElement.GetEndDirection();
    };
    GMP::LineC oStraight(oFrom, GMP::Point3DC(1040.0, 1997.0));
    fnAdd(oStraight);
    GMP::TransitionCurveC oIn(eTransition);
    EXPECT_EQ(GMP::GMP_S_OK, oIn.Create(oFrom, dDirection, dUndefined, RADIUS, 30.0, true));
    fnAdd(oIn);
    GMP::CircularArcC oArc;
    EXPECT_EQ(GMP::GMP_S_OK, oArc.Create(oFrom, dDirection, RADIUS, 20.0, true));
    fnAdd(oArc);
    GMP::TransitionCurveC oOut(eTransition);
    EXPECT_EQ(GMP::GMP_S_OK, oOut.Create(oFrom, dDirection, RADIUS, dUndefined, 30.0, true));
    fnAdd(oOut);
    GMP::LineC oLast;
    EXPECT_EQ(GMP::GMP_S_OK, oLast.Create(oFrom, dDirection, 40.0));
    fnAdd(oLast);
    return spLine;
}

// Every kind of transition has no radius at its straight end, though its curvature just
// inside that end is not quite zero.
TEST_F(ViewSegDataModelTest, ATransitionOfEveryKindHasNoRadiusAtItsStraightEnd)
{
    const struct
    {
        GMP::TransitionCurveC::TransitionTypeE eTransition;
        int nEntry;
        int nExit;
    } aoCases[] = {{GMP::TransitionCurveC::TT_Clothoid, KRT::SEG_ClothoidEntry, KRT::SEG_ClothoidExit},
                   {GMP::TransitionCurveC::TT_CubicParabola, KRT::SEG_CubicParabolaEntry, KRT::SEG_CubicParabolaExit},
                   {GMP::TransitionCurveC::TT_Bloss, KRT::SEG_BlossEntry, KRT::SEG_BlossExit}};
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.nEntry);
        ViewAt(1020.0, Curve(oCase.eTransition));
        CV::ViewSegDataModelC oModel(m_spViewData.Get());
        ASSERT_EQ(KRT::EXT_None, oModel.GetExtStatus(0));
        const struct
        {
            int nKind;
            bool bStartRadius;
            bool bEndRadius;
        } aoElements[] = {{oCase.nEntry, false, true}, {KRT::SEG_Arc, true, true}, {oCase.nExit, true, false}};
        for (const auto& oElement : aoElements)
        {
            ASSERT_TRUE(oModel.NextElement(0)) << oElement.nKind;
            ASSERT_EQ(oElement.nKind, oModel.GetSegmentType(0, true));
            EXPECT_EQ(oElement.bStartRadius, oModel.GetBoundaryRadius(0, true).IsValid()) << oElement.nKind;
            EXPECT_EQ(oElement.bEndRadius, oModel.GetBoundaryRadius(0, false).IsValid()) << oElement.nKind;
            if (oElement.nKind == KRT::SEG_Arc)
            {
                EXPECT_NEAR(200.0, oModel.GetBoundaryRadius(0, false).GetDbl(), 1e-3);
            }
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

// The centreline itself chosen, a line without profile: its plan boundaries carry their own
// running chainage, and with no profile element the profile page has nothing to show and
// nothing to evaluate.
TEST_F(ViewSegDataModelTest, TheCentrelineWithoutProfileShowsItsPlanAndNoProfile)
{
    ViewAt(1060.0);
    SelectNodeOn(m_spCentreline, 1060.0);
    CV::ViewSegDataModelC oModel(m_spViewData.Get());
    ASSERT_EQ(KRT::EXT_None, oModel.GetExtStatus(0));
    const double adChainages[][2] = {{40.0, 80.0}, {80.0, 140.0}};
    EXPECT_NEAR(adChainages[0][0], oModel.GetBoundaryChainage(0, true).GetDbl(), 1e-9);
    EXPECT_NEAR(adChainages[0][1], oModel.GetBoundaryChainage(0, false).GetDbl(), 1e-9);
    ASSERT_TRUE(oModel.NextElement(0));
    EXPECT_NEAR(adChainages[1][0], oModel.GetBoundaryChainage(0, true).GetDbl(), 1e-9);
    EXPECT_NEAR(adChainages[1][1], oModel.GetBoundaryChainage(0, false).GetDbl(), 1e-9);
    for (const bool bStart : {true, false})
    {
        GMP::Point3DC oPoint;
        oModel.GetBoundaryPoint(oPoint, 1, bStart);
        EXPECT_TRUE(oPoint.IsEmpty());
        EXPECT_FALSE(oModel.GetBoundaryChainage(1, bStart).IsValid());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
