// The quickline step: its name by the lines the job holds and the data management lets
// go, the line made of the two points and stored, what the model then holds, the messages
// of a line that cannot be made, the rotation of the shifts, the map's picking order and
// the quickline that cannot be found again.
#include "REF_DefineQuicklineController.h"
#include "REF_DefineQuicklineDialog.h"
#include "REF_RefLineModel.h"
#include "STO_ManageReferenceNewEditModel.h"

#include "ABL/DataManagementControllerC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/ReportDbError.h"
#include "ABL/StoredObjectManagement.h"
#include "GMP/PolycurveC.h"
#include "GTK_ReferenceGeometry.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/DistanceUnit.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"

#include "DefineLineFixture.h"

#include <cmath>

namespace
{
using RefLineTest::App;
using RefLineTest::Reports;
using REF::RefLineModelC;
using Quickline = REF::DefineQuicklineControllerC;

// Adds to the line fixture the points a quickline is made of and a way to the quickline step. Page
// and Step need that step to be open.
class DefineQuicklineTest : public RefLineTest::DefineLineFixture
{
protected:
    void TearDown() override
    {
        // Both switches are static and would outlast a test that stopped halfway, so they are set
        // back here, before the base closes the job.
        ABL::SetStoredObjectsReleased(false);
        ODM::DbFaultC::Clear();
        DefineLineFixture::TearDown();
    }
    // Stores a point at height 10 in a transaction of its own and commits it. A fault armed at
    // Commit would strike here too, so points are stored before one is armed.
    ODM::DbObjectC Point(const wchar_t* pszId, double dEast, double dNorth)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = 10.0;
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oStored = m_poJob->StorePoint(oPoint);
        oTransaction.Commit();
        return oStored;
    }
    // Any short line will do, since the tests of the name look at names and kinds and not at the
    // geometry.
    GMP::Polyline2DC Straight()
    {
        GMP::Polyline2DC oShape;
        oShape.AddSegment(GMP::LineC(GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 1, 0)));
        return oShape;
    }
    // Task 11 is the one that leads to the quickline step. Unlike in OpenLineStep, fnBefore runs
    // after the task is set, so it can change what setting the task left in the model.
    void OpenQuickline(const std::function<void()>& fnBefore = {})
    {
        Start(false);
        Running()->SetDefinitionsMade(false);
        Model().SetTask(11);
        if (fnBefore)
        {
            fnBefore();
        }
        CloseAs(App::CTL_SELECT_TASK, GUI::EC_KEY_CONT);
        ASSERT_EQ(App::CTL_DEFINE_QUICKLINE, ActiveId()) << Reports();
    }
    static Quickline* Step()
    {
        return dynamic_cast<Quickline*>(Running()->GetController(App::CTL_DEFINE_QUICKLINE));
    }
    static REF::DefineQuicklineDialogC& Page() { return *Step()->GetInputDialog(); }
    // A null point leaves its line without one.
    void Choose(const ODM::DbObjectC& oStart, const ODM::DbObjectC& oEnd)
    {
        for (const auto& [poLine, oPoint] : {std::pair{Page().GetStartPointCtrl(), oStart},
                                             std::pair{Page().GetEndPointCtrl(), oEnd}})
        {
            // The job is taken away and given again so that the control starts afresh with it. A
            // point stored after the step was opened, such as B in the test of the refused line,
            // can then be chosen too.
            poLine->SetJob(nullptr);
            poLine->SetJob(m_poJob.get());
            poLine->SelectedPointRef(oPoint);
        }
        // The points are set from the program here, so the distance is brought up to date by hand.
        Page().UpdateDistance();
    }
    template <class T> static T Item(long lId)
    {
        T oValue{};
        Model().GetItemVal(lId, oValue);
        return oValue;
    }
    // An id that cannot be loaded gives an empty name, which matches none of the expected names.
    std::string StoredName(unsigned long ulId) const
    {
        ODM::DbFeatureC oFeature;
        return m_poJob->LoadFeature(ODM::DbObjectC(m_poJob.get(), ODM::OK_Feature, ulId), oFeature)
                   ? oFeature.GetName().ToUtf8()
                   : std::string();
    }
};

