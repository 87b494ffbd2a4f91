// The lines of the rail values: each made by the framework's registry under its item, with
// its label, kind and value as a page shows it (track differences in millimetres while the
// unit is the metre), the lines whose showing depends on other items, the measured-cant
// input and switch, and the gauge device's difference rows over the rail map.
#include "RailFixture.h"

#include "CVL_DefMeasuredCantCtrl.h"
#include "CVL_PlotDeltaValuesRuleCtrl.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_UseMeasuredCantCheckBox.h"
#include "CV_RoadInfoMeasDialog.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/ModelC.h"
#include "OBS/SubjectC.h"

#include <memory>
#include <tuple>
#include <utility>

using namespace RailTest;
using namespace CVL;

namespace
{
// Used twice over: as the application under which the registry is asked for a line, and as the
// module that the line's label must report back.
constexpr unsigned short ROAD_APPL = ODM::DbApplicationC::AT_Corvane;
// The caption and the value text of a line.
using ShownT = std::pair<std::string, std::string>;

// Shared ground for the line tests. A test selects a method with UseMethod, asks for a line,
// writes a value into the model and then calls Announce, because storing a value alone does not
// change what a line shows. The order matters: Line hands the registry the setout model that is
// active at that moment, so the method has to be selected first.
class RailValueLinesTest : public RailFixture
{
protected:
    // The base fixture comes first, since the road model is set up on top of what it prepares.
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
    }
    // Undoes what a test may leave behind, in the reverse order of SetUp. A failed ASSERT leaves a
    // test body early, so the restoring is done here and not at the end of each test.
    void TearDown() override
    {
        // The distance unit is a global setting. The feet test ends with the US survey foot in
        // force, and without this reset a later test expecting "12.3mm" would read feet.
        GUI::SetDistanceUnit(GUI::DU_Metre);
        Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
        RailFixture::TearDown();
    }

    // Activates the method and returns the model that is active afterwards. A refused id is only
    // recorded as a failure and the code runs on, so pass the id of a method whose model is a
    // RailSetoutModelC. Fetch the reference again after switching methods, as the looping tests
    // do.
    static RailSetoutModelC& UseMethod(long lMethodId)
    {
        EXPECT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethodId));
        return *dynamic_cast<RailSetoutModelC*>(Container()->GetActiveSetoutModel());
    }

    // Asks the registry for the line of an item and takes ownership of it. The item id is narrowed
    // to unsigned short on the way, so it has to fit into 16 bits. The result may be tested for
    // null, which is how a missing registration shows up.
    static std::unique_ptr<GUI::ComboLineCtrlC> Line(long lItemId)
    {
        return std::unique_ptr<GUI::ComboLineCtrlC>(ABL::AppSystemInfoC::Instance()->CreateComboLine(
            static_cast<unsigned short>(lItemId), ROAD_APPL, Container()->GetActiveSetoutModel()));
    }

    // Tells the attached lines that an item has changed. Tests use it with the line's own item,
    // with a foreign item and with ITEM_All to find out which of them a line reacts to.
    static void Announce(RailSetoutModelC& oModel, long lItemId) { oModel.GetNotifier().Notify(lItemId, 0); }

    // The reports of the rail code; the road model here has no instrument to follow, which
    // the computation from a stored position reports on its own.
    static std::vector<std::string> RailAssertions()
    {
        // Each entry is the failed expression, a space and the source file, so a test can search
        // an entry for the file that reported.
        std::vector<std::string> vecTexts;
        for (const auto& oReport : UTL::GetAssertionReports())
        {
            // The filter goes by file name alone: any report out of CV_RoadModel.cpp is dropped,
            // whatever its expression. Tests that never compute from a stored position use the
            // unfiltered Assertions() instead.
            if (oReport.strFile.find("CV_RoadModel.cpp") == std::string::npos)
            {
                vecTexts.push_back(oReport.strExpression + " " + oReport.strFile);
            }
        }
        return vecTexts;
    }
};

