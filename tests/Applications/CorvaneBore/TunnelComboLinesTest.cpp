// The tunnel's lines by line id: each shows its set-out item when the model announces it
// (output lines also on all items), empties for an invalid value, and the definition lines
// announce their item as entered so that the page stores it.
#include "TunnelMethods.h"

#include "CVN_TunnelData.h"
#include "CVN_TunnelPlotDeltaValueCtrl.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ABL/AppSystemInfoC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineInputC.h"
#include "GUI/ModelC.h"
#include "KRT/ChainageC.h"
#include "OBS/SubjectC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Passed with every line id when a line is created.
constexpr unsigned short AT_ROAD = 10040;

// What a line's own subject announced.
class EventsC : public OBS::CommandC
{
public:
    // Keeps the events in order and with their arguments, so comparing the whole list finds a
    // missing, a repeated or a wrong one.
    void Execute(long lEvent, long lArgument) override { m_vEvents.emplace_back(lEvent, lArgument); }
    std::vector<std::pair<long, long>> m_vEvents;
};

class TunnelComboLinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The container is shared, so the method a test activated would otherwise still be active
        // in the next one.
        TunnelMethods::Container()->SetActiveSetoutMethod(0);
        UTL::SetReportSink(nullptr);
    }
    static CV::SetoutModelC& Model(long lMethod)
    {
        EXPECT_TRUE(TunnelMethods::Activate(lMethod));
        CV::SetoutModelC& oModel = *TunnelMethods::Container()->GetActiveSetoutMethod()->GetSetoutModel();
        // Several cases use the same method in turn; the reset keeps a value set by one of them
        // from reaching the next.
        oModel.ResetData(0);
        return oModel;
    }
    static std::unique_ptr<GUI::ComboLineCtrlC> Line(long lLineId)
    {
        // The unique_ptr takes over the created line. The result can be tested for null, as the
        // first test does before using it.
        return std::unique_ptr<GUI::ComboLineCtrlC>(
            ABL::AppSystemInfoC::Instance()->CreateComboLine(static_cast<unsigned short>(lLineId), AT_ROAD));
    }
    static std::string Shown(const GUI::ComboLineCtrlC& oLine) { return oLine.GetInputCtrl()->GetShownText().ToUtf8(); }
};

enum KindE
{
    K_Distance,
    K_Chainage,
    K_Long
};

struct LineCaseS
{
    long lLineId;
    long lMethod;
    KindE eKind;
    // Holds the value for all three kinds; the test converts it to a long or a chainage as eKind
    // says.
    double dValue;
    std::string strShown;
    // Output lines follow all items (5001) and can be focused never.
    bool bOutput;
    // Definition lines announce their item as entered.
    bool bDefinition;
};

