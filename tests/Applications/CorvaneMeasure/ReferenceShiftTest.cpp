// The reference shift of the extras menu: the segments listed without the design one,
// the segment chosen at first, a running shift shown again, what F1 writes, the mode
// kept, and the map of the segments.
#include "ExtrasFixture.h"

#include "ABLMap/MapDialogC.h"
#include "CV_ReferenceShiftController.h"
#include "CV_ReferenceShiftDlg.h"
#include "CV_ReferenceShiftMapController.h"
#include "CV_ReferenceShiftModel.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "KRT/Types.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace ExtrasTest
{
namespace
{
using Dlg = CV::ReferenceShiftDlgC;
using OWM = CV::ObjectWizardModelC;
using IdsT = std::pair<std::uint32_t, std::uint32_t>;
using NamesT = std::vector<std::string>;

// Drives the reference shift dialog and its map inside an application run by the manager, and
// checks what they leave in the set-out model. SetUp builds a section of five segments with the
// design segment in the middle. A test may then change the section, the hinge or the stored shift,
// calls Open, and works the controls through the helpers. Dialog and map work on the same shift
// model, which ChosenIds reads. What decides the first choice has to be set before Open.
GUI::AppManagerC& Manager()
{
    return GUI::AppManagerC::Instance();
}

constexpr double OFFSETS[] = {-10.0, -5.0, -2.0, 2.0, 5.0, 10.0};

class ReferenceShiftTest : public ExtrasFixture
{
protected:
    // A layer of lines L1 ... L6 and the slope method's cross section through them: five
    // segments, of which the one from line 3 to line 4 is the design segment.
    void SetUp() override
    {
        ExtrasFixture::SetUp();
        std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>> vecLines;
        for (std::uint32_t ulId = 1; ulId <= 6; ++ulId)
        {
            vecLines.push_back(RoadTest::MakeLine(ulId, OFFSETS[ulId - 1], 100.0, 100.0 + ulId));
        }
        m_spSixLines = RoadTest::MakeLayer(vecLines, 3);
        auto& oLayers = ObjectWizard()->GetData()->m_oLayerCollection;
        // Leaves the layer of six lines as the only one in the collection.
        oLayers.Clear();
        oLayers.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spSixLines.Get()));
        m_poMethod = UseExtrasMethod(2);
        // The section is built from m_spSixLines, so the layer has to exist by now.
        UseSection(6);
        UseDesignSegment(3, 4);
    }
    // The application goes first, and the events still pending are dispatched, so that no dialog
    // of this test is left when the base fixture is taken down.
    void TearDown() override
    {
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        ExtrasFixture::TearDown();
    }
    // The set-out model's section through the first lines.
    void UseSection(std::uint32_t ulLines)
    {
        std::vector<std::pair<double, double>> vecNodes;
        for (std::uint32_t ulId = 1; ulId <= ulLines; ++ulId)
        {
            vecNodes.emplace_back(OFFSETS[ulId - 1], 100.0 + ulId);
        }
        CV::CrossSectionsT& oSections = *SetoutModel()->GetCrossSections();
        // Replaces the section rather than adding one, so a test can call this again with fewer
        // lines. Two lines leave a single segment, L1 to L2.
        oSections.Clear();
        oSections.AddItem(MakeSection(*m_spSixLines, vecNodes));
    }
    // The two ids need not be neighbours: 1 and 3 name no segment of the section, which one test
    // relies on. A failed ASSERT leaves only this helper, and the calling test goes on.
    void UseDesignSegment(std::uint32_t ulLeft, std::uint32_t ulRight)
    {
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(ulLeft, CV::ElementIdentityC::SD_RoadJob),
                                                    OWM::LINE_LftSlope));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(ulRight, CV::ElementIdentityC::SD_RoadJob),
                                                    OWM::LINE_RgtSlope));
    }
    // Deletes the application of an earlier call and starts a new one, as if the surveyor opened
    // the dialog again. A dialog pointer from an earlier call, and m_poController as it was, must
    // not be used afterwards. The result is null if the dialog did not open, so callers check it.
    Dlg* Open()
    {
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        auto* poApplication = new GUI::ApplicationC();
        m_poController = new CV::ReferenceShiftControllerC();
        EXPECT_TRUE(poApplication->AddController(1, m_poController, true));
        Manager().StartApplication(poApplication, 5010);
        Manager().DispatchEvents();
        return dynamic_cast<Dlg*>(m_poController->GetDialog(Dlg::DLG_EX_RefShift));
    }
    CV::ReferenceShiftModelC* Model() const { return dynamic_cast<CV::ReferenceShiftModelC*>(m_poController->GetModel()); }
    // The left and right line ids of the chosen segment; both are 0 when there is none to choose.
    IdsT ChosenIds() const { return {Model()->GetLeftUniqueId(), Model()->GetRightUniqueId()}; }
    static GUI::ComboLineCtrlC* Line(const Dlg& oDlg, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oDlg.GetCtrl(lId));
    }
    // The left line's box holds one entry for each segment offered, named after the segment's left
    // line.
    static NamesT Entries(const Dlg& oDlg)
    {
        NamesT vecNames;
        const GUI::ComboBoxDynCtrlC* poBox = Line(oDlg, Dlg::CTRL_LeftLine)->GetComboBoxInputCtrl();
        for (size_t n = 0; n < poBox->GetItemCount(); ++n)
        {
            vecNames.push_back(poBox->GetEntryText(n).ToUtf8());
        }
        return vecNames;
    }
    // Selects the entry and then sends the change event itself, so that the controller reacts as
    // to a choice made by hand. For the left line nId counts the offered segments from 0; for the
    // mode line it is one of the KRT::BAS values.
    static void Choose(Dlg& oDlg, long lLineId, short nId)
    {
        GUI::ComboLineCtrlC* poLine = Line(oDlg, lLineId);
        ASSERT_TRUE(poLine->GetComboBoxInputCtrl()->SetSelectedId(nId));
        poLine->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, lLineId);
    }
    static void TickShift(Dlg& oDlg, bool bOn)
    {
        auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(oDlg.GetCtrl(Dlg::CTRL_ShiftOn));
        ASSERT_NE(nullptr, poBox);
        // OnEnter toggles the box, so it is called only when the state differs from the one
        // wanted.
        if (poBox->IsChecked() != bOn)
        {
            ASSERT_TRUE(poBox->OnEnter());
        }
    }
    void PressF1()
    {
        m_poController->OnF1Pressed();
        Manager().DispatchEvents();
    }
    // The running shift as F1 left it.
    void StoreShift(std::uint32_t ulLeft, std::uint32_t ulRight, double dDistance, long lRoadMode)
    {
        SetoutModel()->SetBool(CV::MVI_ApplyRefShf, true);
        SetoutModel()->SetLong(CV::MVI_RefShfIdLft, static_cast<long>(ulLeft));
        SetoutModel()->SetLong(CV::MVI_RefShfIdRgt, static_cast<long>(ulRight));
        SetoutModel()->SetDouble(CV::MVI_RefShfVal, KRT::ValueC(dDistance));
        SetoutModel()->SetLong(CV::MVI_RefShfSid, lRoadMode);
    }
    CV::RefShiftMapControllerC* OpenMap(Dlg& oDlg)
    {
        // The list key on the left line opens the map. The controller can be looked up only after
        // the events have been dispatched.
        oDlg.GetCtrl(Dlg::CTRL_LeftLine)->GetSubject().Notify(GUI::BaseCtrlC::EVT_ListKey, Dlg::CTRL_LeftLine);
        Manager().DispatchEvents();
        return dynamic_cast<CV::RefShiftMapControllerC*>(
            m_poController->GetController(CV::ReferenceShiftControllerC::CTL_ID_REF_SHIFT_MAP));
    }
    static std::string MapLine(CV::RefShiftMapControllerC& oMap, long lId)
    {
        return oMap.GetMapComboLineCtrl(lId)->GetShownText().ToUtf8();
    }
    // Tells whether F2, one segment back, and F3, one segment on, are enabled, in this order.
    static std::pair<bool, bool> StepKeys(const CV::RefShiftMapControllerC& oMap)
    {
        GUI::FKeyDef oF2;
        GUI::FKeyDef oF3;
        EXPECT_TRUE(oMap.GetFunctionKey(GUI::FKEY_F2, oF2));
        EXPECT_TRUE(oMap.GetFunctionKey(GUI::FKEY_F3, oF3));
        return {oF2.bEnabled, oF3.bEnabled};
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spSixLines;
    // Kept to read the commands which the controller sends to the method.
    ExtrasMethodC* m_poMethod = nullptr;
    // Set by Open and valid until the next Open or TearDown.
    CV::ReferenceShiftControllerC* m_poController = nullptr;
};

