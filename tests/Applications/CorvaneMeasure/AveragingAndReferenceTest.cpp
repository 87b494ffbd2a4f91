// After a stored point the measuring controller tells the surveyor about point
// averaging and starts it; SHIFT F2 averages or configures; and the orientation's
// reference point follows the configuration's notifications.
#include "MeasFixture.h"

#include "GUI/InfoMessage.h"

using namespace MeasTest;
using RoadTest::ConfigItemScopeC;
using RM = CV::RoadConfigModelC;

namespace
{
// The measuring controller with an averaging state the test sets.
class AveragingProbeC : public TestMeasControllerC
{
public:
    // The averaging state lives in plain members here, so a test can set it before a call and
    // afterwards read back what the controller wrote through SetAveragingMode.
    short GetAveragingMode() override { return nMode; }
    void SetAveragingMode(short nNewMode) override { nMode = nNewMode; }
    bool CanStartAveraging() override { return bCanStart; }
    long GetAveragingCount() override { return lCount; }
    // Only counts the request. No averaging run opens, and a test can tell one start from none or
    // from two.
    void StartPointAveraging() override { ++nStarts; }

    // In the cases below, mode 0 starts at the first measurement, mode 1 waits for exactly two,
    // and mode 2 neither starts nor says anything.
    short nMode = 0;
    bool bCanStart = false;
    long lCount = 0;
    int nStarts = 0;
};

class AveragingAndReferenceTest : public MeasFixture
{
protected:
    // Starts an application whose first controller is the probe instead of the fixture's usual
    // one. The events are dispatched before the return, so the caller gets a controller that has
    // already been started.
    AveragingProbeC* StartProbe()
    {
        auto* poApplication = new GUI::ApplicationC();
        auto* poProbe = new AveragingProbeC();
        // The fixture's own pointer has to name the probe too, so that fixture code and the test
        // work on the same controller.
        m_poController = poProbe;
        EXPECT_TRUE(poApplication->AddController(CV::BaseMeasControllerC::CTL_ID_ROAD_TABBED, poProbe, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poProbe;
    }
    // Gives the label of SHIFT F2, or "-" when the controller defines no such key, so that a
    // missing key cannot pass for one with an empty label.
    static std::string Key7(const GUI::FunctionKeyI& oKeys)
    {
        GUI::FKeyDef oDef;
        return oKeys.GetFunctionKey(GUI::FKEY_SHIFT_F2, oDef) ? oDef.strLable.ToUtf8() : std::string("-");
    }
};

TEST_F(AveragingAndReferenceTest, AfterAStoredPointTheAveragingModeAndCountDecideTheMessageAndTheStart)
{
    AveragingProbeC* poProbe = StartProbe();
    // The count matters as well as the permission to start: in mode 1 with bCanStart true, two
    // measurements start averaging, but three give only the message that two are needed, with no
    // start. In mode 2 the same two measurements leave the message empty.
    const struct
    {
        short nMode;
        bool bCanStart;
        long lCount;
        const char* pszMessage;
        int nStarts;
    } aCases[] = {
        {0, true, 1, "Averaging starts.", 1},
        {0, false, 1, "1 measurements of the point: averaging cannot start.", 0},
        {1, true, 2, "The point has two measurements: averaging starts.", 1},
        {1, false, 2, "2 measurements of the point: averaging cannot start.", 0},
        {1, true, 3, "3 measurements of the point. Averaging needs two.", 0},
        {2, true, 2, "", 0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.nMode << " " << oCase.bCanStart << " " << oCase.lCount);
        // The message outlives a row. Without clearing it, the last row, which expects no message,
        // would still find the text of the row before.
        GUI::ClearInfoMessage();
        poProbe->nMode = oCase.nMode;
        poProbe->bCanStart = oCase.bCanStart;
        poProbe->lCount = oCase.lCount;
        // One probe serves all rows, so the count starts again at zero for each.
        poProbe->nStarts = 0;
        poProbe->ExecuteWithMessages();
        EXPECT_EQ(oCase.pszMessage, GUI::GetInfoMessage().ToUtf8());
        EXPECT_EQ(oCase.nStarts, poProbe->nStarts);
    }
}

TEST_F(AveragingAndReferenceTest, ShiftF2AveragesUntilAnAveragingRunWithTooFewMeasurementsLeavesItToTheConfiguration)
{
    AveragingProbeC* poProbe = StartProbe();
    // Modes 0 and 1 give key 7 its averaging caption: SHIFT F2 averages.
    for (const short nMode : {short(0), short(1)})
    {
        poProbe->nMode = nMode;
        // Writing nMode directly relabels nothing, so the keys are set again before the caption is
        // read.
        poProbe->SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
        EXPECT_EQ(nMode == 0 ? "Mean" : "AVG", Key7(*poProbe));
        poProbe->nStarts = 0;
        poProbe->OnShiftF2Pressed();
        EXPECT_EQ(1, poProbe->nStarts) << nMode;
    }
    // A run that ended with two measurements changes nothing.
    poProbe->lCount = 2;
    // The end of an averaging run is played by calling the close handler directly. The loop above
    // left the mode at 1, which is what must still stand after two measurements.
    poProbe->OnActiveControllerClosed(CV::BaseMeasControllerC::CTL_ID_POINT_AVERAGING, 1);
    EXPECT_EQ(1, poProbe->nMode);
    EXPECT_EQ("AVG", Key7(*poProbe));
    // With one, key 7 configures and averaging is off.
    poProbe->lCount = 1;
    // This time the handler itself must write mode 2 and renew the keys: the test does not call
    // SetMeasFunctionKeys again before it reads the caption.
    poProbe->OnActiveControllerClosed(CV::BaseMeasControllerC::CTL_ID_POINT_AVERAGING, 1);
    EXPECT_EQ(2, poProbe->nMode);
    EXPECT_EQ("CONF", Key7(*poProbe));
    poProbe->nStarts = 0;
    // Mode 1 let SHIFT F2 average in the loop above. Putting it back and still getting no start
    // shows that the press follows the outcome of the closed run, not the mode alone.
    poProbe->nMode = 1;
    poProbe->OnShiftF2Pressed();
    EXPECT_EQ(0, poProbe->nStarts);
    EXPECT_EQ(0u, poProbe->Survey()->GetPositionSubject().GetObserverCount()) << "the updates wait for the configuration";
}

TEST_F(AveragingAndReferenceTest, AnOrientationChangeTakesTheReferencePointOfTheNewType)
{
    ODM::DbPointS oKnown;
    oKnown.m_strId = L"K1";
    oKnown.m_dEast = 10.0;
    oKnown.m_dNorth = 20.0;
    // Without a height, K1 must leave the third reference item undefined while the first two are
    // filled.
    oKnown.m_dHeight = GMP::UNDEFINED_DOUBLE;
    m_poMeasJob->StorePoint(oKnown);
    ODM::DbPointS oLast;
    oLast.m_strId = L"L9";
    oLast.m_dEast = 30.0;
    oLast.m_dNorth = 40.0;
    oLast.m_dHeight = 101.0;
    // Stored after K1, which makes L9 the job's last point.
    m_poMeasJob->StorePoint(oLast);
    ConfigItemScopeC<StringC> oKnownName(RoadConfig(), RM::MI_strKnowPoint, StringC(L"K1"));
    StartController();
    const struct
    {
        short nType;
        double adReference[3];  // undefined: reset; -1: left as it was
    } aCases[] = {
        {RM::ORIENTATE_LastPoint, {30.0, 40.0, 101.0}},
        {RM::ORIENTATE_KnownPoint, {10.0, 20.0, GMP::UNDEFINED_DOUBLE}},
        {RM::ORIENTATE_North, {-1, -1, -1}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nType);
        for (const int nItem : {85, 86, 87})
        {
            // A valid value that no point here has. Afterwards a new coordinate, a reset
            // (undefined) and an untouched item (still -1) can be told apart, which the row for
            // north relies on.
            SetoutModel()->SetDouble(nItem, KRT::ValueC(-1.0));
        }
        ConfigItemScopeC<short> oType(RoadConfig(), RM::MI_nTPSOrientateType, oCase.nType);
        // The type is written first and announced second, because the handler reads the
        // configuration as it stands when the notification arrives.
        RoadConfig()->GetSubject()->Notify(5009, 0);
        for (int n = 0; n < 3; ++n)
        {
            const KRT::ValueC oValue = SetoutModel()->GetDouble(85 + n);
            if (GMP::IsUndefined(oCase.adReference[n]))
            {
                EXPECT_FALSE(oValue.IsValid()) << 85 + n;
                // An undefined item has no number to compare, so the check ends with its validity.
                continue;
            }
            ASSERT_TRUE(oValue.IsValid()) << 85 + n;
            EXPECT_DOUBLE_EQ(oCase.adReference[n], oValue.GetDbl()) << 85 + n;
        }
    }
    // The test never writes this item itself, so the name found here was put there while the
    // changes were handled.
    StringC strLast;
    RoadConfig()->GetItemVal(RM::MI_strLastPoint, strLast);
    EXPECT_EQ(StringC(L"L9"), strLast);
}
TEST_F(AveragingAndReferenceTest, AKnownPointThatIsGoneOrUnnamedIsTakenFromThePointLine)
{
    // The point line offers the job's points in the order they were stored: F1 first.
    const struct
    {
        const wchar_t* pszId;
        double dEast, dNorth, dHeight;
    } aPoints[] = {{L"F1", 10.0, 20.0, GMP::UNDEFINED_DOUBLE}, {L"K1", 50.0, 60.0, 102.5}};
    for (const auto& oData : aPoints)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = oData.pszId;
        oPoint.m_dEast = oData.dEast;
        oPoint.m_dNorth = oData.dNorth;
        oPoint.m_dHeight = oData.dHeight;
        m_poMeasJob->StorePoint(oPoint);
    }
    TestMeasControllerC* poController = StartController();
    const struct
    {
        const wchar_t* pszName;
        short nType;
        const char* pszStored;
        double adReference[3];  // undefined: reset
    } aCases[] = {
        {L"K1", RM::ORIENTATE_KnownPoint, "K1", {50.0, 60.0, 102.5}},
        // Gone: the name is cleared and the line's first point, without a height, stands in.
        {L"GONE", RM::ORIENTATE_KnownPoint, "F1", {10.0, 20.0, GMP::UNDEFINED_DOUBLE}},
        {L"", RM::ORIENTATE_KnownPoint, "F1", {10.0, 20.0, GMP::UNDEFINED_DOUBLE}},
        // Another orientation still resolves the name, but leaves no reference.
        {L"", RM::ORIENTATE_North, "F1", {GMP::UNDEFINED_DOUBLE, GMP::UNDEFINED_DOUBLE, GMP::UNDEFINED_DOUBLE}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << StringC(oCase.pszName).ToUtf8() << " " << oCase.nType);
        for (const int nItem : {85, 86, 87})
        {
            SetoutModel()->SetDouble(nItem, KRT::ValueC(-1.0));
        }
        ConfigItemScopeC<StringC> oName(RoadConfig(), RM::MI_strKnowPoint, StringC(oCase.pszName));
        ConfigItemScopeC<short> oType(RoadConfig(), RM::MI_nTPSOrientateType, oCase.nType);
        // Called directly, without a notification. True means that a point was found, not that a
        // reference was set: the row for north also returns true, yet its three items end
        // undefined. A notified change to north, in the test before, leaves them at -1 instead.
        EXPECT_TRUE(poController->UpdateKnownPointReference());
        StringC strStored;
        RoadConfig()->GetItemVal(RM::MI_strKnowPoint, strStored);
        EXPECT_EQ(oCase.pszStored, strStored.ToUtf8());
        for (int n = 0; n < 3; ++n)
        {
            const KRT::ValueC oValue = SetoutModel()->GetDouble(85 + n);
            // Validity is compared in both directions, so a height left over from the preset -1
            // fails the rows whose point has none.
            EXPECT_EQ(!GMP::IsUndefined(oCase.adReference[n]), oValue.IsValid()) << 85 + n;
            if (oValue.IsValid())
            {
                EXPECT_DOUBLE_EQ(oCase.adReference[n], oValue.GetDbl()) << 85 + n;
            }
        }
    }
}

// With no points stored there is no first point to stand in, so the update returns false, empties
// the name K1 and leaves the reference undefined.
TEST_F(AveragingAndReferenceTest, AnEmptyJobHasNoKnownPointAndClearsAGoneName)
{
    TestMeasControllerC* poController = StartController();
    ConfigItemScopeC<StringC> oName(RoadConfig(), RM::MI_strKnowPoint, StringC(L"K1"));
    ConfigItemScopeC<short> oType(RoadConfig(), RM::MI_nTPSOrientateType, RM::ORIENTATE_KnownPoint);
    EXPECT_FALSE(poController->UpdateKnownPointReference());
    StringC strStored;
    RoadConfig()->GetItemVal(RM::MI_strKnowPoint, strStored);
    EXPECT_TRUE(strStored.IsEmpty());
    EXPECT_FALSE(SetoutModel()->GetDouble(85).IsValid());
}
} // namespace