TEST_F(TunnelComboLinesTest, EachLineShowsItsItemAsItsKindAndRule)
{
    const LineCaseS aCases[] = {
        {328, 551, K_Distance, 0.15, "0.150", true, false},
        {327, 551, K_Distance, 8.846, "8.846", true, false},
        {335, 551, K_Distance, -1.25, "-1.250", true, false},
        {342, 551, K_Distance, 0.5, "0.500", true, false},
        {343, 551, K_Distance, 2.0, "2.000", true, false},
        {329, 551, K_Long, 12, "12", true, false},
        {330, 551, K_Distance, 0.5, "50.00", true, false},
        {320, 52, K_Distance, 9.0, "9.000", false, true},
        {334, 52, K_Distance, -0.5, "-0.500", false, true},
        {322, 52, K_Long, 7, "7", false, true},
        {308, 552, K_Distance, 12.0, "12.000", false, false},
        {311, 552, K_Distance, 20.0, "20.000", false, false},
        {305, 552, K_Chainage, 40.0, "40.000", false, false},
        {306, 552, K_Chainage, 80.0, "80.000", false, false},
    };
    for (const LineCaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lLineId);
        CV::SetoutModelC& oModel = Model(oCase.lMethod);
        std::unique_ptr<GUI::ComboLineCtrlC> poLine = Line(oCase.lLineId);
        ASSERT_TRUE(poLine);
        EXPECT_EQ(oCase.bOutput, poLine->GetCtrlState() == GUI::BaseCtrlC::CS_FocusUnable);
        EventsC oEvents;
        poLine->GetSubject().Attach(&oEvents);
        // A line and the item it follows have the same number, so the line id serves for setting
        // the value and for announcing it.
        const int nItem = static_cast<int>(oCase.lLineId);
        switch (oCase.eKind)
        {
        case K_Distance: oModel.SetDouble(nItem, KRT::ValueC(oCase.dValue)); break;
        case K_Chainage: oModel.SetChainage(nItem, KRT::ChainageC(oCase.dValue)); break;
        case K_Long: oModel.SetLong(nItem, static_cast<long>(oCase.dValue)); break;
        }
        // All items refresh only the output lines.
        oModel.GetNotifier().Notify(GUI::ModelC::ITEM_All, 0);
        // Compares two truth values: an output line must show the text by now, and any other line
        // must not yet. A case for such a line therefore needs a value whose text differs from
        // what the line shows at first.
        EXPECT_EQ(oCase.bOutput, Shown(*poLine) == oCase.strShown) << Shown(*poLine);
        // Another item leaves every line alone.
        oModel.GetNotifier().Notify(nItem == 328 ? 327 : 328, 0);
        // After this the text must be there for both sorts of line.
        oModel.GetNotifier().Notify(nItem, 0);
        EXPECT_EQ(oCase.strShown, Shown(*poLine));
        // Three notifications have gone out by now: all items, another item and the line's own. A
        // definition line may have answered the last one alone, so exactly one event is expected;
        // the other lines must have stayed silent.
        const std::vector<std::pair<long, long>> vExpected =
            oCase.bDefinition ? std::vector<std::pair<long, long>>{{GUI::BaseCtrlC::EVT_ValueEntered, oCase.lLineId}}
                              : std::vector<std::pair<long, long>>{};
        EXPECT_EQ(vExpected, oEvents.m_vEvents);
        // The line keeps a pointer to oEvents, which is declared after it and so destroyed first;
        // detaching keeps the subject from holding a dead observer.
        poLine->GetSubject().Detach(&oEvents);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelComboLinesTest, AnInvalidValueOrElementZeroEmptiesAnOutputLine)
{
    CV::SetoutModelC& oModel = Model(551);
    std::unique_ptr<GUI::ComboLineCtrlC> poOffset = Line(328);
    std::unique_ptr<GUI::ComboLineCtrlC> poElement = Line(329);
    std::unique_ptr<GUI::ComboLineCtrlC> poFraction = Line(330);
    oModel.SetDouble(CVN::MVI_ActProfileOffset, KRT::ValueC(0.2));
    oModel.SetLong(CVN::MVI_ActTunnelElement, 3);
    oModel.SetDouble(CVN::MVI_ActPercentAlongElement, KRT::ValueC(0.25));
    oModel.GetNotifier().Notify(GUI::ModelC::ITEM_All, 0);
    // Checked first, so that the empty texts below prove a line was cleared and not that it was
    // never filled.
    ASSERT_EQ("0.200", Shown(*poOffset));
    ASSERT_EQ("3", Shown(*poElement));
    ASSERT_EQ("25.00", Shown(*poFraction));
    oModel.ResetItem(CVN::MVI_ActProfileOffset);
    // The element is emptied by a real value of 0, while the two distances are reset to invalid.
    // Both routes have to leave an output line blank.
    oModel.SetLong(CVN::MVI_ActTunnelElement, 0);
    oModel.ResetItem(CVN::MVI_ActPercentAlongElement);
    oModel.GetNotifier().Notify(GUI::ModelC::ITEM_All, 0);
    EXPECT_EQ("", Shown(*poOffset));
    EXPECT_EQ("", Shown(*poElement));
    EXPECT_EQ("", Shown(*poFraction));
    // The defined element is not tested, but its input's range (1 to 1000) keeps a 0 out;
    // it tells its page each time all the same.
    CV::SetoutModelC& oStake = Model(52);
    std::unique_ptr<GUI::ComboLineCtrlC> poDefined = Line(322);
    EventsC oEvents;
    poDefined->GetSubject().Attach(&oEvents);
    oStake.SetLong(322, 0);
    oStake.GetNotifier().Notify(322, 0);
    // The 0 is raised to the lower end of the input's range, so the line shows 1 although the
    // model holds 0.
    EXPECT_EQ("1", Shown(*poDefined));
    oStake.GetNotifier().Notify(322, 0);
    EXPECT_EQ(2u, oEvents.m_vEvents.size()) << "an unchanged value is announced again";
    poDefined->GetSubject().Detach(&oEvents);
}

TEST_F(TunnelComboLinesTest, ThePlotBoxShowsTheChainageDifferenceInTheStakeOutAndTheProfileOffset)
{
    CV::SetoutModelC& oModel = Model(52);
    // The box is given no model, so the method is activated before it is constructed.
    CVN::TunnelPlotDeltaValueCtrlC oBox;
    // Both the difference and the measured chainage are set, to show that the difference wins:
    // item 1 must read -0.250 and not 60.000.
    oModel.SetDouble(CV::MVI_DelSta, KRT::ValueC(-0.25));
    oModel.SetChainage(CV::MVI_ActSta, KRT::ChainageC(60.0));
    oModel.SetDouble(CVN::MVI_ActProfileOffset, KRT::ValueC(0.15));
    oModel.GetNotifier().Notify(CVN::MVI_ActProfileOffset, 0);
    EXPECT_TRUE(GUI::MultiTextValueCtrlC::GetValueText(*oBox.GetItem(2)).IsEmpty()) << "only all items refresh it";
    oModel.GetNotifier().Notify(GUI::ModelC::ITEM_All, 0);
    EXPECT_EQ("-0.250", GUI::MultiTextValueCtrlC::GetValueText(*oBox.GetItem(1)).ToUtf8());
    EXPECT_EQ("0.150", GUI::MultiTextValueCtrlC::GetValueText(*oBox.GetItem(2)).ToUtf8());
    // Without a difference the measured chainage shows.
    oModel.ResetItem(CV::MVI_DelSta);
    // The profile offset has no substitute as the chainage difference has: once it is reset, item
    // 2 goes blank while item 1 falls back to 60.000.
    oModel.ResetItem(CVN::MVI_ActProfileOffset);
    oModel.GetNotifier().Notify(GUI::ModelC::ITEM_All, 0);
    EXPECT_EQ("60.000", GUI::MultiTextValueCtrlC::GetValueText(*oBox.GetItem(1)).ToUtf8());
    EXPECT_EQ("", GUI::MultiTextValueCtrlC::GetValueText(*oBox.GetItem(2)).ToUtf8());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
