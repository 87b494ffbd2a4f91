// Measuring to the line: a 100 m straight of a job (east from 1000/2000, start chainage 500)
// and the reduction of measured positions against it, forward and reversed, shifted, in a
// segment task, with the delta height against a defined height, and the slope values; the
// map page and its distance line showing them.
#include "REF_ConfigModel.h"
#include "REF_DbApplSettingsAccessor.h"
#include "REF_DbSurveyResultAccessor.h"
#include "REF_LineComputations.h"
#include "REF_RefLineModel.h"
#include "REF_ReflineLoader.h"
#include "REF_SurveyController.h"
#include "REF_SurveyDialog.h"
#include "REF_SurveyModel.h"
#include "ArcLineDesign.h"
#include "RefLineTestSupport.h"
#include "StakeJobFixture.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "ABLMap/DbDtmLayerC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "ABLMap/TrackLayerC.h"
#include "GMP/CurveC.h"
#include "GMP/LineC.h"
#include "KRT/RoadJobLayout.h"
#include "GMP/TerrainModelC.h"
#include "GMP/Triangle3DC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>

namespace
{
using REF::RefLineModelC;
namespace ACS = REF::ACS;

class SurveyModelC : public ABL::SurveyModelC, public REF::SurveyModelC, public ABL::SurveyModelPositionI
{
public:
    explicit SurveyModelC(RefLineModelC* poModel) : REF::SurveyModelC(poModel) {}
    SensorData::PositionC GetPositionRecord() const override { return m_oPosition; }
    void SetPositionRecord(const SensorData::PositionC& oPosition) override { m_oPosition = oPosition; }
    OBS::SubjectC& GetPositionSubject() override { return m_oSubject; }

private:
    SensorData::PositionC m_oPosition;
    OBS::SubjectC m_oSubject;
};

class ControllerC : public REF::SurveyControllerC
{
public:
    void OnPositionUpdate() override { ++m_nPositionUpdates; }
    void OnIdGeneratorEvent(long, long) override {}
    ABL::IdGeneratorC* GetPointIdGenerator() const override { return nullptr; }
    void UpdateMeasKeys() override {}
    void GetCurrentPosition(SensorData::PositionC& oPosition, unsigned int& unBitmap) override
    {
        oPosition = m_oPosition;
        unBitmap = 127;
    }

    SensorData::PositionC m_oPosition;
    int m_nPositionUpdates = 0;
};

// The survey dialog with its info and map pages; the sensor builds' survey page is not
// needed to show the map.
class SurveyDialogC : public REF::SurveyDialogC
{
public:
    using REF::SurveyDialogC::SurveyDialogC;
    GUI::BaseDialogC* CreateSurveyPage() override { return nullptr; }
};

SensorData::PositionC Position(double dEast, double dNorth, double dHeight)
{
    SensorData::PositionC oPosition(dEast, dNorth, dHeight, 3, 0);
    oPosition.SetHeightKind(SensorData::PositionC::HK_Orthometric);
    return oPosition;
}

class SurveyReductionTest : public RefLineTest::LineJobFixture<RefLineTest::BuildConfigModelC>
{
protected:
    void SetUp() override
    {
        SetUpJob(L"Survey");
        ASSERT_FALSE(HasFatalFailure());
        m_poSurvey = new SurveyModelC(m_poModel);
        m_poSurvey->AddRef();
        m_oController.SetModel(m_poSurvey);
        m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_DIST_ALONG_LINE, VT_Real), REF_LINE_ITEM(MI_CHAINAGE, VT_Real),
                                        REF_LINE_ITEM(MI_LINE_OFFSET, VT_Real),
                                        REF_LINE_ITEM(MI_SEGMENT_START_DIST, VT_Real),
                                        REF_LINE_ITEM(MI_SEGMENT_REF_DIST, VT_Real),
                                        REF_LINE_ITEM(MI_SEGMENT_LENGTH, VT_Real),
                                        REF_LINE_ITEM(MI_MEAS_EASTING, VT_Real), REF_LINE_ITEM(MI_MEAS_NORTHING, VT_Real),
                                        REF_LINE_ITEM(MI_MEAS_HEIGHT, VT_Real),
                                        REF_LINE_ITEM(MI_MEAS_HT_DIFF_TO_HINGE, VT_Real),
                                        REF_LINE_ITEM(MI_MEAS_OFFSET_TO_HINGE, VT_Real),
                                        REF_LINE_ITEM(MI_DELTA_HEIGHT, VT_Real)});
        const unsigned long ulLine = StoreLine({{1000.0, 2000.0}, {1040.0, 2000.0}, {1100.0, 2000.0}});
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulLine));
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_LENGTH, 100.0);
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, 500.0);
        m_poModel->SetItemVal(RefLineModelC::MI_DEFINED_CHAINAGE, 0.0);
        m_poModel->SetItemVal(RefLineModelC::MI_NUMBER_OF_SEGMENTS, 2L);
        m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 1L);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        m_oController.SetModel(nullptr);
        m_poSurvey->Release();
        TearDownJob();
    }
    // A line of the job through the corners, all at that height (the undefined marker: none).
    unsigned long StoreLine(const std::vector<std::pair<double, double>>& vecCorners, const wchar_t* pszName = L"L1",
                            double dHeight = 0.0)
    {
        std::vector<RefLineTest::CornerS> vecLine;
        for (const auto& [dEast, dNorth] : vecCorners)
        {
            vecLine.push_back({dEast, dNorth, dHeight});
        }
        return LineJobFixture::StoreLine(vecLine, pszName).ulId;
    }
    void Measure(double dEast, double dNorth, double dHeight, bool bValid = true)
    {
        SensorData::PositionC oPosition = Position(dEast, dNorth, dHeight);
        m_oController.ComputeMeasureToLine(oPosition, bValid);
    }
    SurveyModelC* m_poSurvey = nullptr;
    ControllerC m_oController;
};

struct PlaneCaseS
{
    const char* pszName;
    bool bReverse;
    bool bShift;
    const char* pszAlong;
    const char* pszChainage;
    const char* pszOffset;
    const char* pszFromStart;
    const char* pszToEnd;
    const char* pszToStartPoint;
    const char* pszToEndPoint;
};

