// Entering and editing reference lines and arcs: the input page's lines per method, its
// checks, the geometry built and what F1 stores.
#include "ReferenceEntryFixture.h"

#include "ABL/ReportDbError.h"

namespace
{

// The lines follow the method, in their fixed order; the arc list starts with the radius.
TEST_F(ReferenceEntryTest, TheLinesFollowTheMethodInTheirOrder)
{
    Point(L"A", 0.0, 0.0);
    Start(true, 0);
    using V = std::vector<long>;
    EXPECT_EQ((V{Dlg::LINE_RefId, Dlg::LINE_Method, Dlg::LINE_StartPt, Dlg::LINE_EndPt, Dlg::LINE_Length}), ShownLines());
    Method(Lines::RLM_AzimuthGrade);
    EXPECT_EQ((V{1, 2, 3, Dlg::LINE_Azimuth, Dlg::LINE_HDistGrid, Dlg::LINE_Grade}), ShownLines());
    Method(Lines::RLM_AzimuthDHeight);
    EXPECT_EQ((V{1, 2, 3, Dlg::LINE_Azimuth, Dlg::LINE_HDistGrid, Dlg::LINE_DHeight}), ShownLines());
    Method(Lines::RLM_TwoPoints);
    EXPECT_EQ((V{1, 2, 3, Dlg::LINE_EndPt, Dlg::LINE_Length}), ShownLines());
    EXPECT_EQ(StringC(L"R1"), Line(Dlg::LINE_RefId)->GetStringInputCtrl()->GetString());
    EXPECT_EQ(StringC(10005, 116), m_poEntry->GetTitle());
    GUI::AppManagerC::Instance().DeleteApplications();

    Start(true, 1);
    GUI::ComboBoxDynCtrlC* poMethods = Line(Dlg::LINE_Method)->GetComboBoxInputCtrl();
    EXPECT_EQ(Arcs::RAM_Radius, poMethods->GetItemId(0));
    EXPECT_EQ(Arcs::RAM_ThreePoints, poMethods->GetItemId(1));
    EXPECT_EQ((V{1, 2, 3, Dlg::LINE_EndPt, Dlg::LINE_Radius, Dlg::LINE_Length}), ShownLines());
    Method(Arcs::RAM_ThreePoints);
    EXPECT_EQ((V{1, 2, 3, Dlg::LINE_SecondPt, Dlg::LINE_EndPt, Dlg::LINE_Length}), ShownLines());
    EXPECT_EQ(StringC(10005, 118), m_poEntry->GetTitle());
}

// The first three points of the job are the default points; fewer points repeat the last.
TEST_F(ReferenceEntryTest, DefaultPointsComeFromTheFirstPointsOfTheJob)
{
    const ODM::DbObjectC aoPoints[] = {Point(L"P1", 0.0, 0.0), Point(L"P2", 10.0, 0.0), Point(L"P3", 10.0, 10.0)};
    struct CaseS
    {
        int nPoints;
        int nStart, nSecond, nEnd;
    };
    for (const CaseS& oCase : {CaseS{3, 0, 1, 2}, CaseS{2, 0, 1, 1}, CaseS{1, 0, 0, 0}})
    {
        SCOPED_TRACE(oCase.nPoints);
        if (oCase.nPoints < 3)
            m_poDb->DeletePoint(aoPoints[oCase.nPoints]);
        Start(true, 1);
        Method(Arcs::RAM_ThreePoints);
        EXPECT_EQ(aoPoints[oCase.nStart].GetId(), Chooser(Dlg::LINE_StartPt)->GetSelectedPointRef().GetId());
        EXPECT_EQ(aoPoints[oCase.nSecond].GetId(), Chooser(Dlg::LINE_SecondPt)->GetSelectedPointRef().GetId());
        EXPECT_EQ(aoPoints[oCase.nEnd].GetId(), Chooser(Dlg::LINE_EndPt)->GetSelectedPointRef().GetId());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// A line entered by azimuth runs that way from north; a grade of 10 % rises 0.1 m per
// metre; a height difference rises by it over the distance, none giving a level line.
TEST_F(ReferenceEntryTest, LinesByDirectionRunAlongTheAzimuthAndRiseByTheirGradeOrHeight)
{
    const ODM::DbObjectC oStart = Point(L"S", 1000.0, 2000.0, 50.0);
    struct CaseS
    {
        long lMethod;
        double dAzimuth;
        double dGradeOrHeight;
        double dEast, dNorth, dHeight;
    };
    const double dTenPercent = std::numbers::pi / 2.0 - std::atan(0.1);
    for (const CaseS& oCase : {CaseS{Lines::RLM_AzimuthGrade, std::numbers::pi / 2.0, dTenPercent, 1040.0, 2000.0, 54.0},
                               CaseS{Lines::RLM_AzimuthGrade, 0.0, dTenPercent, 1000.0, 2040.0, 54.0},
                               CaseS{Lines::RLM_AzimuthDHeight, std::numbers::pi, -2.0, 1000.0, 1960.0, 48.0},
                               CaseS{Lines::RLM_AzimuthDHeight, std::numbers::pi, 0.0, 1000.0, 1960.0, 50.0}})
    {
        SCOPED_TRACE(::testing::Message() << oCase.lMethod << " " << oCase.dAzimuth << " " << oCase.dGradeOrHeight);
        Start(true, 0);
        Method(oCase.lMethod);
        Choose(Dlg::LINE_StartPt, oStart);
        SetValue(Dlg::LINE_Azimuth, oCase.dAzimuth);
        SetValue(Dlg::LINE_HDistGrid, 40.0);
        SetValue(oCase.lMethod == Lines::RLM_AzimuthGrade ? Dlg::LINE_Grade : Dlg::LINE_DHeight, oCase.dGradeOrHeight);
        PressF1();
        ASSERT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
        const ODM::DbFeatureC oStored = Stored(L"R1");
        GMP::RefCountPtrC<GMP::GeometryBaseC> spShape;
        const GMP::SegmentC* poLine = Segment(oStored, spShape);
        ASSERT_NE(nullptr, poLine);
        EXPECT_NEAR(oCase.dEast, poLine->GetToPoint().GetX(), 1e-9);
        EXPECT_NEAR(oCase.dNorth, poLine->GetToPoint().GetY(), 1e-9);
        EXPECT_NEAR(oCase.dHeight, poLine->GetToPoint().GetZ(), 1e-9);
        EXPECT_EQ(4, oStored.GetType());
        Lines oRecord;
        oRecord.Attach(m_poDb->FindFeature(StringC(L"R1")));
        EXPECT_EQ(oCase.lMethod, oRecord.GetMethodLines());
        EXPECT_EQ(40.0, oRecord.GetHDistGrid());
        m_poDb->DeleteFeature(m_poDb->FindFeature(StringC(L"R1")));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    STO::ManageReferenceConfigSetC oSet;
    oSet.Load();
    EXPECT_EQ(Lines::RLM_AzimuthDHeight, oSet.m_lLastLineMethod) << "offered first next time";
    EXPECT_EQ(Arcs::RAM_Radius, oSet.m_lLastArcMethod) << "the arc method untouched";
}

// A negative radius bends the arc to the other side of the chord; the record keeps the
// method only, the ends are the geometry's.
TEST_F(ReferenceEntryTest, ARadiusArcBendsByTheSignOfItsRadius)
{
    const ODM::DbObjectC oA = Point(L"A", 0.0, 0.0);
    const ODM::DbObjectC oB = Point(L"B", 10.0, 0.0);
    double adCentreNorth[2] = {0.0, 0.0};
    for (const int nSign : {1, -1})
    {
        Start(true, 1);
        Choose(Dlg::LINE_StartPt, oA);
        Choose(Dlg::LINE_EndPt, oB);
        SetValue(Dlg::LINE_Radius, 13.0 * nSign);
        EXPECT_GT(Line(Dlg::LINE_Length)->GetDistanceInputCtrl()->GetValue(), 10.0) << "the length shown";
        PressF1();
        ASSERT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
        GMP::RefCountPtrC<GMP::GeometryBaseC> spShape;
        const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(Segment(Stored(L"R1"), spShape));
        ASSERT_NE(nullptr, poArc);
        EXPECT_NEAR(13.0, poArc->GetRadius(), 1e-9);
        adCentreNorth[nSign > 0 ? 0 : 1] = poArc->GetCenter().GetY();
        Arcs oRecord;
        oRecord.Attach(m_poDb->FindFeature(StringC(L"R1")));
        EXPECT_EQ(Arcs::RAM_Radius, oRecord.GetMethodArcs());
        m_poDb->DeleteFeature(m_poDb->FindFeature(StringC(L"R1")));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    EXPECT_NEAR(adCentreNorth[0], -adCentreNorth[1], 1e-9);
    EXPECT_NE(0.0, adCentreNorth[0]);
}

// Points kept only as latitude and longitude (a receiver's) give lines and arcs in latitude
// and longitude; points two apart on the ground are not taken as one. The length shown is
// the one in the job's grid: none without one.
TEST_F(ReferenceEntryTest, ReferencesOnGeographicPointsAreBuiltOnTheGround)
{
    constexpr double DEG = std::numbers::pi / 180.0;
    auto Geographic = [this](const wchar_t* pszId, double dNorthMetres, double dEastMetres) {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dNorth = 47.0 * DEG + dNorthMetres / 6367560.0;
        oPoint.m_dEast = 8.5 * DEG + dEastMetres / (6389125.0 * std::cos(47.0 * DEG));
        oPoint.m_dHeight = 500.0;
        oPoint.m_nCoordSystemKind = SensorData::PositionC::CK_Geodetic;
        oPoint.m_nHeightKind = SensorData::PositionC::HK_Ellipsoidal;
        return m_poDb->StorePoint(oPoint);
    };
    const ODM::DbObjectC oA = Geographic(L"GA", 0.0, 0.0);
    const ODM::DbObjectC oB = Geographic(L"GB", 0.0, 2.0);
    const ODM::DbObjectC oC = Geographic(L"GC", 1.0, 1.0);

    Start(true, 0);
    Method(Lines::RLM_AzimuthDHeight);
    Choose(Dlg::LINE_StartPt, oA);
    SetValue(Dlg::LINE_Azimuth, 0.0);
    SetValue(Dlg::LINE_HDistGrid, 40.0);
    SetValue(Dlg::LINE_DHeight, 4.0);
    PressF1();
    ASSERT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
    GMP::RefCountPtrC<GMP::GeometryBaseC> spShape;
    const GMP::SegmentC* poLine = Segment(Stored(L"R1"), spShape);
    ASSERT_NE(nullptr, poLine);
    // The meridian radius of curvature at 47°: 6 369 620 m.
    EXPECT_NEAR(47.0 * DEG + 40.0 / 6369620.0, poLine->GetToPoint().GetY(), 0.01 / 6369620.0) << "40 m north";
    EXPECT_NEAR(8.5 * DEG, poLine->GetToPoint().GetX(), 1e-10);
    EXPECT_NEAR(504.0, poLine->GetToPoint().GetZ(), 1e-3);
    GUI::AppManagerC::Instance().DeleteApplications();
    m_poDb->DeleteFeature(m_poDb->FindFeature(StringC(L"R1")));

    m_vlMessages.clear();
    Start(true, 1);
    Method(Arcs::RAM_ThreePoints);
    Choose(Dlg::LINE_StartPt, oA);
    Choose(Dlg::LINE_SecondPt, oC);
    Choose(Dlg::LINE_EndPt, oB);
    EXPECT_TRUE(Line(Dlg::LINE_Length)->GetDistanceInputCtrl()->IsEmpty()) << "no grid, no length";
    PressF1();
    EXPECT_TRUE(m_vlMessages.empty()) << "the points 1 m apart are distinct";
    ASSERT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
    EXPECT_NE(nullptr, Segment(Stored(L"R1"), spShape)) << "a half circle through the three";
    GUI::AppManagerC::Instance().DeleteApplications();

    // In the job's UTM grid, 38 km west of its meridian, the half circle (3.1423 m on the
    // ground by the radii the points were laid out with) is shorter by the grid's scale
    // there, 0.99962.
    m_poDb->GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM"), "EPSG:32632");
    Start(true, 1);
    Method(Arcs::RAM_ThreePoints);
    Choose(Dlg::LINE_StartPt, oA);
    Choose(Dlg::LINE_SecondPt, oC);
    Choose(Dlg::LINE_EndPt, oB);
    EXPECT_NEAR(3.1423 * 0.99962, Line(Dlg::LINE_Length)->GetDistanceInputCtrl()->GetValue(), 1e-4);
}

// Three points on one line span no arc: F1 says so and goes to the second point; a silent
// build still completes the feature, without a segment.
TEST_F(ReferenceEntryTest, ThreePointsOnOneLineAreRefusedAtTheSecondPoint)
{
    const ODM::DbObjectC oA = Point(L"A", 0.0, 0.0);
    const ODM::DbObjectC oB = Point(L"B", 5.0, 0.0);
    const ODM::DbObjectC oC = Point(L"C", 10.0, 0.0);
    Start(true, 1);
    Method(Arcs::RAM_ThreePoints);
    Choose(Dlg::LINE_StartPt, oA);
    Choose(Dlg::LINE_SecondPt, oB);
    Choose(Dlg::LINE_EndPt, oC);
    EXPECT_TRUE(Page()->BuildReference(false));
    GMP::CircularArcC oArc;
    EXPECT_FALSE(m_poModel->GetArcGeometry(oArc));
    m_vlMessages.clear();
    PressF1();
    EXPECT_EQ(std::vector<long>{5404}, m_vlMessages);
    EXPECT_EQ(0, m_lClosedWith) << "nothing stored";
    ASSERT_NE(nullptr, Page()->GetFocusCtrl());
    EXPECT_EQ(Line(Dlg::LINE_SecondPt), Page()->GetFocusCtrl());
}

// Heights of different kinds are all taken as of the common kind 2 for the construction;
// heights of one kind keep it.
TEST_F(ReferenceEntryTest, PointsOfMixedHeightKindsAreBuiltWithTheCommonKind)
{
    auto Kinded = [this](const wchar_t* pszId, double dEast, short nHeightKind) {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dHeight = 10.0;
        oPoint.m_nHeightKind = nHeightKind;
        return m_poDb->StorePoint(oPoint);
    };
    const ODM::DbObjectC oOne = Kinded(L"E1", 0.0, 1);
    const ODM::DbObjectC oOther = Kinded(L"E2", 10.0, 1);
    const ODM::DbObjectC oOrtho = Kinded(L"O1", 20.0, 0);
    for (const auto& [oEnd, nKind] : {std::pair{oOther, short{1}}, std::pair{oOrtho, short{2}}})
    {
        SCOPED_TRACE(nKind);
        Start(true, 0);
        Method(Lines::RLM_TwoPoints);
        Choose(Dlg::LINE_StartPt, oOne);
        Choose(Dlg::LINE_EndPt, oEnd);
        ASSERT_TRUE(Page()->BuildReference(false));
        GMP::LineC oLine;
        ASSERT_TRUE(m_poModel->GetLineGeometry(oLine));
        ASSERT_TRUE(oLine.GetSpatialReference());
        EXPECT_EQ(nKind, oLine.GetSpatialReference()->GetHeightKind());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    EXPECT_EQ(0, ABL::DBCommonFunctionsC::GetJobSpatialReference()->GetHeightKind()) << "the job's own stays";
}

// Each finding of the check in its order, with the message, the result and the line
// focused; nothing is stored and the entry stays.
TEST_F(ReferenceEntryTest, TheCheckReportsEachFindingInItsOrder)
{
    const ODM::DbObjectC oA = Point(L"A", 0.0, 0.0);
    const ODM::DbObjectC oB = Point(L"B", 10.0, 0.0);
    const ODM::DbObjectC oNear = Point(L"N", 0.0005, 0.0);
    const ODM::DbObjectC oC = Point(L"C", 5.0, 5.0);
    ODM::DbFeatureC oOther;
    oOther.SetName(StringC(L"TAKEN"));
    oOther.SetType(4);
    m_poDb->InsertFeature(oOther);
    struct CaseS
    {
        const char* pszRow;
        long lKind;
        long lMethod;
        const wchar_t* pszId;
        ODM::DbObjectC oStart, oSecond, oEnd;
        double dValue;
        long lMessage;
        long lResult;
        long lFocus;
    };
    const CaseS aoCases[] = {
        {"empty id", 0, Lines::RLM_TwoPoints, L"", oA, {}, oB, 0.0, 66, 1, Dlg::LINE_RefId},
        {"id of another feature", 0, Lines::RLM_TwoPoints, L"TAKEN", oA, {}, oB, 0.0, 65, 2, Dlg::LINE_RefId},
        {"no end point", 0, Lines::RLM_TwoPoints, L"R1", oA, {}, {}, 0.0, 463, 1, Dlg::LINE_StartPt},
        {"three points, one twice", 1, Arcs::RAM_ThreePoints, L"R1", oA, oB, oA, 0.0, 5404, 2, Dlg::LINE_StartPt},
        {"line on one point", 0, Lines::RLM_TwoPoints, L"R1", oA, {}, oA, 0.0, 5402, 2, Dlg::LINE_StartPt},
        {"points 0.0005 m apart", 0, Lines::RLM_TwoPoints, L"R1", oA, {}, oNear, 0.0, 5411, 2, Dlg::LINE_StartPt},
        {"radius too short", 1, Arcs::RAM_Radius, L"R1", oA, {}, oB, 4.999, 5407, 2, Dlg::LINE_Radius},
        {"radius of half the chord", 1, Arcs::RAM_Radius, L"R1", oA, {}, oB, 5.0, 0, 0, 0},
        {"negative radius of half the chord", 1, Arcs::RAM_Radius, L"R1", oA, {}, oB, -5.0, 0, 0, 0},
        {"three distinct points", 1, Arcs::RAM_ThreePoints, L"R1", oA, oC, oB, 0.0, 0, 0, 0},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszRow);
        Start(true, oCase.lKind);
        Method(oCase.lMethod);
        Line(Dlg::LINE_RefId)->GetStringInputCtrl()->SetString(StringC(oCase.pszId));
        for (const auto& [lId, oPoint] : {std::pair<long, ODM::DbObjectC>{Dlg::LINE_StartPt, oCase.oStart},
                                          {Dlg::LINE_SecondPt, oCase.oSecond}, {Dlg::LINE_EndPt, oCase.oEnd}})
        {
            if (Chooser(lId) != nullptr && oPoint.IsNull())
                Chooser(lId)->OnTextEntered(StringC());
            else if (Chooser(lId) != nullptr)
                Choose(lId, oPoint);
        }
        if (oCase.lMethod == Arcs::RAM_Radius && oCase.lKind == 1)
            SetValue(Dlg::LINE_Radius, oCase.dValue);
        m_vlMessages.clear();
        GUI::ComboLineCtrlC* poFocus = nullptr;
        EXPECT_EQ(oCase.lResult, Page()->CheckInput(poFocus));
        EXPECT_EQ(oCase.lMessage == 0 ? std::vector<long>{} : std::vector<long>{oCase.lMessage}, m_vlMessages);
        EXPECT_EQ(oCase.lFocus, poFocus == nullptr ? 0 : poFocus->GetId());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// A line by direction whose distance the line's range would refuse is a finding for a new
// and for an edited reference alike, and nothing is built from it.
TEST_F(ReferenceEntryTest, ALineByDirectionWithoutUsableDistanceIsRefusedNewOrEdited)
{
    const ODM::DbObjectC oStart = Point(L"S", 0.0, 0.0);
    for (const double dDistance : {0.0, -1.0, 0.0005})
    {
        for (const bool bNew : {true, false})
        {
            SCOPED_TRACE(::testing::Message() << dDistance << (bNew ? " new" : " edited"));
            ODM::DbFeatureRefC oEdit;
            if (!bNew)
            {
                ODM::DbFeatureC oFeature;
                oFeature.SetName(StringC(L"OLD"));
                oFeature.SetType(4);
                oFeature.GetRecord()->SetTableName("ReferenceLines");
                oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}});
                oEdit = ODM::DbFeatureRefC(m_poDb->InsertFeature(oFeature));
                Lines oRecord;
                oRecord.Attach(oEdit.GetObject());
                ODM::DbTransactionC oTransaction;
                oTransaction.Begin();
                oRecord.SetMethodLines(Lines::RLM_AzimuthDHeight);
                oRecord.SetStartPt(oStart);
                oRecord.SetHDistGrid(dDistance);
                oRecord.SetDHeight(1.0);
                oTransaction.Commit();
            }
            Start(bNew, 0, oEdit);
            if (bNew)
            {
                Method(Lines::RLM_AzimuthDHeight);
                m_poModel->SetHDistGrid(dDistance);
                Line(Dlg::LINE_HDistGrid)->GetDistanceInputCtrl()->SetEmpty();
            }
            GUI::ComboLineCtrlC* poFocus = nullptr;
            EXPECT_EQ(Dlg::CHK_Invalid, Page()->CheckInput(poFocus));
            EXPECT_EQ(Dlg::LINE_HDistGrid, poFocus == nullptr ? 0 : poFocus->GetId());
            EXPECT_FALSE(Page()->BuildReference(true));
            PressF1();
            EXPECT_EQ(0, m_lClosedWith) << "the entry stays";
            GUI::AppManagerC::Instance().DeleteApplications();
            if (!bNew)
                m_poDb->DeleteFeature(oEdit.GetObject());
        }
    }
}

// An edited reference shows its stored values display only; a point gone from the job is
// disabled and told once.
TEST_F(ReferenceEntryTest, AnEditedReferenceShowsItsValuesAndTellsOnceOfPointsGone)
{
    const ODM::DbObjectC oA = Point(L"A", 0.0, 0.0);
    const ODM::DbObjectC oB = Point(L"B", 10.0, 0.0);
    Start(true, 0);
    PressF1();
    ASSERT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
    GUI::AppManagerC::Instance().DeleteApplications();
    const ODM::DbFeatureRefC oStored(m_poDb->FindFeature(StringC(L"R1")));
    m_poDb->DeletePoint(oA);
    m_poDb->DeletePoint(oB);
    m_vlMessages.clear();
    Start(false, 0, oStored);
    EXPECT_EQ(StringC(10005, 117), m_poEntry->GetTitle());
    EXPECT_EQ(std::vector<long>{5413}, m_vlMessages);
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, Line(Dlg::LINE_StartPt)->GetCtrlState());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Line(Dlg::LINE_Method)->GetCtrlState());
    EXPECT_EQ(nullptr, Chooser(Dlg::LINE_StartPt)) << "no chooser for a stored reference";
}

// Renaming a stored reference keeps its geometry; the job refusing the store leaves the
// entry open and the job as it was.
TEST_F(ReferenceEntryTest, ARenameIsStoredAndARefusedStoreKeepsTheEntryOpen)
{
    Point(L"A", 0.0, 0.0);
    Point(L"B", 10.0, 0.0);
    Start(true, 0);
    PressF1();
    GUI::AppManagerC::Instance().DeleteApplications();
    const ODM::DbFeatureRefC oStored(m_poDb->FindFeature(StringC(L"R1")));

    Start(false, 0, oStored);
    Line(Dlg::LINE_RefId)->OnTextEntered(StringC(L"R2"));
    m_vlMessages.clear();
    ODM::DbFaultC::FailAt("Commit");
    PressF1();
    EXPECT_EQ(0, m_lClosedWith) << "still open";
    EXPECT_EQ(std::vector<long>{9997}, m_vlMessages);
    EXPECT_FALSE(m_poDb->FindFeature(StringC(L"R1")).IsNull());
    PressF1();
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
    EXPECT_TRUE(m_poDb->FindFeature(StringC(L"R1")).IsNull());
    GMP::RefCountPtrC<GMP::GeometryBaseC> spShape;
    const GMP::SegmentC* poLine = Segment(Stored(L"R2"), spShape);
    ASSERT_NE(nullptr, poLine);
    EXPECT_DOUBLE_EQ(10.0, poLine->GetLength());
}

// A job that fails while its points are read for the reference says why in the job's own
// error box, not as points that cannot be used; the entry stays open for another try.
TEST_F(ReferenceEntryTest, AJobErrorWhileTheReferenceIsBuiltIsToldAsTheJobsError)
{
    Point(L"A", 0.0, 0.0);
    Point(L"B", 10.0, 0.0);
    Start(true, 0);
    m_vlMessages.clear();
    ABL::SetDbErrorMessageHandler(ABL::ShowDbErrorBox);
    ODM::DbFaultC::FailAt("LoadPoint");
    EXPECT_FALSE(Page()->BuildReference(true));
    GUI::AppManagerC::Instance().DispatchEvents();
    ABL::SetDbErrorMessageHandler(ABL::DbErrorMessageHandlerT());
    EXPECT_EQ(std::vector<long>{9997}, m_vlMessages);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    PressF1();
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
}

// F5 opens the data management of the reference's job: another job than the measurement
// job becomes it while the data management is open, and the one before comes back after.
// A job that cannot be made the measurement job opens nothing, and a close after it leaves
// the measurement job as it was.
TEST_F(ReferenceEntryTest, F5ShowsThePointsOfTheReferencesJobAndBringsTheMeasurementJobBack)
{
    Point(L"A", 0.0, 0.0);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    const ODM::JobInfoC oMeasInfo = oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
    ASSERT_TRUE(ABL::JobComboBoxC::ActivateJob(&oMeasInfo, ODM::DEV_LocalMemory, ABL::AppSystemInfoC::JM_MeasJob));
    auto* poFramework = ABL::AppSystemInfoC::Instance();
    const auto MeasJobName = [poFramework] { return poFramework->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob).GetName(); };
    for (const bool bFails : {false, true})
    {
        SCOPED_TRACE(bFails ? "activation fails" : "activation works");
        Start(true, 0);
        poFramework->SetJobErrorState(ABL::AppSystemInfoC::JM_MeasJob, bFails ? 1 : 0);
        GUI::ControllerC* poPage = m_poEntry->GetInputController();
        Page()->OnF5Pressed();
        auto* poData = dynamic_cast<ABL::DataManagementControllerC*>(
            poPage->GetController(STO::ManageNewEditInputControllerC::CTL_DataManagement));
        EXPECT_EQ(!bFails, poData != nullptr);
        EXPECT_EQ(!bFails, Page()->IsJobSwitched());
        EXPECT_EQ(StringC(bFails ? L"Meas" : L"Refs"), MeasJobName());
        if (bFails)
            EXPECT_EQ(StringC(10005, 103), GUI::GetInfoMessage());
        else
            poData->Close(GUI::EC_KEY_ESC);
        GUI::AppManagerC::Instance().DispatchEvents();
        Page()->OnDataManagementClosed(ODM::DbObjectC());
        poFramework->SetJobErrorState(ABL::AppSystemInfoC::JM_MeasJob, 0);
        EXPECT_EQ(StringC(L"Meas"), MeasJobName());
        EXPECT_FALSE(Page()->IsJobSwitched());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    poFramework->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
}
} // namespace