TEST_F(ReferenceShiftTest, TheListLeavesOutTheDesignSegmentAndAnEntryPastItSelectsTheEdgeAfterIt)
{
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    EXPECT_EQ((NamesT{"L1", "L2", "L4", "L5"}), Entries(*poDlg));
    // Five segments less the design one.
    EXPECT_EQ(4, Model()->GetEdgeCount());
    // Entry 2 is L4, since L3 is missing from the list. Taken as a position in the section it
    // would be the design segment from L3 to L4, so the model has to step past that one.
    Choose(*poDlg, Dlg::CTRL_LeftLine, 2);
    EXPECT_EQ(IdsT(4, 5), ChosenIds());
    EXPECT_EQ("L5", Line(*poDlg, Dlg::CTRL_RightLine)->GetShownText().ToUtf8());
    // The index counts the offered segments: L4 to L5 is the fourth segment of the section but has
    // index 2 here.
    EXPECT_EQ(2, Model()->GetSelectedIndex());
}

TEST_F(ReferenceShiftTest, TheFirstSegmentLiesOnTheSideOfTheReferenceHingeOrElseOnTheOther)
{
    struct CaseS
    {
        const char* pszCase;
        std::uint32_t ulLines;
        IdsT oDesign;
        long lRefHinge;
        IdsT oChosen;
    } aCases[] = {
        {"hinge left: the segment before", 6, {3, 4}, 0, {2, 3}},
        {"hinge right: the segment after", 6, {3, 4}, 1, {4, 5}},
        {"hinge left on the first segment: the one after", 6, {1, 2}, 0, {2, 3}},
        {"hinge right on the last segment: the one before", 6, {5, 6}, 1, {4, 5}},
        {"the design segment alone: none", 2, {1, 2}, 1, {0, 0}},
        {"no design segment in the section: the first", 6, {1, 3}, 0, {1, 2}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        UseSection(oCase.ulLines);
        UseDesignSegment(oCase.oDesign.first, oCase.oDesign.second);
        // Section, design segment and hinge are all set before Open, because the first choice is
        // made on opening.
        ObjectWizard()->SetRefHingeLine(oCase.lRefHinge);
        ASSERT_NE(nullptr, Open());
        EXPECT_EQ(oCase.oChosen, ChosenIds());
    }
}

TEST_F(ReferenceShiftTest, ARunningShiftIsShownAgainOrFallsBackWhenItsSegmentIsGone)
{
    StoreShift(4, 5, 0.3, 1);
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    EXPECT_TRUE(dynamic_cast<GUI::CheckBoxCtrlC*>(poDlg->GetCtrl(Dlg::CTRL_ShiftOn))->IsChecked());
    EXPECT_EQ("L4", Line(*poDlg, Dlg::CTRL_LeftLine)->GetShownText().ToUtf8());
    EXPECT_EQ("L5", Line(*poDlg, Dlg::CTRL_RightLine)->GetShownText().ToUtf8());
    EXPECT_DOUBLE_EQ(0.3, Line(*poDlg, Dlg::CTRL_Distance)->GetDistanceInputCtrl()->GetValue());

    StoreShift(4, 6, 0.3, 1);
    poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    EXPECT_EQ(IdsT(2, 3), ChosenIds());
    EXPECT_DOUBLE_EQ(0.0, Line(*poDlg, Dlg::CTRL_Distance)->GetDistanceInputCtrl()->GetValue());
}

// The set-out model keeps the mode as its own number: BAS_Plumb is written as 1 and BAS_Perp as 0.
TEST_F(ReferenceShiftTest, F1WritesTheShiftWithTheRoadModelsModeOrDropsItAndRecomputes)
{
    struct CaseS
    {
        short nMode;
        long lRoadMode;
    } aCases[] = {{KRT::BAS_Plumb, 1}, {KRT::BAS_Perp, 0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nMode);
        Dlg* poDlg = Open();
        ASSERT_NE(nullptr, poDlg);
        // In the second pass the shift written by the first one is running, so the box is ticked
        // already and stays as it is.
        TickShift(*poDlg, true);
        // Entry 3 is the last one offered, L5 to L6, which explains the ids 5 and 6 below.
        Choose(*poDlg, Dlg::CTRL_LeftLine, 3);
        Choose(*poDlg, Dlg::CTRL_ShiftMode, oCase.nMode);
        ASSERT_TRUE(Line(*poDlg, Dlg::CTRL_Distance)->GetDistanceInputCtrl()->SetValue(0.25));
        PressF1();
        EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplyRefShf));
        EXPECT_EQ(5, SetoutModel()->GetLong(CV::MVI_RefShfIdLft));
        EXPECT_EQ(6, SetoutModel()->GetLong(CV::MVI_RefShfIdRgt));
        EXPECT_DOUBLE_EQ(0.25, SetoutModel()->GetDouble(CV::MVI_RefShfVal).GetDbl());
        EXPECT_EQ(oCase.lRoadMode, SetoutModel()->GetLong(CV::MVI_RefShfSid));
    }
    // Cleared before the dialog opens, so the single command expected at the end also shows that
    // opening it sends none.
    m_poMethod->m_vecCommands.clear();
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    TickShift(*poDlg, false);
    PressF1();
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_ApplyRefShf));
    // The distance is made invalid, not set to 0.
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_RefShfVal).IsValid());
    EXPECT_EQ(std::vector<long>{CV::CMD_RECOMPUTE}, m_poMethod->m_vecCommands);
}