TEST_F(SurveyReductionTest, APointTenMetresAlongAndTwoRightReadsAsTheLineIsUsed)
{
    // The point lies 2 m to the right (south) of the line, 10 m from its start.
    const PlaneCaseS aoCases[] = {
        {"forward", false, false, "10.000", "510.000", "2.000", "10.000", "90.000", "10.198", "90.022"},
        {"reversed", true, false, "90.000", "590.000", "-2.000", "90.000", "10.000", "90.022", "10.198"},
        // 1 m shift to the right: the offset is 1 less and the end points move with it.
        {"shifted", false, true, "10.000", "510.000", "1.000", "10.000", "90.000", "10.050", "90.006"},
    };
    for (const PlaneCaseS& oCase : aoCases)
    {
        m_poModel->SetReverseLine(oCase.bReverse);
        m_poModel->SetApplyShifts(oCase.bShift);
        m_poModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, oCase.bShift ? 1.0 : 0.0);
        m_poModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, oCase.bShift ? 0.5 : 0.0);
        Measure(1010.0, 1998.0, 0.0);
        SCOPED_TRACE(oCase.pszName);
        EXPECT_EQ(oCase.pszAlong, Shown(Item(RefLineModelC::MI_DIST_ALONG_LINE)));
        EXPECT_EQ(oCase.pszChainage, Shown(Item(RefLineModelC::MI_CHAINAGE)));
        EXPECT_EQ(oCase.pszOffset, Shown(Item(RefLineModelC::MI_LINE_OFFSET)));
        EXPECT_EQ(oCase.pszFromStart, Shown(m_poSurvey->GetDeltaDistAlongLine()));
        EXPECT_EQ(oCase.pszToEnd, Shown(m_poSurvey->GetDistAlongLineToEnd()));
        EXPECT_EQ(oCase.pszToStartPoint, Shown(m_poSurvey->GetDistToStartPoint()));
        EXPECT_EQ(oCase.pszToEndPoint, Shown(m_poSurvey->GetDistToEndPoint()));
        EXPECT_EQ("1010.000", Shown(Item(RefLineModelC::MI_MEAS_EASTING)));
        const GMP::Point3DC oBase = m_poModel->GetBasePoint();
        EXPECT_NEAR(1010.0, oBase.GetX(), 1e-9);
        EXPECT_NEAR(2000.0, oBase.GetY(), 1e-9);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// A line the job cannot read is said once with the job's box; the positions that follow
// neither ask the job again nor end the survey.
TEST_F(SurveyReductionTest, ALineTheJobCannotReadIsSaidOnceAndThePositionsGoOn)
{
    std::vector<long> vecBoxes;
    GUI::AppManagerC::Instance().SetModalAnswer([&vecBoxes](const GUI::MessageDialogC& oBox) {
        vecBoxes.push_back(oBox.GetMessageNumber());
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
    });
    ODM::DbFaultC::FailAt("LoadFeature");
    EXPECT_NO_THROW(Measure(1010.0, 1998.0, 0.0));
    ODM::DbFaultC::Clear();
    EXPECT_NO_THROW(Measure(1012.0, 1998.0, 0.0));
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    EXPECT_EQ(1, std::count(vecBoxes.begin(), vecBoxes.end(), 9997L));
    EXPECT_FALSE(Item(RefLineModelC::MI_DIST_ALONG_LINE).m_bValid);
}

// The foot of a position on a line of straights through vertices with heights, found by a
// plain walk over every segment: the nearest foot (the first along the line of equally near
// ones), the end segments running on beyond the ends; its height between the segment's
// vertices, and beyond the ends the end segment's grade run on where the line has grades,
// else none.
struct WalkFootS
{
    double dStation = 0.0;
    double dOffset = 0.0;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = GMP::UNDEFINED_DOUBLE;
};

WalkFootS WalkToFoot(const std::vector<ODM::DbVertexS>& vecVertices, bool bGrades, double dEast, double dNorth)
{
    std::vector<ODM::DbVertexS> vecCorners;
    for (const ODM::DbVertexS& oVertex : vecVertices)
    {
        if (vecCorners.empty() || oVertex.m_dEast != vecCorners.back().m_dEast || oVertex.m_dNorth != vecCorners.back().m_dNorth)
        {
            vecCorners.push_back(oVertex);
        }
    }
    WalkFootS oBest;
    double dBest = 1e300;
    double dStart = 0.0;
    for (size_t i = 0; i + 1 < vecCorners.size(); ++i)
    {
        const ODM::DbVertexS& oA = vecCorners[i];
        const ODM::DbVertexS& oB = vecCorners[i + 1];
        const double dDx = oB.m_dEast - oA.m_dEast;
        const double dDy = oB.m_dNorth - oA.m_dNorth;
        const double dLength = std::hypot(dDx, dDy);
        double dT = ((dEast - oA.m_dEast) * dDx + (dNorth - oA.m_dNorth) * dDy) / (dLength * dLength);
        dT = std::min(i + 2 == vecCorners.size() ? dT : 1.0, std::max(i == 0 ? dT : 0.0, dT));
        const double dFootEast = oA.m_dEast + dT * dDx;
        const double dFootNorth = oA.m_dNorth + dT * dDy;
        const double dApart = std::hypot(dEast - dFootEast, dNorth - dFootNorth);
        if (dApart < dBest - 1e-9)
        {
            dBest = dApart;
            const bool bInside = bGrades || (dT >= 0.0 && dT <= 1.0);
            oBest = {dStart + dT * dLength, ((dEast - oA.m_dEast) * dDy - (dNorth - oA.m_dNorth) * dDx) / dLength, dFootEast,
                     dFootNorth, bInside ? oA.m_dHeight + dT * (oB.m_dHeight - oA.m_dHeight) : GMP::UNDEFINED_DOUBLE};
        }
        dStart += dLength;
    }
    return oBest;
}

TEST_F(SurveyReductionTest, TheFootOnALineOfVerticesIsTheOneAPlainWalkOverItsSegmentsFinds)
{
    // A bend to the left, a vertex repeated, a diagonal; heights rising along.
    const std::vector<ODM::DbVertexS> vecVertices = {{1000.0, 2000.0, 100.0}, {1010.0, 2000.0, 101.0}, {1010.0, 2010.0, 103.0},
                                                     {1010.0, 2010.0, 103.0}, {1030.0, 2030.0, 104.0}};
    struct PositionS
    {
        const char* pszName;
        double dEast;
        double dNorth;
    };
    const PositionS aoPositions[] = {
        {"on a vertex", 1010.0, 2000.0},
        {"inside the bend, as near the one segment as the other", 1008.0, 2002.0},
        {"before the start", 995.0, 2001.0},
        {"beyond the end", 1035.0, 2033.0},
        {"before the repeated vertex", 1009.0, 2006.0},
        {"after the repeated vertex", 1016.0, 2015.0},
        {"on the repeated vertex", 1010.0, 2010.0},
    };
    // The line as written by a program that keeps its vertices (with the grades between
    // them), and as a chain of straights (which holds no repeated vertex and no grades).
    ODM::DbFeatureC oFeature;
    oFeature.SetName(StringC(L"Vertices"));
    oFeature.SetType(4);
    oFeature.SetLineType(1);
    oFeature.SetGeometry(ODM::DbFeatureC::GK_Line, vecVertices);
    unsigned long ulWritten = 0;
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ulWritten = m_poJob->InsertFeature(oFeature).GetId();
        oTransaction.Commit();
    }
    std::vector<RefLineTest::CornerS> vecChain;
    for (size_t i = 0; i < vecVertices.size(); ++i)
    {
        if (i != 3)
        {
            vecChain.push_back({vecVertices[i].m_dEast, vecVertices[i].m_dNorth, vecVertices[i].m_dHeight});
        }
    }
    const unsigned long ulChain = LineJobFixture::StoreLine(vecChain, L"Chain").ulId;
    m_poConfig->SetHeightMode(1);
    for (const unsigned long ulLine : {ulWritten, ulChain})
    {
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulLine));
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_LENGTH, 20.0 + std::hypot(20.0, 20.0));
        for (const PositionS& oPosition : aoPositions)
        {
            SCOPED_TRACE(std::string(ulLine == ulWritten ? "written, " : "chain, ") + oPosition.pszName);
            Measure(oPosition.dEast, oPosition.dNorth, 110.0);
            const WalkFootS oWalk = WalkToFoot(vecVertices, ulLine == ulWritten, oPosition.dEast, oPosition.dNorth);
            EXPECT_NEAR(oWalk.dStation, Item(RefLineModelC::MI_DIST_ALONG_LINE).m_dValue, 1e-9);
            EXPECT_NEAR(500.0 + oWalk.dStation, Item(RefLineModelC::MI_CHAINAGE).m_dValue, 1e-9);
            EXPECT_NEAR(oWalk.dOffset, Item(RefLineModelC::MI_LINE_OFFSET).m_dValue, 1e-9);
            const GMP::Point3DC oBase = m_poModel->GetBasePoint();
            EXPECT_NEAR(oWalk.dEast, oBase.GetX(), 1e-9);
            EXPECT_NEAR(oWalk.dNorth, oBase.GetY(), 1e-9);
            const bool bHeight = !GMP::IsUndefined(oWalk.dHeight);
            EXPECT_EQ(Shown({bHeight, oWalk.dHeight}), Shown(m_poSurvey->GetDefinedHeight()));
            EXPECT_EQ(Shown({bHeight, 110.0 - oWalk.dHeight}), Shown(Item(RefLineModelC::MI_LINE_HEIGHT_DIFF)));
        }
    }
}