TEST_F(DefineQuicklineTest, TheNameIsTheFirstNumberNoObjectHolds)
{
    // Names are QuickLn and a number counted up from 1, and the first free one is taken, so a gap
    // at 2 is filled before 4 is tried. With bReleased the data management lets a stored line go,
    // and its number becomes free again: with 1 and 2 released, the answer is 1.
    const struct
    {
        const char* pszCase;
        std::vector<const wchar_t*> vecLines;
        bool bOtherKind;
        bool bReleased;
        const char* pszName;
    } aRows[] = {
        {"none", {}, false, false, "QuickLn1"},
        {"1 and 2 kept", {L"QuickLn1", L"QuickLn2"}, false, false, "QuickLn3"},
        {"a gap", {L"QuickLn1", L"QuickLn3"}, false, false, "QuickLn2"},
        {"another kind under 1", {}, true, true, "QuickLn2"},
        {"1 and 2 released", {L"QuickLn1", L"QuickLn2"}, false, true, "QuickLn1"},
        {"names that only look like one", {L"QuickLn01", L"QuickLn1x", L"QuickLn", L"quickln1", L"QuickLn-1"},
         false, false, "QuickLn1"},
        // The second pass lets go the other line of that name and goes on past it.
        {"two under 1 released", {L"QuickLn1", L"QuickLn1"}, false, true, "QuickLn2"},
    };
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(oRow.pszCase);
        // The rows share one job, so the lines of the row before are deleted first.
        for (const ODM::DbObjectC& oLine : m_poJob->FindFeatures())
        {
            m_poJob->DeleteFeature(oLine);
        }
        for (const wchar_t* pszName : oRow.vecLines)
        {
            StoreShape(pszName, Straight());
        }
        ODM::DbObjectC oOther;
        if (oRow.bOtherKind)
        {
            ODM::DbFeatureC oFeature;
            oFeature.SetShape(Straight());
            oFeature.SetName(StringC(L"QuickLn1"));
            // StoreShape writes type 4; type 8 makes this an object of another kind. It still
            // occupies the name, so the answer is QuickLn2 even though objects are being released.
            oFeature.SetType(8);
            ABL::DbTransactionGuardC oTransaction(1, 0);
            oOther = m_poJob->InsertFeature(oFeature);
            oTransaction.Commit();
        }
        // Set after the lines are stored and before the name is made, which is where the question
        // whether an object may go arises.
        ABL::SetStoredObjectsReleased(oRow.bReleased);
        StringC strName;
        EXPECT_TRUE(Quickline::CreateQuicklineName(m_poJob.get(), strName));
        EXPECT_EQ(oRow.pszName, strName.ToUtf8());
        if (oRow.bOtherKind)
        {
            // The object must still be in the job under its old name, as its kind is not one the
            // quickline may replace.
            EXPECT_EQ("QuickLn1", StoredName(oOther.GetId())) << "never handed to the data management";
        }
    }
}