TEST_F(ReferenceShiftTest, AModeChangedAndLeftWithBackNeitherSwitchesARunningShiftNorItsNextOpening)
{
    StoreShift(4, 5, 0.1, 1);
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    EXPECT_EQ(KRT::BAS_Plumb, Line(*poDlg, Dlg::CTRL_ShiftMode)->GetComboBoxInputCtrl()->GetSelectedId());
    Choose(*poDlg, Dlg::CTRL_ShiftMode, KRT::BAS_Perp);
    ASSERT_TRUE(m_poController->Close(GUI::EC_KEY_ESC));
    Manager().DispatchEvents();
    // The running shift keeps its stored mode, 1 for plumb, because only F1 writes to the set-out
    // model.
    EXPECT_EQ(1, SetoutModel()->GetLong(CV::MVI_RefShfSid));
    poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    EXPECT_EQ(1, SetoutModel()->GetLong(CV::MVI_RefShfSid));
    EXPECT_EQ(KRT::BAS_Plumb, Line(*poDlg, Dlg::CTRL_ShiftMode)->GetComboBoxInputCtrl()->GetSelectedId());

    // Without a shift the mode last left in the dialog is offered.
    SetoutModel()->SetBool(CV::MVI_ApplyRefShf, false);
    poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    // BAS_Perp was left in the dialog before, but while a shift was running, so it is not
    // remembered and plumb is still offered.
    EXPECT_EQ(KRT::BAS_Plumb, Line(*poDlg, Dlg::CTRL_ShiftMode)->GetComboBoxInputCtrl()->GetSelectedId());
    Choose(*poDlg, Dlg::CTRL_ShiftMode, KRT::BAS_Perp);
    ASSERT_TRUE(m_poController->Close(GUI::EC_KEY_ESC));
    Manager().DispatchEvents();
    poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    // This time no shift was running when the dialog was left, so the mode is remembered even
    // though ESC closed it.
    EXPECT_EQ(KRT::BAS_Perp, Line(*poDlg, Dlg::CTRL_ShiftMode)->GetComboBoxInputCtrl()->GetSelectedId());
}

