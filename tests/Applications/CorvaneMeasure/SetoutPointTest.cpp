// Staking a point of the job from the extras menu: the point chosen in the data
// management becomes the defined point, its height on request the defined height; points
// that cannot be placed are refused.
#include "ExtrasFixture.h"

#include "ABL/AppSystemInfoC.h"
#include "CV_RoadDataManagementController.h"
#include "CV_SetoutModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbPointS.h"

#include <gtest/gtest.h>

namespace ExtrasTest
{
namespace
{
using Ctl = CV::RoadDataManagementControllerC;

// Runs the point view as a real application on a job of four points that share one plan position
// but differ in dimension or coordinate system. Choose seeds the defined point, starts the view,
// marks a point, presses F1 and tells whether the application has ended. The tests then compare
// the setout model with the seeds, the recorded boxes with the expected texts, and the commands
// that reached the method. A view that refuses a point stays open, so a loop has to delete the
// applications before its next run.
GUI::AppManagerC& Manager()
{
    return GUI::AppManagerC::Instance();
}

class SetoutPointTest : public ExtrasFixture
{
protected:
    void SetUp() override
    {
        ExtrasFixture::SetUp();
        ODM::DbDatabaseC& oJob = CreateJob(L"Meas");
        AddPoint(oJob, L"P3D", 3, 0);
        AddPoint(oJob, L"P2D", 2, 0);
        AddPoint(oJob, L"PH", 1, 0);
        AddPoint(oJob, L"PGEO", 3, SensorData::PositionC::CK_Geodetic);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &oJob, oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        // The info message is global; text left by an earlier test could otherwise satisfy the
        // test that reads it.
        GUI::ClearInfoMessage();
    }
    void TearDown() override
    {
        // The views go, and their pending events with them, before the base fixture is taken down.
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        ExtrasFixture::TearDown();
    }
    // PH, with dimension 1, still gets an easting and a northing, so its refusal has to come from
    // the dimension and not from missing numbers. Only dimension 2 leaves the height undefined.
    static void AddPoint(ODM::DbDatabaseC& oJob, const wchar_t* pszId, short nDimension, short nKind)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = 120.0;
        oPoint.m_dNorth = 2.5;
        oPoint.m_dHeight = nDimension == 2 ? ODM::DB_UNDEFINED_DOUBLE : 101.25;
        oPoint.m_nDimension = nDimension;
        oPoint.m_nCoordSystemKind = nKind;
        // A fatal assertion needs a void function and leaves only AddPoint; SetUp would go on with
        // the next point.
        ASSERT_FALSE(oJob.StorePoint(oPoint).IsNull());
    }
    // The view of the job's points, a point (null: none) chosen with F1; the view closes or stays.
    bool Choose(ExtrasMethodC* poMethod, const wchar_t* pszId)
    {
        m_poMethod = poMethod;
        // The seeds 7 and 8 differ from the 120 and 2.5 of the stored points, so a test can tell a
        // replaced defined point from an untouched one.
        SetoutModel()->SetDouble(CV::MVI_DefEst, KRT::ValueC(7.0));
        SetoutModel()->SetDouble(CV::MVI_DefNor, KRT::ValueC(8.0));
        // Starts as false, so a true afterwards must come from the answer to the height question.
        SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, false);
        auto* poApplication = new GUI::ApplicationC();
        m_poController = new Ctl();
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_TRUE(poApplication->AddController(1, m_poController, true));
        // The manager keeps the exit codes of every run: each run has an id of its own.
        static long s_lRuns = 0;
        // The counter lives on across tests: the first run gets 5107, the second 5207. With a
        // repeated id the exit code of an earlier run would make a view that is still open look
        // closed.
        const long lApplicationId = 5007 + 100 * ++s_lRuns;
        Manager().StartApplication(poApplication, lApplicationId);
        Manager().DispatchEvents();
        if (pszId != nullptr)
        {
            EXPECT_TRUE(m_poController->MarkPoint(StringC(pszId)));
        }
        m_poController->OnF1Pressed();
        Manager().DispatchEvents();
        // An exit code exists only once the application has ended, so false means that the view
        // stayed open.
        return Manager().GetExitCode(lApplicationId).has_value();
    }
    static double Item(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }

    ExtrasMethodC* m_poMethod = nullptr;
    Ctl* m_poController = nullptr;
};