TEST_F(DefineQuicklineTest, F1StoresTheStraightAndMakesItTheTasksLine)
{
    const ODM::DbObjectC oA = Point(L"A", 0.0, 0.0);
    const ODM::DbObjectC oB = Point(L"B", 30.0, 40.0);
    // Reversed beforehand, so that the check on the next line shows the step itself setting the
    // direction forward.
    OpenQuickline([] { Model().SetReverseLine(true); });
    EXPECT_FALSE(Model().IsReverseLine()) << "a quickline is used forward";
    EXPECT_EQ(3u, Page().GetHeightCtrl()->GetComboBoxInputCtrl()->GetItemCount()) << "no DTM";
    // A is at (0, 0) and B at (30, 40), so the distance shown and the length of the stored line
    // are both 50.
    Choose(oA, oB);
    EXPECT_DOUBLE_EQ(50.0, Page().GetDistanceCtrl()->GetDistanceInputCtrl()->GetValue());
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(App::CTL_MEASURE_LINE, ActiveId()) << Reports();
    // The model's line index is the id of the stored feature, which the next check proves by
    // loading the name with it.
    const unsigned long ulId = static_cast<unsigned long>(Item<long>(RefLineModelC::MI_LINE_INDEX));
    EXPECT_EQ("QuickLn1", StoredName(ulId));
    EXPECT_EQ("QuickLn1", Item<StringC>(RefLineModelC::MI_LINE_NAME).ToUtf8());
    EXPECT_EQ("straight", Item<StringC>(RefLineModelC::MI_LINE_TYPE).ToUtf8());
    EXPECT_DOUBLE_EQ(50.0, Item<double>(RefLineModelC::MI_LINE_LENGTH));
    EXPECT_EQ(1L, Item<long>(RefLineModelC::MI_SEGMENT_INDEX));
    // A new quickline has nothing defined on it, so chainage, offsets and distance along the line
    // must all start at 0.
    for (const long lItem : {long(RefLineModelC::MI_LINE_START_CHAINAGE), long(RefLineModelC::MI_DEFINED_OFFSET),
                             long(RefLineModelC::MI_DEFINED_VERTICAL_OFFSET),
                             long(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE), long(RefLineModelC::MI_DEFINED_CHAINAGE)})
    {
        EXPECT_DOUBLE_EQ(0.0, Item<double>(lItem)) << lItem;
    }
    // The toolkit takes the stored quickline as a reference like any job line.
    GTK::GtkModelC oToolkit;
    // The toolkit looks the line up by name in the database it is given, so both are set before
    // the geometry is created.
    oToolkit.SetDatabase(m_poJob.get());
    oToolkit.m_strLineName = StringC(L"QuickLn1");
    ASSERT_TRUE(oToolkit.CreateReferenceGeometry());
    EXPECT_NEAR(50.0, oToolkit.m_poReference->GetLength(), 1e-9);
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(DefineQuicklineTest, ALineThatCannotBeMadeIsSaidAndNothingStored)
{
    const ODM::DbObjectC oA = Point(L"A", 0.0, 0.0);
    // Half a millimetre from A, below the shortest line of 0.001 m.
    const ODM::DbObjectC oNear = Point(L"N", 0.0005, 0.0);
    OpenQuickline();
    // The rows run from a missing point through one point used twice to two points too close
    // together; each case has its own message. The limit is shown in the surveyor's unit with
    // three decimals: 0.001 m divided by 0.3048 is 0.00328 ft, shown as 0.003.
    const struct
    {
        const char* pszCase;
        ODM::DbObjectC oStart;
        ODM::DbObjectC oEnd;
        GUI::DistanceUnitE eUnit;
        const char* pszText;
    } aRows[] = {
        {"no end point", oA, ODM::DbObjectC(), GUI::DU_Metre, "Choose the start point and the end point."},
        {"the same point", oA, oA, GUI::DU_Metre, "The start and end point must be different points."},
        {"0.5 mm apart", oA, oNear, GUI::DU_Metre, "The points lie closer together than 0.001."},
        // The shortest line in the surveyor's unit: 0.001 m is 0.00328 ft.
        {"0.5 mm apart in feet", oA, oNear, GUI::DU_InternationalFoot, "The points lie closer together than 0.003."},
    };
    // The distance unit holds for the whole program, so the one found here is put back after the
    // rows.
    const GUI::DistanceUnitE eUnit = GUI::GetDistanceUnit();
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(oRow.pszCase);
        m_vecTexts.clear();
        // Changed before the points are chosen, as the distance and the message are both expressed
        // in it.
        GUI::SetDistanceUnit(oRow.eUnit);
        Choose(oRow.oStart, oRow.oEnd);
        // The distance stays empty and does not show 0, for points too close together as well as
        // for a missing one.
        EXPECT_TRUE(Page().GetDistanceCtrl()->GetDistanceInputCtrl()->IsEmpty());
        Press(GUI::KeyC::Function(GUI::FKEY_F1));
        // Asserted before the first text is read, and proof that a single message is shown for
        // each try.
        ASSERT_EQ(1u, m_vecTexts.size());
        EXPECT_EQ(oRow.pszText, m_vecTexts[0]);
        EXPECT_EQ(App::CTL_DEFINE_QUICKLINE, ActiveId());
    }
    GUI::SetDistanceUnit(eUnit);
    EXPECT_TRUE(m_poJob->FindFeatures().empty());
    // A job that refuses the line is told by its box; the step stays for another try.
    m_vecBoxes.clear();
    // B is stored before the fault is armed, because storing a point commits as well and would
    // otherwise be the call that fails.
    Choose(oA, Point(L"B", 30.0, 40.0));
    ODM::DbFaultC::FailAt("Commit");
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    ODM::DbFaultC::Clear();
    EXPECT_EQ(std::vector<long>{ABL::MSG_DbError}, m_vecBoxes);
    EXPECT_EQ(App::CTL_DEFINE_QUICKLINE, ActiveId());
    // The failed commit must leave no line behind, so that a second F1 would again find the first
    // name free.
    EXPECT_TRUE(m_poJob->FindFeatures().empty());
}