TEST_F(SurveyReductionTest, OnADesignLineWithAnArcTheDistancesAlongAreTheArcs)
{
    RefLineTest::ImportArcLine(*m_poJob, m_oRoot);
    ODM::DbFeatureC oFeature;
    ODM::DbObjectC oLine;
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        oLine = m_poJob->FindFeature(StringC(L"Kerb"), KRT::RoadJobLayout::FEATURE_TYPE_LINE);
        ASSERT_TRUE(m_poJob->LoadFeature(oLine, oFeature));
    }
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
    const auto* poShape = dynamic_cast<const GMP::CurveC*>(spShape.Get());
    ASSERT_NE(nullptr, poShape);
    // The length as the line step and the started line take it.
    m_poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(oLine.GetId()));
    m_poModel->SetItemVal(RefLineModelC::MI_LINE_LENGTH, REF::ReflineLoaderC::GetLineLength(*m_poJob, oFeature, *poShape));
    m_poModel->SetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, 0.0);
    struct CaseS
    {
        double dAlong;
        double dOffset;
        bool bReverse;
    };
    const CaseS aoCases[] = {
        {20.0, 1.5, false}, {50.0, -2.0, false}, {100.0, 3.0, false}, {100.0, 3.0, true},
        {149.0, -1.0, false}, {130.0, -4.0, true},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(std::to_string(oCase.dAlong) + (oCase.bReverse ? " reversed" : ""));
        m_poModel->SetReverseLine(oCase.bReverse);
        const RefLineTest::PlanPointS oPoint = RefLineTest::OnArcLine(oCase.dAlong, oCase.dOffset);
        Measure(oPoint.dEast, oPoint.dNorth, 0.0);
        const double dToEnd = RefLineTest::ARC_LINE_LENGTH - oCase.dAlong;
        EXPECT_NEAR(oCase.bReverse ? dToEnd : oCase.dAlong, Item(RefLineModelC::MI_DIST_ALONG_LINE).m_dValue, 1e-6);
        EXPECT_NEAR(oCase.bReverse ? oCase.dAlong : dToEnd, m_poSurvey->GetDistAlongLineToEnd().m_dValue, 1e-6);
        EXPECT_NEAR(oCase.bReverse ? -oCase.dOffset : oCase.dOffset, Item(RefLineModelC::MI_LINE_OFFSET).m_dValue,
                    1e-6);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(SurveyReductionTest, AnUnreadableLengthGivesNoDistanceToTheEnd)
{
    m_poModel->SetItemEmpty(RefLineModelC::MI_LINE_LENGTH);
    for (const bool bReverse : {false, true})
    {
        m_poModel->SetReverseLine(bReverse);
        Measure(1010.0, 1998.0, 0.0);
        // Reversed the distance from the start is the one counted from the unknown end.
        EXPECT_EQ(bReverse ? "-" : "10.000", Shown(m_poSurvey->GetDeltaDistAlongLine()));
        EXPECT_EQ(bReverse ? "10.000" : "-", Shown(m_poSurvey->GetDistAlongLineToEnd()));
    }
}

TEST_F(SurveyReductionTest, TheSegmentTaskCountsFromTheSegmentAndWarnsOnceBeyondIt)
{
    m_poModel->SetTask(REF::ConfigModelC::TSK_MEAS_SEGMENT);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 2L);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, 40.0);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, 60.0);
    Measure(1050.0, 2003.0, 0.0);
    EXPECT_EQ("10.000", Shown(Item(RefLineModelC::MI_DIST_ALONG_LINE)));
    EXPECT_EQ("550.000", Shown(Item(RefLineModelC::MI_CHAINAGE)));
    EXPECT_EQ("-3.000", Shown(Item(RefLineModelC::MI_LINE_OFFSET)));
    EXPECT_EQ("50.000", Shown(m_poSurvey->GetDistAlongLineToEnd()));
    EXPECT_FALSE(m_poSurvey->GetPerpDistToStart().m_bValid);
    EXPECT_DOUBLE_EQ(540.0, REF::DistanceToChainage(m_poModel, 0.0));
    EXPECT_DOUBLE_EQ(10.0, REF::ChainageToDistance(m_poModel, 550.0));
    Measure(1110.0, 2000.0, 0.0);
    EXPECT_EQ("70.000", Shown(Item(RefLineModelC::MI_DIST_ALONG_LINE)));
}

// The distances to the start and end points follow the line in use: another segment,
// measured by the same survey, is measured to its own ends.
TEST_F(SurveyReductionTest, TheDistancesToTheEndsFollowTheSegmentInUse)
{
    m_poModel->SetTask(REF::ConfigModelC::TSK_MEAS_SEGMENT);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, 0.0);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, 40.0);
    Measure(1030.0, 2000.0, 0.0);
    EXPECT_EQ("30.000", Shown(m_poSurvey->GetDistToStartPoint()));
    EXPECT_EQ("10.000", Shown(m_poSurvey->GetDistToEndPoint()));
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 2L);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, 40.0);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, 60.0);
    Measure(1030.0, 2000.0, 0.0);
    EXPECT_EQ("10.000", Shown(m_poSurvey->GetDistToStartPoint()));
    EXPECT_EQ("70.000", Shown(m_poSurvey->GetDistToEndPoint()));
}