// Every rail item has its line: label, kind, display only, the value on its item's
// announcement and empty again when the value is gone and all items are announced.
TEST_F(RailValueLinesTest, EachRailItemIsShownByItsLine)
{
    // Selects the setter and the stored value of a case: 0.0123 for a length, the text "RL" for a
    // name, 1.0 for an angle.
    enum ValueE
    {
        V_Length,
        V_Name,
        V_Angle
    };
    // One row per item: the expected label token, the kind of value to store, the expected control
    // kind and the expected text. The same stored length of 0.0123 tells the two length kinds
    // apart: "combo/distance" rounds it to "0.012", while "combo/subdistance" gives "12.3mm". The
    // angle of 1.0 radian reads 200 / pi = 63.6620 gon. A new rail item needs its row here.
    const struct
    {
        long lItem;
        unsigned long ulTok;
        ValueE eValue;
        const char* pszKind;
        const char* pszShown;
    } aCases[] = {
        {MVI_ActSuperElevation, 678, V_Length, "combo/distance", "0.012"},
        {MVI_ActSuperElvDesign, 695, V_Length, "combo/distance", "0.012"},
        {MVI_ActHgtLowerRail, 675, V_Length, "combo/distance", "0.012"},
        {MVI_ActDiffHgtLowerRail, 676, V_Length, "combo/distance", "0.012"},
        {MVI_ActRailOffset, 679, V_Length, "combo/distance", "0.012"},
        {MVI_ActRailHtDiff, 680, V_Length, "combo/distance", "0.012"},
        {MVI_ActCantOffset, 682, V_Length, "combo/distance", "0.012"},
        {MVI_ActCantHtDiff, 681, V_Length, "combo/distance", "0.012"},
        {MVI_NameTskRail, 683, V_Name, "combo/string", "RL"},
        {MVI_NameSelectedRail, 684, V_Name, "combo/string", "RL"},
        {MVI_DefSuperElvDesign, 702, V_Length, "combo/distance", "0.012"},
        {MVI_DefPendLength, 711, V_Length, "combo/distance", "0.012"},
        {MVI_DefPendHzOffset, 712, V_Length, "combo/distance", "0.012"},
        {MVI_DefPendAngle, 714, V_Angle, "combo/angle", "63.6620"},
        {MVI_ActPendHzOffset, 713, V_Length, "combo/distance", "0.012"},
        {MVI_ActPendAngle, 715, V_Angle, "combo/angle", "63.6620"},
        {MVI_ActMeasCant, 899, V_Length, "combo/subdistance", "12.3mm"},
        {MVI_ActCantDiff, 900, V_Length, "combo/subdistance", "12.3mm"},
        {MVI_ActMeasGauge, 1079, V_Length, "combo/subdistance", "12.3mm"},
        {MVI_ActMeasLftRailHosToCtl, 1080, V_Length, "combo/distance", "0.012"},
        {MVI_ActMeasLftRailHgt, 1082, V_Length, "combo/distance", "0.012"},
        {MVI_ActMeasRgtRailHosToCtl, 1081, V_Length, "combo/distance", "0.012"},
        {MVI_ActMeasRgtRailHgt, 1083, V_Length, "combo/distance", "0.012"},
        {MVI_DelLeftRailOffset, 1084, V_Length, "combo/subdistance", "12.3mm"},
        {MVI_DelLeftRailHtDiff, 1086, V_Length, "combo/subdistance", "12.3mm"},
        {MVI_DelRightRailOffset, 1085, V_Length, "combo/subdistance", "12.3mm"},
        {MVI_DelRightRailHtDiff, 1087, V_Length, "combo/subdistance", "12.3mm"},
        {MVI_DelRefRailOffset, 1128, V_Length, "combo/subdistance", "12.3mm"},
        {MVI_DelMeasGauge, 1127, V_Length, "combo/subdistance", "12.3mm"},
    };
    // One model serves all cases, which is why each case removes its value again before the next
    // begins.
    RailSetoutModelC& oModel = UseMethod(101);
    // The two lines that show only under a condition find it met.
    oModel.SetBool(MVI_UsePendulum, true);
    // Method 101 shows the measured cant only while this switch is set; without it the
    // MVI_ActMeasCant row would stay empty.
    oModel.SetBool(MVI_MeasureCant, true);
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lItem);
        // A new line for each case, so the check for an empty text further down really sees a line
        // that has not been announced to yet.
        const std::unique_ptr<GUI::ComboLineCtrlC> poLine = Line(oCase.lItem);
        // Fatal on purpose: the statements below dereference the line, so a null from the registry
        // has to end the test here.
        ASSERT_NE(poLine, nullptr);
        long lModule = 0;
        unsigned long ulTok = 0;
        // This overload yields module and token, the identity of the label; the one without
        // arguments, used below, yields the resolved text. Both are checked because a correct
        // token could still have no text behind it.
        EXPECT_TRUE(poLine->GetLabel(lModule, ulTok));
        EXPECT_EQ(ROAD_APPL, lModule);
        EXPECT_EQ(oCase.ulTok, ulTok);
        EXPECT_FALSE(poLine->GetLabel().IsEmpty()) << "the label has its text";
        EXPECT_STREQ(oCase.pszKind, poLine->GetKind());
        EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poLine->GetCtrlState());
        EXPECT_EQ(oCase.lItem, poLine->GetId());
        EXPECT_TRUE(poLine->GetShownText().IsEmpty());
        if (oCase.eValue == V_Name)
        {
            oModel.SetStr(static_cast<int>(oCase.lItem), StringC(L"RL"));
        }
        else
        {
            // The value is already in the model before anything is announced, so an empty text in
            // the next check can only mean that the line did not react.
            oModel.SetDouble(static_cast<int>(oCase.lItem), KRT::ValueC(oCase.eValue == V_Angle ? 1.0 : 0.0123));
        }
        // The foreign item must differ from the item of the case. MVI_ActSuperElevation serves for
        // all rows but its own, where MVI_ActSuperElvDesign takes its place.
        Announce(oModel, oCase.lItem == MVI_ActSuperElevation ? MVI_ActSuperElvDesign : MVI_ActSuperElevation);
        EXPECT_TRUE(poLine->GetShownText().IsEmpty()) << "another item leaves the line";
        Announce(oModel, oCase.lItem);
        EXPECT_EQ(oCase.pszShown, poLine->GetShownText().ToUtf8());
        if (oCase.eValue == V_Name)
        {
            oModel.SetStr(static_cast<int>(oCase.lItem), StringC());
        }
        else
        {
            // A default-constructed value means "no value", which is not the same as zero: a zero
            // would be shown as a number, this has to give an empty text.
            oModel.SetDouble(static_cast<int>(oCase.lItem), KRT::ValueC());
        }
        // ITEM_All is not the line's own item, yet the line has to refresh on it. Had it ignored
        // the announcement, the old text would still stand.
        Announce(oModel, GUI::ModelC::ITEM_All);
        EXPECT_TRUE(poLine->GetShownText().IsEmpty());
    }
    EXPECT_TRUE(Assertions().empty());
}