TEST_F(ReferenceShiftTest, TheMapStepsOverTheDesignSegmentAndItsKeysStopAtTheEnds)
{
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    Choose(*poDlg, Dlg::CTRL_LeftLine, 0);
    CV::RefShiftMapControllerC* poMap = OpenMap(*poDlg);
    ASSERT_NE(nullptr, poMap);
    EXPECT_EQ("L1", MapLine(*poMap, 1));
    EXPECT_EQ("L2", MapLine(*poMap, 2));
    // On the first segment there is nothing to go back to, so only F3 is enabled.
    EXPECT_EQ(std::make_pair(false, true), StepKeys(*poMap));
    poMap->OnF3Pressed();
    EXPECT_EQ(IdsT(2, 3), ChosenIds());
    poMap->OnF3Pressed();
    // From L2 to L3 the step goes to L4 to L5; L3 to L4 between them is the design segment. F2
    // skips it in the same way on the way back.
    EXPECT_EQ(IdsT(4, 5), ChosenIds());
    EXPECT_EQ("L4", MapLine(*poMap, 1));
    poMap->OnF2Pressed();
    EXPECT_EQ(IdsT(2, 3), ChosenIds());
    poMap->OnF3Pressed();
    poMap->OnF3Pressed();
    EXPECT_EQ(IdsT(5, 6), ChosenIds());
    EXPECT_EQ(std::make_pair(true, false), StepKeys(*poMap));
    // F1 keeps it, and the dialog shows it.
    poMap->OnF1Pressed();
    Manager().DispatchEvents();
    EXPECT_EQ(nullptr, m_poController->GetController(CV::ReferenceShiftControllerC::CTL_ID_REF_SHIFT_MAP));
    // The dialog stayed open beneath the map, so the same pointer is still good and must now show
    // the segment chosen there.
    EXPECT_EQ("L5", Line(*poDlg, Dlg::CTRL_LeftLine)->GetShownText().ToUtf8());
    EXPECT_EQ("L6", Line(*poDlg, Dlg::CTRL_RightLine)->GetShownText().ToUtf8());
}