// With its caches the line is read from the job once; the used line is made again only for
// another task or segment.
TEST_F(SurveyReductionTest, TheCachedLineIsKeptUntilTheTaskOrTheSegmentChanges)
{
    unsigned long ulLine = 0;
    long lTask = -1;
    unsigned long ulSegment = 0;
    REF::LinePtrT spUsed;
    REF::LinePtrT spWhole;
    m_poModel->SetTask(REF::ConfigModelC::TSK_MEAS_SEGMENT);
    REF::GetLineGeometry(m_poModel, spUsed, spWhole, &ulLine, &lTask, &ulSegment);
    ASSERT_TRUE(spUsed);
    ASSERT_TRUE(spWhole);
    const KRT::StringlineC* poUsed = spUsed.Get();
    const KRT::StringlineC* poWhole = spWhole.Get();
    EXPECT_NEAR(40.0, spUsed->GetLength(), 1e-9);
    REF::GetLineGeometry(m_poModel, spUsed, spWhole, &ulLine, &lTask, &ulSegment);
    EXPECT_EQ(poUsed, spUsed.Get());
    EXPECT_EQ(poWhole, spWhole.Get());
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 2L);
    REF::GetLineGeometry(m_poModel, spUsed, spWhole, &ulLine, &lTask, &ulSegment);
    EXPECT_EQ(poWhole, spWhole.Get());
    EXPECT_NEAR(60.0, spUsed->GetLength(), 1e-9);
    // Measuring to the whole line uses the whole line.
    m_poModel->SetTask(REF::ConfigModelC::TSK_MEAS_TO_LINE);
    REF::GetLineGeometry(m_poModel, spUsed, spWhole, &ulLine, &lTask, &ulSegment);
    EXPECT_NEAR(100.0, spUsed->GetLength(), 1e-9);
}

// A segment keeps the grades of the whole line only where straight grades cover it exactly,
// moved so that it starts at 0; a grade reaching in from before it, a gap or a curve leaves
// it without heights.
TEST(LineSegmentTest, ASegmentKeepsOnlyStraightGradesThatCoverItExactly)
{
    // Two straights of 40 and 60 m east.
    const auto fnLine = [](const std::vector<std::pair<double, double>>& vecGrades) {
        REF::LinePtrT spLine(new KRT::StringlineC());
        GMP::LineC oFirst;
        GMP::LineC oSecond;
        EXPECT_EQ(0, oFirst.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(40.0, 0.0)));
        EXPECT_EQ(0, oSecond.Create(GMP::Point3DC(40.0, 0.0), GMP::Point3DC(100.0, 0.0)));
        EXPECT_TRUE(spLine->AddHorizontalElement(oFirst));
        EXPECT_TRUE(spLine->AddHorizontalElement(oSecond));
        for (size_t n = 0; n + 1 < vecGrades.size(); ++n)
        {
            GMP::LineC oGrade;
            EXPECT_EQ(0, oGrade.Create(GMP::Point3DC(vecGrades[n].first, vecGrades[n].second),
                                       GMP::Point3DC(vecGrades[n + 1].first, vecGrades[n + 1].second)));
            EXPECT_TRUE(spLine->AddVerticalElement(oGrade));
        }
        return spLine;
    };
    const struct
    {
        const char* pszName;
        std::vector<std::pair<double, double>> vecGrades;
        size_t nGrades;
        double dHeightAt10;
    } aoCases[] = {
        {"grades breaking at 40 and 70", {{0.0, 10.0}, {40.0, 12.0}, {70.0, 15.0}, {100.0, 12.0}}, 2, 13.0},
        {"one grade over both", {{0.0, 10.0}, {100.0, 20.0}}, 0, 0.0},
        {"grades ending short of the segment's end", {{0.0, 10.0}, {40.0, 12.0}, {90.0, 17.0}}, 0, 0.0},
    };
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const REF::LinePtrT spSegment = REF::ExtractSegment(fnLine(oCase.vecGrades), 1);
        ASSERT_TRUE(spSegment);
        EXPECT_NEAR(60.0, spSegment->GetLength(), 1e-9);
        ASSERT_EQ(oCase.nGrades, spSegment->GetVerticalCount());
        if (oCase.nGrades > 0)
        {
            const KRT::ValueC oHeight = spSegment->GetHeightAtDistance(10.0);
            ASSERT_TRUE(oHeight.IsValid());
            EXPECT_NEAR(oCase.dHeightAt10, oHeight.GetDbl(), 1e-9);
        }
    }
    EXPECT_FALSE(REF::ExtractSegment(fnLine({}), 2));
}

TEST_F(SurveyReductionTest, TheDeltaHeightIsMeasuredMinusTheDefinedHeight)
{
    struct CaseS
    {
        long lSelector;
        bool bDefined;
        const char* pszDelta;
        const char* pszCutFill;
    };
    const CaseS aoCases[] = {
        {REF::SurveyControllerC::HR_DEFINED, true, "0.250", "C"},
        {REF::SurveyControllerC::HR_DEFINED, false, "-", ""},
        {REF::SurveyControllerC::HR_NONE, true, "-", ""},
    };
    m_poConfig->SetHeightMode(2);
    for (const CaseS& oCase : aoCases)
    {
        m_poSurvey->SetDefinedHeight(oCase.bDefined ? REF::OptionalDoubleC{true, 100.0} : REF::OptionalDoubleC());
        m_oController.SetHeightReference(oCase.lSelector);
        Measure(1010.0, 1998.0, 100.25);
        EXPECT_EQ(oCase.pszDelta, Shown(m_poSurvey->GetDeltaHeight()));
        StringC strCutFill;
        m_poModel->GetItemVal(RefLineModelC::MI_CUT_FILL, strCutFill);
        EXPECT_EQ(oCase.pszCutFill, strCutFill.ToUtf8().substr(0, 1));
        // The reduction leaves the surveyor's height as typed.
        EXPECT_EQ(oCase.bDefined ? "100.000" : "-", Shown(m_poSurvey->GetDefinedHeight()));
    }
}

TEST_F(SurveyReductionTest, TheConfiguredHeightModesGiveTheReferenceHeight)
{
    m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_DTM_HEIGHT, VT_Real), REF_LINE_ITEM(MI_DTM_HEIGHT_DIFF, VT_Real)});
    m_poModel->SetApplyShifts(true);
    m_poModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, 0.0);
    m_poModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, 0.5);
    // Height mode 3: the line's start (height 0) raised by the shift for the difference, as
    // it is for the defined height; height mode 4 without a terrain model: no difference.
    struct CaseS
    {
        long lHeightMode;
        const char* pszDelta;
        const char* pszDefined;
        const char* pszDtmDiff;
    };
    const CaseS aoCases[] = {{3, "99.750", "0.000", "-"}, {4, "-", "-", "-"}};
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.lHeightMode);
        m_poConfig->SetHeightMode(oCase.lHeightMode);
        Measure(1010.0, 1998.0, 100.25);
        EXPECT_EQ(oCase.pszDelta, Shown(m_poSurvey->GetDeltaHeight()));
        EXPECT_EQ(oCase.pszDefined, Shown(m_poSurvey->GetDefinedHeight()));
        EXPECT_EQ(oCase.pszDtmDiff, Shown(Item(RefLineModelC::MI_DTM_HEIGHT_DIFF)));
        // The height difference to the line's start is the same, the shift included.
        EXPECT_EQ(oCase.pszDelta, Shown(m_poSurvey->GetDeltaHtStart()));
    }
    // Without terrain the surveyor is told once that the position has no terrain height.
    EXPECT_TRUE(m_oController.IsDtmUnavailable());
    // On a level terrain at 100.10 the point lies 0.15 above it (the line's shift is not the
    // terrain's).
    GMP::RefCountPtrC<GMP::TerrainModelC> spTerrain(new GMP::TerrainModelC());
    spTerrain->AddTriangle(GMP::Triangle3DC(GMP::Point3DC(900.0, 1900.0, 100.1), GMP::Point3DC(1200.0, 1900.0, 100.1),
                                            GMP::Point3DC(1000.0, 2100.0, 100.1)));
    m_poSurvey->SetTerrainModel(spTerrain);
    Measure(1010.0, 1998.0, 100.25);
    EXPECT_EQ("0.150", Shown(m_poSurvey->GetDeltaHeight()));
    EXPECT_EQ("100.100", Shown(Item(RefLineModelC::MI_DTM_HEIGHT)));
    EXPECT_EQ("0.150", Shown(Item(RefLineModelC::MI_DTM_HEIGHT_DIFF)));
    EXPECT_FALSE(m_oController.IsDtmUnavailable());
}