// The track differences follow the distance unit: millimetres only while it is the metre.
TEST_F(RailValueLinesTest, TrackDifferencesReadInTheFeetUnitAsDistances)
{
    RailSetoutModelC& oModel = UseMethod(102);
    // The stored -0.004 m is -4.0 mm, and in feet -0.004 / 0.3048 = -0.0131, shown as "-0.013".
    // The international and the US survey foot differ far too little to show in three decimals, so
    // both rows expect the same text.
    for (const auto& [eUnit, pszKind, pszShown] :
         {std::tuple{GUI::DU_Metre, "combo/subdistance", "-4.0mm"}, std::tuple{GUI::DU_InternationalFoot, "combo/distance", "-0.013"},
          std::tuple{GUI::DU_UsSurveyFoot, "combo/distance", "-0.013"}})
    {
        SCOPED_TRACE(eUnit);
        // Set before the line is requested, because the expected control kind depends on the unit
        // and not just the text.
        GUI::SetDistanceUnit(eUnit);
        for (const long lItem : {MVI_ActMeasGauge, MVI_DelLeftRailOffset, MVI_DelLeftRailHtDiff, MVI_DelRightRailOffset,
                                 MVI_DelRightRailHtDiff, MVI_DelRefRailOffset, MVI_DelMeasGauge})
        {
            const std::unique_ptr<GUI::ComboLineCtrlC> poLine = Line(lItem);
            EXPECT_STREQ(pszKind, poLine->GetKind()) << lItem;
            oModel.SetDouble(static_cast<int>(lItem), KRT::ValueC(-0.004));
            Announce(oModel, GUI::ModelC::ITEM_All);
            EXPECT_EQ(pszShown, poLine->GetShownText().ToUtf8()) << lItem;
        }
    }
    EXPECT_TRUE(Assertions().empty());
}