// Both answers take the plan position and close the view; the answer decides only whether the
// height is applied as well.
TEST_F(SetoutPointTest, APointBecomesTheDefinedPointAndItsHeightOnlyWithKeyFour)
{
    struct CaseS
    {
        unsigned short unKey;
        bool bHeight;
    } aCases[] = {{5, true}, {0, false}};  // F6 yes, F1 no
    for (const CaseS& oCase : aCases)
    {
        m_vecBoxes.clear();
        m_vecAnswers = {oCase.unKey};
        ASSERT_TRUE(Choose(UseExtrasMethod(7), L"P3D"));
        EXPECT_DOUBLE_EQ(120.0, Item(CV::MVI_DefEst));
        EXPECT_DOUBLE_EQ(2.5, Item(CV::MVI_DefNor));
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(Ctl::MSG_TAKE_HEIGHT, m_vecBoxes[0].lNumber);
        EXPECT_EQ(oCase.bHeight, SetoutModel()->GetBool(CV::MVI_ApplyDefHgt));
        // The height is compared only after a yes. After a no, the model may still hold the 101.25
        // of the case before.
        if (oCase.bHeight)
        {
            EXPECT_DOUBLE_EQ(101.25, Item(CV::MVI_DefHgtUsr));
        }
        // Exactly one command reaches the method, whichever way the height question was answered.
        EXPECT_EQ(std::vector<long>{5005}, m_poMethod->m_vecCommands);
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        m_poMethod->m_vecCommands.clear();
    }
}

// With an undefined height there is nothing to ask, so the view closes without a box and leaves an
// info message instead.
TEST_F(SetoutPointTest, APointWithoutHeightIsTakenWithoutTheQuestion)
{
    ASSERT_TRUE(Choose(UseExtrasMethod(7), L"P2D"));
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_DOUBLE_EQ(120.0, Item(CV::MVI_DefEst));
    EXPECT_EQ(StringC(ODM::DbApplicationC::AT_Corvane, Ctl::TOK_NO_HEIGHT).ToUtf8(), GUI::GetInfoMessage().ToUtf8());
}

// PH fails by its dimension, PGEO by its geodetic coordinates although it has dimension 3. In both
// cases the view stays open and the seeded easting of 7 survives.
TEST_F(SetoutPointTest, PointsThatCannotBePlacedAreRefusedAtTheChoice)
{
    struct CaseS
    {
        const wchar_t* pszId;
        std::string strText;
    } aCases[] = {
        {L"PH", StringC(0, Ctl::TOK_NO_PLAN_POSITION).ToUtf8()},
        {L"PGEO", StringC(ODM::DbApplicationC::AT_Corvane, Ctl::TOK_NO_GRID).ToUtf8()},
    };
    for (const CaseS& oCase : aCases)
    {
        m_vecBoxes.clear();
        EXPECT_FALSE(Choose(UseExtrasMethod(7), oCase.pszId));
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(oCase.strText, m_vecBoxes[0].strText);
        EXPECT_DOUBLE_EQ(7.0, Item(CV::MVI_DefEst));
        // The refused view is still running and must go before the next case starts another.
        Manager().DeleteApplications();
        Manager().DispatchEvents();
    }
}

TEST_F(SetoutPointTest, WithoutAPointChosenTheBoxSaysSoAndTheDefinedPointStays)
{
    // The result is not looked at: this test fixes the text and the untouched point, not whether
    // the view closes.
    Choose(UseExtrasMethod(7), nullptr);
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ("No point is chosen: mark one first.", m_vecBoxes[0].strText);
    EXPECT_DOUBLE_EQ(7.0, Item(CV::MVI_DefEst));
    EXPECT_DOUBLE_EQ(8.0, Item(CV::MVI_DefNor));
}

// Here the refusal comes from the method and not from the view. The view therefore closes, unlike
// for PH and PGEO, but the defined point keeps its seeds and no command is sent.
TEST_F(SetoutPointTest, APointOffTheRoadLeavesTheDefinedPoint)
{
    ExtrasMethodC* poMethod = UseExtrasMethod(7);
    poMethod->m_lFromPointAnswer = 11;
    ASSERT_TRUE(Choose(poMethod, L"P3D"));
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_NE(std::string::npos, m_vecBoxes[0].strText.find("P3D"));
    EXPECT_DOUBLE_EQ(7.0, Item(CV::MVI_DefEst));
    EXPECT_DOUBLE_EQ(8.0, Item(CV::MVI_DefNor));
    EXPECT_TRUE(poMethod->m_vecCommands.empty());
}
} // namespace
} // namespace ExtrasTest