TEST_F(SurveyReductionTest, ALineWithoutGradesTakesItsHeightsFromItsVertices)
{
    // A quickline between two job points: 1000/2000 at 10.0 to 1100/2000 at 20.0.
    GMP::Polyline2DC oShape;
    GMP::LineC oLine;
    ASSERT_EQ(0, oLine.Create(GMP::Point3DC(1000.0, 2000.0, 10.0), GMP::Point3DC(1100.0, 2000.0, 20.0)));
    ASSERT_EQ(0, oShape.AddSegment(oLine));
    ODM::DbFeatureC oFeature;
    oFeature.SetShape(oShape);
    oFeature.SetName(StringC(L"QuickLn1"));
    oFeature.SetType(4);
    oFeature.SetLineType(1);
    ABL::DbTransactionGuardC oTransaction(1, 0);
    const ODM::DbObjectC oStored = m_poJob->InsertFeature(oFeature);
    oTransaction.Commit();
    m_poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(oStored.GetId()));
    const REF::LinePtrT spLine = [&] {
        REF::LinePtrT spUsed;
        REF::LinePtrT spWhole;
        REF::GetLineGeometry(m_poModel, spUsed, spWhole, nullptr, nullptr, nullptr);
        return spWhole;
    }();
    ASSERT_TRUE(spLine);
    EXPECT_NEAR(12.5, REF::GetHeightOnLine(GMP::Point3DC(1025.0, 1990.0), spLine), 1e-9);
    // A point with its own height keeps it.
    EXPECT_DOUBLE_EQ(7.0, REF::GetHeightOnLine(GMP::Point3DC(1025.0, 1990.0, 7.0), spLine));
    Measure(1025.0, 1998.0, 13.0);
    EXPECT_EQ("0.500", Shown(Item(RefLineModelC::MI_LINE_HEIGHT_DIFF)));
}

TEST_F(SurveyReductionTest, SlopeValuesNeedTheHeightDifferenceAndTheOffset)
{
    m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_SLOPE_HINGE_HZ_OFFSET, VT_Real),
                                    REF_LINE_ITEM(MI_SLOPE_HINGE_VT_OFFSET, VT_Real)});
    m_poModel->SetSlopeHingeHzOffset(1.0);
    m_poModel->SetSlopeHingeVtOffset(0.5);
    m_poModel->SetSlopeRatioDefined(std::atan(2.0));
    struct CaseS
    {
        double dOffset;
        bool bOffset;
        const char* pszSlopeHeight;
        const char* pszToHinge;
        const char* pszToLine;
        bool bMeasuredSlope;
    };
    const CaseS aoCases[] = {
        {3.0, true, "-1.000", "2.000", "3.041", true},
        // Above the hinge: no measured slope, but the other values.
        {1.0, true, "0.000", "0.000", "1.118", false},
        {3.0, false, "-", "-", "-", false},
    };
    for (const CaseS& oCase : aoCases)
    {
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_HEIGHT_DIFF, 0.5);
        oCase.bOffset ? (void)m_poModel->SetItemVal(RefLineModelC::MI_LINE_OFFSET, oCase.dOffset)
                      : (void)m_poModel->SetItemEmpty(RefLineModelC::MI_LINE_OFFSET);
        m_oController.ComputeSlopeValues();
        SCOPED_TRACE(oCase.dOffset);
        EXPECT_EQ(oCase.pszSlopeHeight, Shown(Item(RefLineModelC::MI_SLOPE_HEIGHT_DIFF)));
        EXPECT_EQ(oCase.pszToHinge, Shown(Item(RefLineModelC::MI_SLOPE_DIST_HINGE)));
        EXPECT_EQ(oCase.pszToLine, Shown(Item(RefLineModelC::MI_SLOPE_DIST_LINE)));
        EXPECT_EQ(oCase.bMeasuredSlope, Item(RefLineModelC::MI_SLOPE_RATIO_MEAS).m_bValid);
    }
}

// The stored point's result: the survey's height difference, the slope fields only in a
// slope task, and nothing at all when a write of the result fails.
class SurveyResultTest : public SurveyReductionTest
{
protected:
    // The point measured and stored as the survey stores it; null when the store failed.
    ODM::DbObjectC MeasureAndStore(const wchar_t* pszId, double dHeight)
    {
        SensorData::PositionC oPosition = Position(1010.0, 1998.0, dHeight);
        m_poSurvey->SetPositionRecord(oPosition);
        m_poSurvey->SetPointId(StringC(pszId));
        m_oController.ComputeMeasureToLine(oPosition, true);
        ABL::PointStoreC oStore(m_poSurvey, m_poSurvey);
        oStore.Activate(true);
        if (!oStore.StorePoint([this](const ODM::DbObjectC& oPoint) { return m_oController.StoreSurveyResult(oPoint); }))
        {
            return ODM::DbObjectC();
        }
        return oStore.GetStoredPoint();
    }
    std::map<std::string, std::string> Fields(const ODM::DbObjectC& oPoint) const
    {
        std::map<std::string, std::string> mapFields;
        const ODM::DbGenericResultC oRecord = m_poJob->FindRecord(oPoint, "RefLineSurveyResult");
        for (const std::string& strKey : oRecord.GetFieldKeys())
        {
            ODM::DbVariantC oValue;
            oRecord.GetField(strKey.c_str(), oValue);
            mapFields[strKey] = oValue.IsText() ? (oValue.GetKind() == ODM::VT_WText
                                                       ? StringC(oValue.GetWText()).ToUtf8()
                                                       : std::string(oValue.GetText()))
                                                : std::to_string(oValue.GetDouble());
        }
        return mapFields;
    }
};