// A single line and a single stored length go through all steps, so each step starts from the text
// the one before it left. The length is never removed; whether it shows is decided by
// MVI_UsePendulum alone.
TEST_F(RailValueLinesTest, ThePendulumLengthShowsOnlyWhileThePendulumIsUsed)
{
    RailSetoutModelC& oModel = UseMethod(101);
    const std::unique_ptr<GUI::ComboLineCtrlC> poLine = Line(MVI_DefPendLength);
    oModel.SetDouble(MVI_DefPendLength, KRT::ValueC(1.2));
    // Setting the switch and announcing the switch's own item leaves the text empty (second step);
    // the line looks at the switch again when its own item or ITEM_All is announced. The casts to
    // long give all the tuples one type, which the braced list needs to be deduced.
    for (const auto& [bUsed, lAnnounced, pszShown] :
         {std::tuple{false, long(MVI_DefPendLength), ""}, std::tuple{true, long(MVI_UsePendulum), ""},
          std::tuple{true, long(MVI_DefPendLength), "1.200"}, std::tuple{false, long(GUI::ModelC::ITEM_All), ""},
          std::tuple{true, long(GUI::ModelC::ITEM_All), "1.200"}})
    {
        oModel.SetBool(MVI_UsePendulum, bUsed);
        Announce(oModel, lAnnounced);
        EXPECT_EQ(pszShown, poLine->GetShownText().ToUtf8()) << bUsed << " " << lAnnounced;
    }
    EXPECT_TRUE(Assertions().empty());
}

// With the gauge the cant is measured at every position; on a track it is the surveyor's,
// shown while used and no second cant point is awaited.
TEST_F(RailValueLinesTest, TheMeasuredCantShowsAsTheMethodMeasuresIt)
{
    // Methods 102, 602 and 603 show the cant with the switch off, and 102 even while a second
    // point is awaited. Methods 101 and 601 need the switch on and no second point. The two rows
    // that announce MVI_MeasureCant expect an empty text although their conditions are met,
    // because that item does not refresh this line.
    const struct
    {
        long lMethod;
        bool bMeasureCant;
        bool bSecondPoint;
        long lAnnounced;
        const char* pszShown;
    } aCases[] = {
        {102, false, true, MVI_ActMeasCant, "85.0mm"},
        {602, false, false, GUI::ModelC::ITEM_All, "85.0mm"},
        {603, false, false, MVI_ActMeasCant, "85.0mm"},
        {603, true, false, MVI_MeasureCant, ""},
        {101, true, false, MVI_ActMeasCant, "85.0mm"},
        {601, true, false, GUI::ModelC::ITEM_All, "85.0mm"},
        {101, false, false, MVI_ActMeasCant, ""},
        {601, true, true, MVI_ActMeasCant, ""},
        {101, true, false, MVI_MeasureCant, ""},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << " " << oCase.bMeasureCant << oCase.bSecondPoint);
        RailSetoutModelC& oModel = UseMethod(oCase.lMethod);
        // Made after the method is selected and anew for each case, so an expected empty text
        // cannot be a leftover or hide one.
        const std::unique_ptr<GUI::ComboLineCtrlC> poLine = Line(MVI_ActMeasCant);
        oModel.SetBool(MVI_MeasureCant, oCase.bMeasureCant);
        // This state has its own setter and is not a model item, so no announcement of its own
        // goes with it; the line finds it when it is next refreshed.
        oModel.SetMeasure2ndPtSuperElev(oCase.bSecondPoint);
        oModel.SetDouble(MVI_ActMeasCant, KRT::ValueC(0.085));
        Announce(oModel, oCase.lAnnounced);
        EXPECT_EQ(oCase.pszShown, poLine->GetShownText().ToUtf8());
        // Taken back within the case, so that the waiting state does not outlast it.
        oModel.SetMeasure2ndPtSuperElev(false);
    }
    EXPECT_TRUE(Assertions().empty());
}