TEST_F(DefineQuicklineTest, TheShiftsRotateTheLineAboutItsStart)
{
    const ODM::DbObjectC oA = Point(L"A", 10.0, 10.0);
    // B lies 20 due north of A, so without a rotation the line runs from (10, 10) to (10, 30).
    const ODM::DbObjectC oB = Point(L"B", 10.0, 30.0);
    // A clear angle in radians, and one below the 1e-10 under which the line is expected not to
    // turn.
    for (const double dRotation : {0.5, 1e-11})
    {
        SCOPED_TRACE(dRotation);
        OpenQuickline([dRotation] {
            // The two items are declared in the model first, so that the values set on the next
            // lines have a place to go. This happens before the step is made.
            Model().DeclareMissingItems({REF_LINE_ITEM(MI_APPLY_SHIFTS, VT_Boolean), REF_LINE_ITEM(MI_ROTATION_ANGLE, VT_Real)});
            Model().SetApplyShifts(true);
            Model().SetItemVal(RefLineModelC::MI_ROTATION_ANGLE, dRotation);
        });
        Choose(oA, oB);
        Press(GUI::KeyC::Function(GUI::FKEY_F1));
        ODM::DbFeatureC oFeature;
        // Loaded by the id in the model and not by name, since the line of the first angle is
        // still in the job during the second.
        ASSERT_TRUE(m_poJob->LoadFeature(
            ODM::DbObjectC(m_poJob.get(), ODM::OK_Feature, Item<long>(RefLineModelC::MI_LINE_INDEX)), oFeature));
        const auto spShape = oFeature.GetShape();
        // The curve points into the shape, so spShape has to stay alive for as long as poCurve is
        // used.
        const auto* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
        ASSERT_NE(nullptr, poCurve);
        ASSERT_EQ(1u, poCurve->GetSegmentCount());
        const GMP::SegmentC* poLine = poCurve->GetSegment(0);
        EXPECT_NEAR(20.0, poLine->GetLength(), 1e-9);
        EXPECT_NEAR(10.0, poLine->GetFromPoint().GetX(), 1e-9);
        const double dAngle = dRotation < 1e-10 ? 0.0 : dRotation;
        // A positive angle turns the line to the left. With 0.5 the end moves from (10, 30) to
        // about (0.411, 27.552), while the start and the length of 20 stay as they were.
        EXPECT_NEAR(10.0 - 20.0 * std::sin(dAngle), poLine->GetToPoint().GetX(), 1e-9);
        EXPECT_NEAR(10.0 + 20.0 * std::cos(dAngle), poLine->GetToPoint().GetY(), 1e-9);
        StopRunning();
    }
}

TEST_F(DefineQuicklineTest, TheMapTakesTheStartTheEndAndTheStartAgain)
{
    const ODM::DbObjectC oA = Point(L"A", 0.0, 0.0);
    const ODM::DbObjectC oB = Point(L"B", 30.0, 40.0);
    OpenQuickline([] { Model().SetDtmUsed(true); });
    // The DTM set before the step opened adds a fourth height mode to the usual three.
    EXPECT_EQ(4u, Page().GetHeightCtrl()->GetComboBoxInputCtrl()->GetItemCount()) << "with a DTM";
    Choose(oA, oB);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    // The map works on a model of its own, so the points have to be carried over whenever the page
    // changes.
    STO::ManageReferenceNewEditModelC& oMap = *Step()->GetNewEditModel();
    EXPECT_EQ(oA, oMap.GetStartPointRef()) << "the Line page's points go to the map";
    EXPECT_EQ(oB, oMap.GetEndPointRef());
    // Start and end are swapped, so that the check after the return can tell the map's points from
    // those the page held before.
    oMap.SetStartPointRef(oB);
    oMap.SetEndPointRef(oA);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    EXPECT_EQ(oB, Page().GetStartPointCtrl()->GetSelectedPointRef()) << "and back";
    // The distance is the same in both directions, so it shows that the field was filled again and
    // not lost.
    EXPECT_DOUBLE_EQ(50.0, Page().GetDistanceCtrl()->GetDistanceInputCtrl()->GetValue());
}