TEST_F(ReferenceShiftTest, AMapLeftWithBackRestoresTheSegmentItOpenedOn)
{
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    CV::RefShiftMapControllerC* poMap = OpenMap(*poDlg);
    ASSERT_NE(nullptr, poMap);
    EXPECT_EQ(IdsT(2, 3), ChosenIds());
    poMap->OnF3Pressed();
    // A step changes the shared model at once, before F1 confirms it. That is why ESC has to put
    // the first segment back.
    EXPECT_EQ(IdsT(4, 5), ChosenIds());
    ASSERT_TRUE(poMap->Close(GUI::EC_KEY_ESC));
    Manager().DispatchEvents();
    EXPECT_EQ(IdsT(2, 3), ChosenIds());
    EXPECT_EQ(1, Model()->GetSelectedIndex());
}

TEST_F(ReferenceShiftTest, ATapPicksASegmentButNeverTheDesignSegment)
{
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    CV::RefShiftMapControllerC* poMap = OpenMap(*poDlg);
    ASSERT_NE(nullptr, poMap);
    auto* poMapDialog = dynamic_cast<ABL::MapDialogC*>(poMap->GetDialog(CV::RoadMapMeasControllerC::MAP_DLG_ID));
    ASSERT_NE(nullptr, poMapDialog);
    struct CaseS
    {
        const char* pszCase;
        double dOffset;
        double dHeight;
        // The cases build on each other: a tap on the design segment leaves the segment of the
        // case before, 4 and 5, so the order matters. Each tap falls on the middle of its segment,
        // for example 3.5 between 2.0 and 5.0 at height 104.5.
        IdsT oChosen;
    } aCases[] = {
        {"the segment from L4 to L5", 3.5, 104.5, {4, 5}},
        {"the design segment", 0.0, 103.5, {4, 5}},
        {"the first segment", -7.5, 101.5, {1, 2}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        ASSERT_TRUE(poMapDialog->Tap(oCase.dOffset, oCase.dHeight));
        Manager().DispatchEvents();
        EXPECT_EQ(oCase.oChosen, ChosenIds());
    }
    EXPECT_EQ("L1", MapLine(*poMap, 1));
    EXPECT_EQ(std::make_pair(false, true), StepKeys(*poMap));
}
TEST_F(ReferenceShiftTest, ANewPositionSelectsTheChosenSegmentAgain)
{
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    CV::RefShiftMapControllerC* poMap = OpenMap(*poDlg);
    ASSERT_NE(nullptr, poMap);
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = Model()->GetCrossSection();
    // Moves the selection in the section behind the model's back. The notification must then bring
    // it back to L2 to L3, the second segment and so index 1.
    ASSERT_TRUE(spSection->SelectEdge(5, 6));
    poMap->OnModelItemChanged(5001, 0);
    EXPECT_EQ(1, spSection->GetSelectedIndex());
    EXPECT_EQ(IdsT(2, 3), ChosenIds());
    EXPECT_EQ("L2", MapLine(*poMap, 1));
}

} // namespace
} // namespace ExtrasTest