// The entered cant goes into the model and the method computes again from it; the line is
// open while the measured cant is used, and announcing all items leaves that as it is.
TEST_F(RailValueLinesTest, TheMeasuredCantIsEnteredWhileItIsUsed)
{
    UseDemoRail();
    ASSERT_TRUE(LoadLayer("Track"));
    RailSetoutModelC& oModel = UseMethod(101);
    // On the track at chainage 1050 of CH: a position off it would be told and cleared.
    oModel.SetPoint(CV::MVI_ActPnt, GMP::Point3DC(3046.985, 6017.101, 50.2));
    // Records the announced items in the order they arrive. It is attached before the text is
    // entered, so it also hears the announcements made during the entry itself.
    ItemsHeardC oHeard;
    oModel.GetNotifier().Attach(&oHeard);
    DefMeasuredCantCtrlC oLine;
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, oLine.GetCtrlState());
    // The range is symmetric about zero, so the sign of an entered cant is not restricted.
    EXPECT_DOUBLE_EQ(-999.0, oLine.GetDistanceInputCtrl()->GetRangeMin());
    EXPECT_DOUBLE_EQ(999.0, oLine.GetDistanceInputCtrl()->GetRangeMax());
    // The text is read in the current distance unit, here the metre, so "0.092" arrives in the
    // model as 0.092 without conversion.
    ASSERT_TRUE(oLine.OnTextEntered(L"0.092"));
    EXPECT_DOUBLE_EQ(0.092, oModel.GetDouble(MVI_ActMeasCant).GetDbl());
    // The whole list is compared: first the entered item, then one ITEM_All from the computation.
    // A second computation or a changed order would fail here.
    EXPECT_EQ((std::vector<long>{MVI_ActMeasCant, GUI::ModelC::ITEM_All}), oHeard.m_vlHeard) << "computed again once";
    // The steps build on each other. Switch off and announced: grey. Switch on but only ITEM_All
    // announced: still grey. Its own item announced: open. Switch off with ITEM_All: still open.
    // This matters because each recomputation announces ITEM_All, which must not change whether
    // the surveyor can type.
    for (const auto& [bUsed, lAnnounced, bGrey] :
         {std::tuple{false, long(MVI_MeasureCant), true}, std::tuple{true, long(GUI::ModelC::ITEM_All), true},
          std::tuple{true, long(MVI_MeasureCant), false}, std::tuple{false, long(GUI::ModelC::ITEM_All), false}})
    {
        oModel.SetBool(MVI_MeasureCant, bUsed);
        Announce(oModel, lAnnounced);
        EXPECT_EQ(bGrey, oLine.IsGreyedOut()) << bUsed << " " << lAnnounced;
    }
    // The switch is still off after the last step above, yet the new value appears: unlike the
    // display line of the same item under method 101, the input line does not hide its value.
    oModel.SetDouble(MVI_ActMeasCant, KRT::ValueC(0.07));
    Announce(oModel, MVI_ActMeasCant);
    EXPECT_EQ("0.070", oLine.GetShownText().ToUtf8());
    // The notifier was given the address of a local object, so it is detached before that object
    // ends.
    oModel.GetNotifier().Detach(&oHeard);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(RailAssertions().empty()) << RailAssertions().front();
}

// The switch is written and announced only while a method runs that computes with it.
TEST_F(RailValueLinesTest, TheMeasuredCantSwitchIsTakenWhileAMethodRuns)
{
    UseDemoRail();
    ASSERT_TRUE(LoadLayer("Track"));
    RailSetoutModelC& oModel = UseMethod(601);
    // On the track at chainage 1050 of CH: a position off it would be told and cleared.
    oModel.SetPoint(CV::MVI_ActPnt, GMP::Point3DC(3046.985, 6017.101, 50.2));
    // The box and the input line below share the model with this listener, so one press of the box
    // can be followed in the model, in the announcements and in the line.
    ItemsHeardC oHeard;
    oModel.GetNotifier().Attach(&oHeard);
    UseMeasuredCantCheckBoxC oBox;
    DefMeasuredCantCtrlC oLine;
    EXPECT_EQ(StringC(L"Use measured cant"), oBox.GetLabel());
    // OnEnter toggles: the first call sets the switch, the second one below clears it.
    ASSERT_TRUE(oBox.OnEnter());
    EXPECT_TRUE(oModel.GetBool(MVI_MeasureCant));
    // The switch is announced before the computation, so a line that follows MVI_MeasureCant has
    // its new state by the time ITEM_All arrives.
    EXPECT_EQ((std::vector<long>{MVI_MeasureCant, GUI::ModelC::ITEM_All}), oHeard.m_vlHeard) << "computed again once";
    EXPECT_FALSE(oLine.IsGreyedOut()) << "the box set opens the cant's line";
    // Emptied so that the next comparison sees the second press alone.
    oHeard.m_vlHeard.clear();
    ASSERT_TRUE(oBox.OnEnter());
    EXPECT_FALSE(oModel.GetBool(MVI_MeasureCant));
    EXPECT_EQ((std::vector<long>{MVI_MeasureCant, GUI::ModelC::ITEM_All}), oHeard.m_vlHeard) << "once again";
    EXPECT_TRUE(oLine.IsGreyedOut()) << "the box cleared closes it, whatever the recomputation announced";
    // Checked before the method is switched off, because the press after that is expected to leave
    // a report.
    EXPECT_TRUE(RailAssertions().empty()) << RailAssertions().front();
    oModel.GetNotifier().Detach(&oHeard);

    // With method 0 no setout method is running, which is the state the last press is tried in.
    Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
    // The press still returns true; that it was not taken shows in the unchanged switch and in the
    // report.
    ASSERT_TRUE(oBox.OnEnter());
    EXPECT_FALSE(oModel.GetBool(MVI_MeasureCant)) << "nothing computes with it: not taken";
    // Exactly one report, and a fatal check, since the next line reads the first element.
    ASSERT_EQ(1u, RailAssertions().size());
    EXPECT_NE(std::string::npos, RailAssertions().front().find("CVL_UseMeasuredCantCheckBox.cpp"));
}