TEST_F(DefineQuicklineTest, AQuicklineThatCannotBeFoundAgainKeepsTheStepOpen)
{
    const ODM::DbObjectC oA = Point(L"A", 0.0, 0.0);
    const ODM::DbObjectC oB = Point(L"B", 30.0, 40.0);
    OpenQuickline();
    Choose(oA, oB);
    // The store's commit arms a failure of the next read: the look-up of the stored line.
    ODM::DbFaultC::RunAt("Commit", [] { ODM::DbFaultC::FailAt("Begin"); });
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(App::CTL_DEFINE_QUICKLINE, ActiveId()) << "measuring would start without a line";
    // The box of the quickline step and not the job's error box, as the line was stored and merely
    // not found.
    EXPECT_EQ(std::vector<long>{7777}, m_vecBoxes);
    ASSERT_EQ(1u, m_vecTexts.size());
    EXPECT_NE(std::string::npos, m_vecTexts[0].find("QuickLn1"));
    // The model must not take a line it could not look up, so its index stays at 0.
    EXPECT_EQ(0L, Item<long>(RefLineModelC::MI_LINE_INDEX));
    // The fault is lifted before the test looks for the line itself.
    ODM::DbFaultC::Clear();
    EXPECT_FALSE(GTK::GtkModelC::FindLineByName(StringC(L"QuickLn1"), m_poJob.get(), 0xFFFF).IsNull())
        << "the stored line stays for the Line page";
}
// F5 runs the data management on the data job made the measurement job, so that a point
// keyed in there is one the point lines offer; the measurement job before comes back when
// it closes. A data job that cannot be made the measurement job is said and opens nothing.
TEST_F(DefineQuicklineTest, F5EditsTheDataJobsPointsAndBringsTheMeasurementJobBack)
{
    Point(L"A", 0.0, 0.0);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    // A second job on a connection of its own, so that the names show which job is the measurement
    // job at each moment.
    const ODM::JobInfoC oMeasInfo = oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
    ASSERT_TRUE(ABL::JobComboBoxC::ActivateJob(&oMeasInfo, ODM::DEV_LocalMemory, ABL::AppSystemInfoC::JM_MeasJob));
    ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    const auto MeasJobName = [poFramework] {
        return poFramework->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob).GetName().ToUtf8();
    };
    OpenQuickline();
    // One point is offered, A, which gives the count that the new point is measured against at the
    // end.
    ASSERT_EQ(1u, Page().GetStartPointCtrl()->GetListedPoints().size());

    // The error state makes the change of the measurement job fail, and it is taken back straight
    // after the key so that the second F5 can succeed.
    poFramework->SetJobErrorState(ABL::AppSystemInfoC::JM_MeasJob, 1);
    Press(GUI::KeyC::Function(GUI::FKEY_F5));
    poFramework->SetJobErrorState(ABL::AppSystemInfoC::JM_MeasJob, 0);
    EXPECT_EQ(nullptr, Step()->GetController(Quickline::CTL_DataManagement));
    ASSERT_EQ(1u, m_vecTexts.size());
    EXPECT_EQ(StringC(10010, 384).ToUtf8(), m_vecTexts[0]);
    // A refused change must leave the measurement job as it was.
    EXPECT_EQ("Meas", MeasJobName());

    Press(GUI::KeyC::Function(GUI::FKEY_F5));
    auto* poData = dynamic_cast<ABL::DataManagementControllerC*>(Step()->GetController(Quickline::CTL_DataManagement));
    ASSERT_NE(nullptr, poData);
    EXPECT_EQ(Quickline::CTL_DataManagement, Step()->GetActiveControllerId());
    // While the data management is open, the data job is also the measurement job.
    EXPECT_EQ("RefLine", MeasJobName());
    // Stored straight into the data job while the data management is open, as a point keyed in
    // there would be.
    Point(L"B", 30.0, 40.0);
    poData->Close(GUI::EC_KEY_ESC);
    // Closing takes effect when the events are dispatched; after that the controller is gone and
    // the former job is back.
    Dispatch();
    EXPECT_EQ(nullptr, Step()->GetController(Quickline::CTL_DataManagement));
    EXPECT_EQ("Meas", MeasJobName());
    // A and B: the page has read the points again on the return without being opened anew.
    EXPECT_EQ(2u, Page().GetStartPointCtrl()->GetListedPoints().size()) << "the new point is offered";
    EXPECT_EQ(App::CTL_DEFINE_QUICKLINE, ActiveId());
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
    // The measurement job lives on the local connection, so the framework gives it up before that
    // connection goes out of scope.
    poFramework->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
}
} // namespace