TEST_F(SurveyResultTest, TheRecordKeepsTheSurveysHeightDifferenceAndSlopeFieldsOnlyInSlopeTasks)
{
    m_poConfig->SetHeightMode(2);
    m_oController.SetHeightReference(REF::SurveyControllerC::HR_DEFINED);
    m_poSurvey->SetDefinedHeight(REF::OptionalDoubleC{true, 100.0});
    m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_SLOPE_HINGE_HZ_OFFSET, VT_Real),
                                    REF_LINE_ITEM(MI_SLOPE_HINGE_VT_OFFSET, VT_Real)});
    m_poModel->SetSlopeHingeHzOffset(0.5);
    m_poModel->SetSlopeHingeVtOffset(0.0);
    for (const long lTask : {REF::ConfigModelC::TSK_MEAS_TO_LINE, REF::ConfigModelC::TSK_MEAS_LINE_SLOPE})
    {
        m_poModel->SetTask(lTask);
        const ODM::DbObjectC oPoint = MeasureAndStore(lTask == 1 ? L"P1" : L"P2", 99.97);
        ASSERT_FALSE(oPoint.IsNull());
        std::map<std::string, std::string> mapFields = Fields(oPoint);
        SCOPED_TRACE(lTask);
        ACS::DbSurveyResultAccessorC oResult(m_poJob.get());
        oResult.Attach(oPoint);
        double dDelta = 0.0;
        ASSERT_TRUE(oResult.GetDeltaHt(dDelta));
        EXPECT_NEAR(-0.03, dDelta, 1e-9);
        EXPECT_NEAR(0.03, std::stod(mapFields["_SAO_AbsDeltaHt"]), 1e-9);
        EXPECT_NEAR(-0.03, std::stod(mapFields["_StakedHtOffset"]), 1e-9);
        EXPECT_NEAR(2.0, oResult.GetStakedOffset(), 1e-9);
        EXPECT_NEAR(1998.0, std::stod(mapFields["_SAO_North"]), 1e-9);
        EXPECT_NEAR(2000.0, std::stod(mapFields["_BasePtNorth"]), 1e-9);
        EXPECT_NEAR(90.0, std::stod(mapFields["_StakedDistEnd"]), 1e-9);
        EXPECT_EQ("TPS", mapFields["_SAO_InstrGroup"]);
        const bool bSlope = lTask == REF::ConfigModelC::TSK_MEAS_LINE_SLOPE;
        for (const char* pszField : {"_MeasuredHDHing", "_DesginSlp", "_DesignHingeH", "_DesignHingeV", "_MeasHtDiffHing"})
        {
            EXPECT_EQ(bSlope, mapFields.count(pszField) == 1) << pszField;
        }
        if (bSlope)
        {
            EXPECT_NEAR(1.5, std::stod(mapFields["_MeasuredHDHing"]), 1e-9);
        }
    }
}

TEST_F(SurveyResultTest, AFailedWriteOfTheResultLeavesNeitherPointNorRecord)
{
    const unsigned long ulBefore = m_poJob->GetPointCount();
    // The result's third field, or the point's annotation, cannot be written.
    for (const char* pszOperation : {"SetField", "UpdatePoint"})
    {
        SCOPED_TRACE(pszOperation);
        ODM::DbFaultC::FailAt(pszOperation, std::string(pszOperation) == "SetField" ? 3 : 1);
        EXPECT_TRUE(MeasureAndStore(L"P9", 100.0).IsNull());
        EXPECT_FALSE(ODM::DbFaultC::IsArmed());
        EXPECT_EQ(ulBefore, m_poJob->GetPointCount());
        EXPECT_TRUE(m_poJob->FindPoint(StringC(L"P9")).IsNull());
        EXPECT_TRUE(m_poJob->FindRecordOwners(ODM::OK_Point, "RefLineSurveyResult").empty());
    }
    // The same point id stores once the job writes again.
    const ODM::DbObjectC oStored = MeasureAndStore(L"P9", 100.0);
    ASSERT_FALSE(oStored.IsNull());
    EXPECT_EQ(1U, m_poJob->FindRecordOwners(ODM::OK_Point, "RefLineSurveyResult").size());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_poJob->LoadPoint(oStored, oPoint));
    // The line's vertices lie at 0: the point 100 m above it.
    EXPECT_EQ("STA0+510.000 R2.000 C100.000", oPoint.m_strAnnotation.ToUtf8());
}

// The result record's own rules, field by field on a record of no job: the defaults a new
// record gets, the chainages and coordinates with their differences, the slope's caption.
TEST(SurveyResultRecordTest, DefaultsDifferencesAndCaptionsAreWrittenAsTheRecordKeepsThem)
{
    ODM::DbGenericResultC oRecord = ODM::DbGenericResultC::Create(nullptr, "RefLineSurveyResult");
    ACS::DbSurveyResultAccessorC oResult;
    oResult.Attach(oRecord);
    oResult.InitDefaults();
    std::vector<std::string> vecKeys = oResult.GetResult()->GetFieldKeys();
    std::sort(vecKeys.begin(), vecKeys.end());
    EXPECT_EQ((std::vector<std::string>{"_DeltaHtSlope", "_DeltaHtStart", "_DeltaPerpDist", "_DeltaPerpHtLine",
                                        "_DeltaSpatDist", "_SAO_AbsDeltaHt", "_SAO_DeltaHt", "_StakedDistEnd",
                                        "_StakedDistStart", "_StakedHtOffset", "_StakedOffset"}),
              vecKeys);
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oResult.GetField("_SAO_AbsDeltaHt", oValue));
    EXPECT_EQ(0.0, oValue.GetDouble());
    // The design chainage alone has no difference yet; the measured one brings it.
    oResult.SetChainage(130.0, true);
    double dDelta = 0.0;
    EXPECT_FALSE(oResult.GetDeltaChainage(dDelta));
    EXPECT_TRUE(oResult.GetField("_SAO_DChainStr", oValue));
    EXPECT_FALSE(oResult.GetField("_SAO_DeltaChStr", oValue));
    oResult.SetChainage(127.5, false);
    ASSERT_TRUE(oResult.GetDeltaChainage(dDelta));
    EXPECT_DOUBLE_EQ(2.5, dDelta);
    EXPECT_TRUE(oResult.GetField("_SAO_ChainStr", oValue));
    EXPECT_TRUE(oResult.GetField("_SAO_DeltaChStr", oValue));
    // A design northing without a measured one: the difference is the design northing.
    oResult.SetNorth(2000.25, true);
    ASSERT_TRUE(oResult.GetField("_SAO_DeltaNorth", oValue));
    EXPECT_DOUBLE_EQ(2000.25, oValue.GetDouble());
    oResult.SetEast(1000.0, false);
    ASSERT_TRUE(oResult.GetField("_SAO_DeltaEast", oValue));
    EXPECT_DOUBLE_EQ(-1000.0, oValue.GetDouble());
    // Below the slope is cut; on it or above, fill.
    for (const auto& [dSlopeDelta, pszCaption] : {std::pair{-0.001, "C"}, std::pair{0.0, "F"}, std::pair{0.2, "F"}})
    {
        oResult.SetSlopeCutFill(dSlopeDelta);
        ASSERT_TRUE(oResult.GetField("_SlopeCutFill", oValue));
        EXPECT_STREQ(pszCaption, oValue.GetText()) << dSlopeDelta;
    }
}