// The info page of stake track with the gauge: the road's page makes the rail lines through
// the registry, and each shows its value as the surveyor reads it.
TEST_F(RailValueLinesTest, TheInfoPageOfAGaugeMethodShowsItsRailValues)
{
    UseDemoRail();
    ASSERT_TRUE(LoadLayer("Track"));
    UseRoadModel();
    RailSetoutModelC& oModel = UseMethod(102);
    oModel.SetChainage(CV::MVI_ActSta, KRT::ChainageC(52.25));
    // The values are stored in a different order from the one the page shows, so the order checked
    // at the end comes from the page. They are stored before the page exists and reach its lines
    // through the single ITEM_All announcement below.
    for (const auto& [lItem, dValue] :
         {std::pair{MVI_DelRefRailOffset, -0.0031}, std::pair{MVI_DelLeftRailHtDiff, 0.0012},
          std::pair{MVI_DelRightRailHtDiff, -0.0004}, std::pair{MVI_ActMeasGauge, 1.4372}, std::pair{MVI_ActMeasCant, 0.085},
          std::pair{MVI_DelMeasGauge, -0.0015}, std::pair{MVI_ActCantDiff, 0.004}, std::pair{MVI_ActMeasLftRailHgt, 101.234},
          std::pair{MVI_ActMeasRgtRailHgt, 101.319}})
    {
        oModel.SetDouble(lItem, KRT::ValueC(dValue));
    }
    CV::RoadInfoMeasDialogC oPage;
    ASSERT_TRUE(oPage.BuildDisplay());
    Announce(oModel, GUI::ModelC::ITEM_All);
    std::vector<ShownT> vShown;
    for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
    {
        // Controls on the page that are not combo lines are passed over; only captions and values
        // are compared.
        if (const auto* poLine = dynamic_cast<const GUI::ComboLineCtrlC*>(oPage.GetCtrlAt(n)))
        {
            vShown.emplace_back(poLine->GetLabel().ToUtf8(), poLine->GetShownText().ToUtf8());
        }
    }
    // Compares captions, texts, order and number of lines in one go. Differences keep their sign
    // here, as -0.0031 becomes "-3.1mm", whereas the gauge rows tested further down put the
    // direction into the caption and show the bare size. Heights and chainage stay in metres with
    // three decimals.
    EXPECT_EQ(vShown, (std::vector<ShownT>{{"Chainage", "52.250"},
                                           {"Reference rail offset to go", "-3.1mm"},
                                           {"Left rail height to go", "1.2mm"},
                                           {"Right rail height to go", "-0.4mm"},
                                           {"Measured gauge", "1437.2mm"},
                                           {"Measured cant", "85.0mm"},
                                           {"Gauge difference", "-1.5mm"},
                                           {"Cant difference", "4.0mm"},
                                           {"Left rail height", "101.234"},
                                           {"Right rail height", "101.319"}}));
    EXPECT_TRUE(RailAssertions().empty()) << RailAssertions().front();
}

// Adds the chainage direction to what is reset around a test, because the Left and Right captions
// of the rows turn round with it. The unit and the active method are restored by the base class.
class RuleRowsTest : public RailValueLinesTest
{
protected:
    void SetUp() override
    {
        RailValueLinesTest::SetUp();
        TaskModel()->SetChainageIncrement(0);
    }
    void TearDown() override
    {
        TaskModel()->SetChainageIncrement(0);
        RailValueLinesTest::TearDown();
    }

    // Keeps the order of the row's items, so a comparison checks the layout and not just which
    // lines exist.
    static std::vector<short> LineIds(const PlotDeltaValuesRuleCtrlC& oRow)
    {
        std::vector<short> vnIds;
        for (const auto& oItem : oRow.GetItems())
        {
            vnIds.push_back(oItem.nId);
        }
        return vnIds;
    }

    // A line the row does not have gives two empty strings, the same as a line with neither
    // caption nor value. Where that difference matters, compare LineIds as well.
    static ShownT Shown(const PlotDeltaValuesRuleCtrlC& oRow, short nLine)
    {
        const auto* poItem = oRow.GetItem(nLine);
        return poItem == nullptr ? ShownT()
                                 : ShownT(poItem->strText.ToUtf8(), GUI::MultiTextValueCtrlC::GetValueText(*poItem).ToUtf8());
    }
};

TEST_F(RuleRowsTest, EachGaugeMethodLaysOutItsRows)
{
    // Kind 0 of method 102 has the left offset, the gauge difference and the right offset (2, 8,
    // 4); kind 1 of method 602 has the left height, the reference rail offset and the right height
    // (3, 9, 5). Method 603 has the chainage in kind 0 and measured gauge and cant in kind 1. Kind
    // 2 gives an empty row.
    const struct
    {
        long lMethod;
        int nKind;
        std::vector<short> vnLines;
    } aCases[] = {{102, 0, {2, 8, 4}}, {602, 1, {3, 9, 5}}, {603, 0, {1}}, {603, 1, {6, 7}}, {602, 2, {}}};
    for (const auto& oCase : aCases)
    {
        // The row is laid out for the method active when it is constructed, so the method has to
        // be selected first.
        UseMethod(oCase.lMethod);
        const PlotDeltaValuesRuleCtrlC oRow(oCase.nKind);
        EXPECT_EQ(oCase.vnLines, LineIds(oRow)) << oCase.lMethod << " " << oCase.nKind;
        EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, oRow.GetCtrlState());
    }
    UseMethod(603);
    const PlotDeltaValuesRuleCtrlC oValues(1);
    EXPECT_EQ(Shown(oValues, 6).first, "Measured gauge");
    EXPECT_EQ(oValues.GetItem(6)->nWidth, 45);
    EXPECT_EQ(oValues.GetItem(7)->nPosition, 50);
    EXPECT_TRUE(oValues.GetItem(7)->bAlternativeTopString);
    EXPECT_EQ(oValues.GetItem(7)->eValueAlignment, GUI::MultiTextValueCtrlC::AL_RIGHT);
    // Checked at this point because the track method below adds a report. It also shows that the
    // empty row of kind 2 was made without one.
    EXPECT_TRUE(Assertions().empty());
    // A track method has no rows.
    UseMethod(101);
    const PlotDeltaValuesRuleCtrlC oNone(0);
    EXPECT_TRUE(oNone.GetItems().empty());
    // Unlike the unknown kind above, a method without rows is reported, and exactly once.
    EXPECT_EQ(std::vector<std::string>{"false"}, Assertions());
}