// The application record's description of the line by task: the whole line of two
// straights, one of its segments, and the grid stake-out.
TEST_F(SurveyResultTest, TheSettingsRecordDescribesTheLineAsTheTaskUsesIt)
{
    struct CaseS
    {
        long lTask;
        const char* pszMethod;
        const char* pszType;
        double dLength;
        bool bEnds;
    };
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, 60.0);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 2L);
    m_poModel->SetItemVal(RefLineModelC::MI_LINE_NAME, StringC(L"L1"));
    const CaseS aoCases[] = {
        {REF::ConfigModelC::TSK_MEAS_TO_LINE, "Measure Points", "RefLine", 100.0, false},
        {REF::ConfigModelC::TSK_MEAS_SEGMENT, "Measure Points", "Line", 60.0, true},
        {REF::ConfigModelC::TSK_GRIDSTAKE_LINE, "Grid Stakeout", "Line", 60.0, true},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.lTask);
        m_poModel->SetTask(oCase.lTask);
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oApplication =
            m_poJob->CreateApplication(ODM::DbApplicationC(StringC(L"ApplRefLine"), 2, 10011));
        oTransaction.Commit();
        ASSERT_TRUE(REF::CreateDbApplSettings(oApplication, m_poModel));
        ACS::DbApplSettingsAccessorC oSettings(m_poJob.get());
        oSettings.Attach(oApplication);
        EXPECT_EQ(oCase.pszMethod, oSettings.GetMethod());
        EXPECT_EQ(oCase.pszType, oSettings.GetRefLineType());
        EXPECT_EQ("L1", oSettings.GetRefLineID().ToUtf8());
        EXPECT_EQ("Survey", oSettings.GetCtrlJobName().ToUtf8());
        EXPECT_DOUBLE_EQ(oCase.dLength, oSettings.GetLineLength());
        EXPECT_DOUBLE_EQ(500.0, oSettings.GetRefChainage());
        EXPECT_DOUBLE_EQ(oCase.bEnds ? 1040.0 : 0.0, oSettings.GetLineStartEast());
        EXPECT_DOUBLE_EQ(oCase.bEnds ? 1100.0 : 0.0, oSettings.GetLineEndEast());
        // East is a grid azimuth of a quarter turn; a level line has a zenith angle of one too.
        EXPECT_NEAR(oCase.bEnds ? std::numbers::pi / 2.0 : 0.0, oSettings.GetLineAzimuth(), 1e-12);
        EXPECT_NEAR(oCase.bEnds ? std::numbers::pi / 2.0 : 0.0, oSettings.GetLineGrade(), 1e-12);
    }
}
// A job that refuses the settings record: the reference line's own report says so, and
// no record is left behind.
TEST_F(SurveyResultTest, ASettingsRecordTheJobRefusesIsReportedUnderItsOwnNumber)
{
    m_poModel->SetItemVal(RefLineModelC::MI_LINE_NAME, StringC(L"L1"));
    m_poModel->SetTask(REF::ConfigModelC::TSK_STAKE_TO_LINE);
    ABL::DbTransactionGuardC oTransaction(1, 0);
    const ODM::DbObjectC oApplication = m_poJob->CreateApplication(ODM::DbApplicationC(StringC(L"ApplRefLine"), 2, 10012));
    oTransaction.Commit();
    std::vector<std::pair<long, long>> vecBoxes;
    GUI::AppManagerC::Instance().SetModalAnswer([&vecBoxes](const GUI::MessageDialogC& oBox) {
        vecBoxes.emplace_back(oBox.GetMessageKind(), oBox.GetMessageNumber());
        return std::optional<GUI::KeyC>();
    });
    ODM::DbFaultC::FailAt("SetField", 2);
    EXPECT_FALSE(REF::CreateDbApplSettings(oApplication, m_poModel));
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    EXPECT_EQ((std::vector<std::pair<long, long>>{{1, 10010001}}), vecBoxes);
    EXPECT_TRUE(m_poJob->FindRecord(oApplication, "RefLineApplSettings").IsNull());
    UTL::ClearAssertionReports();
}

// A single straight whose ends have no heights has no grade to give: level is written.
TEST_F(SurveyResultTest, ALineWithoutHeightsIsWrittenLevel)
{
    const unsigned long ulLine = StoreLine({{1000.0, 2000.0}, {1000.0, 2050.0}}, L"L2", GMP::UNDEFINED_DOUBLE);
    ABL::DbTransactionGuardC oTransaction(1, 0);
    const ODM::DbObjectC oApplication = m_poJob->CreateApplication(ODM::DbApplicationC(StringC(L"ApplRefLine"), 2, 10011));
    oTransaction.Commit();
    m_poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulLine));
    m_poModel->SetItemVal(RefLineModelC::MI_LINE_LENGTH, 50.0);
    m_poModel->SetTask(REF::ConfigModelC::TSK_MEAS_TO_LINE);
    ASSERT_TRUE(REF::CreateDbApplSettings(oApplication, m_poModel));
    ACS::DbApplSettingsAccessorC oSettings(m_poJob.get());
    oSettings.Attach(oApplication);
    // One element: the whole line is described as a straight, north (azimuth 0).
    EXPECT_EQ("Line", std::string(oSettings.GetRefLineType()));
    EXPECT_DOUBLE_EQ(2050.0, oSettings.GetLineEndNorth());
    EXPECT_NEAR(0.0, oSettings.GetLineAzimuth(), 1e-12);
    ODM::DbVariantC oGrade;
    ASSERT_TRUE(oSettings.GetField("_LineGrade", oGrade));
    EXPECT_EQ(0.0, oGrade.GetDouble());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// With the terrain model in use the survey's map shows the model the heights come from, not
// every model of the DTM job; without a current model it shows them all.
TEST_F(SurveyReductionTest, TheMapsTerrainLayerShowsTheCurrentModelOnly)
{
    ODM::DbDatabaseC oDtmJob(&m_oConnection);
    oDtmJob.OpenJob(StringC(L"Ground"), ODM::DbDatabaseC::OM_OpenOrCreate);
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oDtmJob, oDtmJob.GetJobInfo(),
                                           ABL::AppSystemInfoC::eLocalMemory);
    m_poModel->SetDtmUsed(true);
    m_poConfig->SetTask(REF::ConfigModelC::TSK_MEAS_TO_LINE);
    for (const unsigned long ulCurrent : {0UL, 42UL})
    {
        SCOPED_TRACE(ulCurrent);
        ABL::SetCurrentDtmObjectId(ulCurrent);
        ControllerC oController;
        oController.SetModel(m_poSurvey);
        ASSERT_TRUE(oController.AddDialog(REF::SurveyControllerC::DLG_SURVEY,
                                          new SurveyDialogC(10010, &oController, m_poSurvey, new ABL::MapDialogC())));
        oController.Setup();
        auto* poLayer =
            dynamic_cast<ABL::DbDtmLayerC*>(oController.GetMapDialog()->GetLayer(REF::SurveyControllerC::LID_DTM));
        ASSERT_NE(nullptr, poLayer);
        EXPECT_EQ(ulCurrent != 0, poLayer->GetFeatureFilter()->IsActive());
        if (ulCurrent != 0)
        {
            EXPECT_EQ(std::vector<unsigned long>{ulCurrent}, poLayer->GetFeatureFilter()->GetIds());
        }
        oController.RemoveController(REF::SurveyControllerC::CTL_CONFIG);
        oController.RemoveDialog(REF::SurveyControllerC::DLG_SURVEY);
        oController.SetModel(nullptr);
    }
    ABL::SetCurrentDtmObjectId(0);
    m_poModel->SetDtmUsed(false);
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The map page and its distance line while positions come: the target and the line's
// values, the cut caption from 0 up, a position that is no point, the survey waiting while
// a sub-controller is on the screen, and what leaving the survey lets go.
class SurveyDisplayTest : public SurveyReductionTest
{
protected:
    void SetUp() override
    {
        SurveyReductionTest::SetUp();
        m_poConfig->SetTask(REF::ConfigModelC::TSK_MEAS_TO_LINE);
        m_poConfig->SetInfoPageClear();
        ASSERT_TRUE(m_oController.AddDialog(REF::SurveyControllerC::DLG_SURVEY,
                                            new SurveyDialogC(10010, &m_oController, m_poSurvey, new ABL::MapDialogC())));
        m_oController.Setup();
        ASSERT_NE(nullptr, m_oController.GetDistanceControl());
        ASSERT_TRUE(UTL::GetAssertionReports().empty());
    }
    void TearDown() override
    {
        // The pages hold the models: they go first.
        m_oController.RemoveController(REF::SurveyControllerC::CTL_CONFIG);
        m_oController.RemoveDialog(REF::SurveyControllerC::DLG_SURVEY);
        SurveyReductionTest::TearDown();
    }
    // Measured to the line and shown as the survey shows each position.
    void Show(const SensorData::PositionC& oPosition)
    {
        m_oController.m_oPosition = oPosition;
        SensorData::PositionC oReduced = oPosition;
        m_oController.ComputeMeasureToLine(oReduced, oPosition.HasPlan());
        m_oController.UpdateMapAndDistances();
    }
    const ABL::TrackLayerC& Track() const
    {
        return dynamic_cast<const ABL::TrackLayerC&>(
            *m_oController.GetMapDialog()->GetLayer(REF::SurveyControllerC::LID_TRACK));
    }
    const GUI::MultiTextValueCtrlC::ItemS& Line(short nLine) const
    {
        return *m_oController.GetDistanceControl()->GetItem(nLine);
    }
};