// Each difference is written with the way to go as its caption and its size in
// millimetres (the surveyor's unit in feet).
TEST_F(RuleRowsTest, DifferencesAreCaptionedWithTheWayToGo)
{
    using P = ShownT;
    // Offsets: 0.0023 reads Right, and Left once the chainage direction is 1. The reference rail's
    // -0.003 with direction 1 is turned twice and reads Right. Heights: negative is Cut, zero
    // counts as Fill. Gauge: negative is "Right Left", zero and above "Left Right". The size loses
    // its sign in all rows, and in feet 0.0023 / 0.3048 = 0.0075 is shown as "0.008 ft".
    const struct
    {
        long lMethod;
        int nKind;
        long lItem;
        double dValue;
        int nChainDirection;
        GUI::DistanceUnitE eUnit;
        short nLine;
        P oShown;
    } aCases[] = {
        {102, 0, MVI_DelLeftRailOffset, 0.0023, 0, GUI::DU_Metre, 2, {"Right", "2.3mm"}},
        {102, 0, MVI_DelLeftRailOffset, 0.0023, 1, GUI::DU_Metre, 2, {"Left", "2.3mm"}},
        {602, 0, MVI_DelRightRailOffset, -0.0041, 0, GUI::DU_Metre, 4, {"Left", "4.1mm"}},
        {602, 0, MVI_DelRightRailOffset, 0.0023, 0, GUI::DU_InternationalFoot, 4, {"Right", "0.008 ft"}},
        {102, 0, MVI_DelMeasGauge, -0.0015, 0, GUI::DU_Metre, 8, {"Right Left", "1.5mm"}},
        {102, 0, MVI_DelMeasGauge, 0.0015, 0, GUI::DU_Metre, 8, {"Left Right", "1.5mm"}},
        {102, 0, MVI_DelMeasGauge, 0.0, 0, GUI::DU_Metre, 8, {"Left Right", "0.0mm"}},
        {602, 1, MVI_DelLeftRailHtDiff, 0.0, 0, GUI::DU_Metre, 3, {"Fill", "0.0mm"}},
        {602, 1, MVI_DelRightRailHtDiff, -0.0012, 0, GUI::DU_Metre, 5, {"Cut", "1.2mm"}},
        {102, 1, MVI_DelRefRailOffset, -0.003, 1, GUI::DU_Metre, 9, {"Right", "3.0mm"}},
        {603, 1, MVI_ActMeasGauge, 1.4372, 0, GUI::DU_Metre, 6, {"Measured gauge", "1437.2mm"}},
        {603, 1, MVI_ActMeasCant, -0.085, 0, GUI::DU_UsSurveyFoot, 7, {"Measured cant", "0.279 sft"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << " " << oCase.lItem << " " << oCase.dValue);
        RailSetoutModelC& oModel = UseMethod(oCase.lMethod);
        // Unit and direction are in place before the row is made and the value announced, so
        // caption and text are both formed under the conditions of the case.
        GUI::SetDistanceUnit(oCase.eUnit);
        TaskModel()->SetChainageIncrement(oCase.nChainDirection);
        const PlotDeltaValuesRuleCtrlC oRow(oCase.nKind);
        oModel.SetDouble(static_cast<int>(oCase.lItem), KRT::ValueC(oCase.dValue));
        Announce(oModel, oCase.lItem);
        EXPECT_EQ(oCase.oShown, Shown(oRow, oCase.nLine));
        // Gone again: the side and height captions go with the value, the gauge's and the
        // plain ones stay.
        oModel.ResetItem(static_cast<int>(oCase.lItem));
        Announce(oModel, GUI::ModelC::ITEM_All);
        const bool bKeepsCaption = oCase.nLine == 8 || oCase.lMethod == 603;
        EXPECT_EQ(P(bKeepsCaption ? oCase.oShown.first : "", ""), Shown(oRow, oCase.nLine));
    }
    EXPECT_TRUE(Assertions().empty());
}

// The rails-position check counts its chainage itself: only its own item refreshes it.
TEST_F(RuleRowsTest, TheRailsPositionChainageFollowsItsOwnItemOnly)
{
    UseDemoRail();
    ASSERT_TRUE(LoadLayer("Track"));
    RailSetoutModelC& oModel = UseMethod(603);
    const PlotDeltaValuesRuleCtrlC oRow(0);
    oModel.SetChainage(CV::MVI_ActSta, KRT::ChainageC(52.25));
    // Although a chainage is stored, ITEM_All leaves the line without even its caption; the
    // caption first appears with the item's own announcement.
    Announce(oModel, GUI::ModelC::ITEM_All);
    EXPECT_EQ(ShownT(), Shown(oRow, 1));
    Announce(oModel, CV::MVI_ActSta);
    EXPECT_EQ(ShownT("Chain.", "52.250"), Shown(oRow, 1));
    oModel.SetChainage(CV::MVI_ActSta, KRT::ChainageC());
    Announce(oModel, CV::MVI_ActSta);
    // An invalid chainage empties the value but keeps the caption, so the line does not return to
    // its first state.
    EXPECT_EQ(ShownT("Chain.", ""), Shown(oRow, 1));
    EXPECT_TRUE(Assertions().empty());
}
} // namespace