// Measured minus the defined height: a point on it or above it is in cut.
TEST_F(SurveyDisplayTest, TheCutFillLineIsCutFromZeroUpAndShowsTheDifferenceWithoutItsSign)
{
    m_poConfig->SetHeightMode(2);
    m_oController.SetHeightReference(REF::SurveyControllerC::HR_DEFINED);
    m_poSurvey->SetDefinedHeight(REF::OptionalDoubleC{true, 100.0});
    const StringC strCut(10010, 99);
    const StringC strFill(10010, 100);
    const struct
    {
        double dHeight;
        const StringC& strCaption;
        double dShown;
    } aoCases[] = {{100.12, strCut, 0.12}, {99.88, strFill, 0.12}, {100.0, strCut, 0.0}};
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.dHeight);
        Show(Position(1010.0, 1998.0, oCase.dHeight));
        EXPECT_EQ(oCase.strCaption, Line(REF::SurveyControllerC::LINE_CUT_FILL).strText);
        ASSERT_TRUE(Line(REF::SurveyControllerC::LINE_CUT_FILL).bNumber);
        EXPECT_NEAR(oCase.dShown, Line(REF::SurveyControllerC::LINE_CUT_FILL).dValue, 1e-9);
    }
    // Without a defined height the line has no value and keeps its caption.
    m_poSurvey->SetDefinedHeight(REF::OptionalDoubleC());
    Show(Position(1010.0, 1998.0, 99.0));
    EXPECT_FALSE(Line(REF::SurveyControllerC::LINE_CUT_FILL).bNumber);
    EXPECT_EQ(strCut, Line(REF::SurveyControllerC::LINE_CUT_FILL).strText);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(SurveyDisplayTest, APositionThatIsNoPointTakesTheTargetOffTheMapAndLeavesTheDistances)
{
    Show(Position(1010.0, 1998.0, 0.0));
    ASSERT_TRUE(Track().HasTrackingObject(REF::SurveyControllerC::TRACK_TARGET));
    EXPECT_TRUE(Track().HasTrackingObject(REF::SurveyControllerC::TRACK_NORMAL));
    EXPECT_NEAR(2.0, Line(REF::SurveyControllerC::LINE_OFFSET).dValue, 1e-9);
    // A position without its plan coordinates (an angle-only shot) after the model's
    // offset has moved on: the old target goes, the last shown values stay.
    m_poModel->SetItemVal(RefLineModelC::MI_LINE_OFFSET, 7.0);
    m_oController.m_oPosition = SensorData::PositionC();
    m_oController.UpdateMapAndDistances();
    EXPECT_FALSE(Track().HasTrackingObject(REF::SurveyControllerC::TRACK_TARGET));
    EXPECT_NEAR(2.0, Line(REF::SurveyControllerC::LINE_OFFSET).dValue, 1e-9);
    EXPECT_NEAR(10.0, Line(REF::SurveyControllerC::LINE_CHAINAGE).dValue, 1e-9);
    // The next point comes back onto the map.
    Show(Position(1020.0, 2001.0, 0.0));
    EXPECT_TRUE(Track().HasTrackingObject(REF::SurveyControllerC::TRACK_TARGET));
    EXPECT_NEAR(-1.0, Line(REF::SurveyControllerC::LINE_OFFSET).dValue, 1e-9);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(SurveyDisplayTest, PositionsWaitWhileASubControllerIsOnTheScreen)
{
    m_oController.ActivateAsHost();
    m_oController.OnSurveyModelEvent(ABL::EVT_PositionChanged, 0);
    EXPECT_EQ(1, m_oController.m_nPositionUpdates);
    // Another event of the model is no position.
    m_oController.OnSurveyModelEvent(ABL::EVT_PositionChanged + 1, 0);
    EXPECT_EQ(1, m_oController.m_nPositionUpdates);
    // The settings on the screen: the survey takes no position until they close.
    ASSERT_TRUE(m_oController.AddController(REF::SurveyControllerC::CTL_CONFIG, new GUI::ControllerC(), true));
    ASSERT_TRUE(m_oController.GetActiveController()->IsActive());
    m_oController.OnSurveyModelEvent(ABL::EVT_PositionChanged, 0);
    EXPECT_EQ(1, m_oController.m_nPositionUpdates);
    m_oController.RemoveController(REF::SurveyControllerC::CTL_CONFIG);
    m_oController.OnSurveyModelEvent(ABL::EVT_PositionChanged, 0);
    EXPECT_EQ(2, m_oController.m_nPositionUpdates);
}

TEST_F(SurveyDisplayTest, LeavingTheSurveyLetsGoOfTheTerrainTheTrackedObjectsAndTheSettings)
{
    m_poSurvey->SetTerrainModel(GMP::RefCountPtrC<GMP::TerrainModelC>(new GMP::TerrainModelC()));
    Show(Position(1010.0, 1998.0, 0.0));
    ASSERT_TRUE(Track().HasTrackingObject(REF::SurveyControllerC::TRACK_NORMAL));
    ASSERT_TRUE(m_oController.AddController(REF::SurveyControllerC::CTL_CONFIG, new GUI::ControllerC()));
    m_oController.OnControllerDeactivated(0);
    EXPECT_FALSE(m_poSurvey->GetTerrainModel());
    EXPECT_FALSE(Track().HasTrackingObject(REF::SurveyControllerC::TRACK_TARGET));
    EXPECT_FALSE(Track().HasTrackingObject(REF::SurveyControllerC::TRACK_NORMAL));
    EXPECT_EQ(nullptr, m_oController.GetController(REF::SurveyControllerC::CTL_CONFIG));
}
} // namespace
