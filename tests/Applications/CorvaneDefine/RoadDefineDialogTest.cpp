// The define pages of a road task: the lines per method, how each is filled from the
// task and the element selection, what a change writes back and tells the controller,
// and the manual-slope pages with their hinge lines.
#include "RoadTestSupport.h"

#include "ABL/AppSystemInfoC.h"
#include "CV_JobSelectionInfo.h"
#include "CV_RoadDefineDialog.h"
#include "CV_RoadDefineManualSlopeDialog.h"
#include "CV_RoadDefineManualSlopeHingeOffDialog.h"
#include "CV_SelectElementModel.h"
#include "CV_SlopeModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbDatabaseC.h"

#include <cmath>
#include <functional>
#include <memory>

using namespace RoadTest;
using CorvaneTest::WasReported;

namespace
{
using Owm = CV::ObjectWizardModelC;
using Dlg = CV::RoadDefineDialogC;

// These ids are left out of StepMethodIds and registered by SetUp with their own method class, so
// no id may stand in both lists. The two together cover 1 to 8 and 501 to 509.
const std::vector<long> MANUAL_SLOPE_METHODS = {4, 8, 504, 509};
const std::vector<long> OTHER_METHODS = {1, 2, 3, 5, 6, 7, 501, 502, 503, 505, 506, 507, 508};

// The manual-slope methods keep their slope and hinge values in a slope model.
class ManualSlopeMethodC : public CV::SetoutMethodI
{
public:
    // Each method gets a slope model of its own, so a value seeded through one method's model is
    // not meant to appear under another id.
    explicit ManualSlopeMethodC(long lId)
    {
        SetInfoPageConfig(new CV::InfoPageConfigC(lId, 0));
        SetModel(new CV::SlopeModelC());
    }
    // Both overrides do nothing on purpose: the values in the slope model are then just what a
    // test seeds or the page writes, with no computation in between.
    long OnChainageChanged(bool) override { return 0; }
    void ComputeActualValues() override {}
};

// Builds a road-job identity from a bare line id, so that a test can put a line such as 13 into a
// task role without going through the page.
CV::ElementIdentityC Road(std::uint32_t ulId)
{
    return CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_RoadJob);
}

// Everything the dialog's subject tells its controller.
struct NotesC : OBS::CommandC
{
    // Notices are kept in the order they arrive. The tests compare the whole vector, so an
    // additional, missing or reordered notice fails as well as a wrong one.
    void Execute(long lCode, long lParameter) override { vNotes.emplace_back(lCode, lParameter); }
    std::vector<std::pair<long, long>> vNotes;
};

class RoadDefineDialogTest : public RoadFixture
{
protected:
    // Hands the fixture base the ordinary methods only; the manual-slope ones need a slope model
    // and are added in SetUp.
    std::vector<long> StepMethodIds() const override { return OTHER_METHODS; }

    // Lines at -6, 0 (the centreline), 3 and 6 m, 100 m long; a second layer whose
    // centreline is another line.
    void SetUp() override
    {
        // The base has to run first, since the configuration and the object wizard are used right
        // after it.
        RoadFixture::SetUp();
        for (const long lId : MANUAL_SLOPE_METHODS)
        {
            m_poConfig->m_oMethods.AddSetoutMethod(new ManualSlopeMethodC(lId));
        }
        m_spLayer = MakeLayer({MakeLine(11, -6.0, 100.0, 99.0), MakeLine(12, 0.0, 100.0, 100.0),
                               MakeLine(13, 3.0, 100.0, 99.5), MakeLine(14, 6.0, 100.0, 99.0)},
                              12);
        m_spLayer->SetName(StringC(L"Top"));
        // Its centreline also lies at offset 0 but has id 21 instead of 12. A change between the
        // two layers is therefore a change of centreline, although the geometry starts at the same
        // place.
        m_spOther = MakeLayer({MakeLine(21, 0.0, 100.0, 98.0), MakeLine(22, 2.0, 100.0, 98.0)}, 21);
        m_spOther->SetName(StringC(L"Base"));
        for (const auto& spLayer : {m_spLayer, m_spOther})
        {
            // The order of adding gives the layer index: Top is 0 and Base is 1. Tests that choose
            // a layer by number rely on it.
            ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        }
        // 20 lies inside the 100 m of the lines, so every page opens with a usable chainage unless
        // the test takes it away first.
        ObjectWizard()->SetDefinedChainage(KRT::ChainageC(20.0));
    }

    void TearDown() override
    {
        if (m_poDialog)
        {
            // The dialog's subject was given the address of the recorder, so it is detached while
            // both still exist. The dialog goes next, and only then the model it was opened on.
            m_poDialog->GetSubject().Detach(&m_oNotes);
        }
        m_poDialog.reset();
        m_spModel.Release();
        // The job flags sit in a singleton that outlives the fixture. Left set, they would change
        // the lines and hinge types that the next test sees.
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(false);
        CV::JobSelectionInfoC::Instance()->SetUseDTMJob(false);
        // The DTM job was given the address of m_oDatabase, a member of this test object, and must
        // not keep it after the test. The same goes for the pointer in the job configuration
        // below.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
        m_poConfig->m_oJobConfig.m_poDatabase = nullptr;
        RoadFixture::TearDown();
    }

    // The page of the method made as the framework makes it: created, then refreshed.
    // The method's set-out values are given by fnValues once it is active.
    template <typename DialogT = Dlg>
    DialogT& Open(long lMethod, const std::function<void(CV::SetoutModelC&)>& fnValues = nullptr)
    {
        // The method has to be active before fnValues runs, because SetoutModel() is then the
        // model of that method. The values in turn must be in place before the dialog is created,
        // as the page reads them, and may correct them, while it opens.
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(lMethod));
        if (fnValues)
        {
            fnValues(*SetoutModel());
        }
        m_spModel = new CV::SelectElementModelC();
        m_spModel->UpdateSelection(false, true);
        auto* poDialog = new DialogT();
        // The fixture owns the page. A second Open destroys the one before, so a reference
        // returned by an earlier call must not be used after it.
        m_poDialog.reset(poDialog);
        EXPECT_TRUE(poDialog->SetModel(m_spModel.Get()));
        poDialog->GetSubject().Attach(&m_oNotes);
        poDialog->OnDialogCreated();
        poDialog->UpdateCtrls();
        // Notices raised while the page was being set up are dropped here; what a test finds in
        // vNotes comes from its own actions.
        m_oNotes.vNotes.clear();
        return *poDialog;
    }

    // Sets the database before the flag, so that the job is complete once it counts as in use.
    // Tests that loop over cases clear only the flag again; the database pointer stays until
    // TearDown.
    void UseAlignJob()
    {
        m_poConfig->m_oJobConfig.m_poDatabase = &m_oDatabase;
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    }

    // A DTM job whose terrain model is loaded already.
    void UseDtmJob()
    {
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &m_oDatabase, ODM::JobInfoC(), 0);
        CV::JobSelectionInfoC::Instance()->SetUseDTMJob(true);
        // The hinge type test calls this for several cases in a row; the check keeps the
        // collection at a single terrain model.
        if (ObjectWizard()->GetDTMCount() == 0)
        {
            GMP::RefCountPtrC<KRT::DtmC> spDtm(new KRT::DtmC());
            spDtm->SetName("Ground");
            ObjectWizard()->GetData()->m_oDtmCollection.AddItem(spDtm);
        }
    }

    // Positions count from 1 and the first id of 0 ends the page, so a page without lines gives an
    // empty vector. The ids come in page order, which the tests compare too.
    std::vector<long> Lines() const
    {
        std::vector<long> vLines;
        for (unsigned short n = 1; m_poDialog->GetCtrlLineId(n) != 0; ++n)
        {
            vLines.push_back(m_poDialog->GetCtrlLineId(n));
        }
        return vLines;
    }

    // The line must exist on the open page and be a combo line, since the result of the cast is
    // dereferenced directly. Tick boxes are reached through Check, and a line that may be absent
    // is tested with GetCtrl.
    GUI::ComboLineCtrlC& Line(long lId) const { return *dynamic_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(lId)); }
    GUI::ComboBoxDynCtrlC& Box(long lId) const { return *Line(lId).GetComboBoxInputCtrl(); }
    GUI::ComboLineNumberInputC& Number(long lId) const
    {
        return *dynamic_cast<GUI::ComboLineNumberInputC*>(Line(lId).GetInputCtrl());
    }
    GUI::CheckBoxCtrlC& Check(long lId) const { return *dynamic_cast<GUI::CheckBoxCtrlC*>(m_poDialog->GetCtrl(lId)); }

    // Gives the texts in list order. An entry's position here is not its id, which is what Choose
    // takes.
    std::vector<std::wstring> Entries(long lId) const
    {
        std::vector<std::wstring> vTexts;
        for (size_t n = 0; n < Box(lId).GetItemCount(); ++n)
        {
            vTexts.emplace_back(Box(lId).GetEntryText(n).GetWStr());
        }
        return vTexts;
    }

    // The user chooses an entry of a choice line or types into a line.
    void Choose(long lLine, short nId) { ASSERT_TRUE(Line(lLine).OnSelect(nId)); }
    // An empty text clears the line. A refused entry fails the test but leaves only this helper,
    // so the statements after the call still run.
    void Type(long lLine, const wchar_t* pszText) { ASSERT_TRUE(Line(lLine).OnTextEntered(StringC(pszText))); }

    // The unique id of the line that the task holds in a role, read from the wizard and not from
    // the page, so it proves that a choice was written back.
    static std::uint32_t Role(int nRole) { return ObjectWizard()->GetSelectedLineId(nRole).GetUniqueId(); }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    GMP::RefCountPtrC<CV::RoadLayerC> m_spOther;
    GMP::RefCountPtrC<CV::SelectElementModelC> m_spModel;
    // The manual-slope pages are held through the same base type, which lets Lines, Line, Box and
    // the other helpers serve all three dialogs.
    std::unique_ptr<Dlg> m_poDialog;
    NotesC m_oNotes;
    // Both the alignment job and the DTM job refer to this one database by address.
    ODM::DbDatabaseC m_oDatabase;
};

TEST_F(RoadDefineDialogTest, LinesPerMethodWithAndWithoutAnAlignmentJob)
{
    struct CaseS
    {
        long lMethod;
        bool bAlignJob;
        std::vector<long> vLines;
    };
    // Methods 4 and 509 are expected empty: the manual-slope methods have their lines on two
    // dialogs of their own, covered further down.
    const std::vector<CaseS> vCases = {
        {1, false, {3, 4, 5, 1, 8, 9}},  {501, true, {3, 4, 5, 1, 8, 9}},     {2, false, {3, 4, 5, 7, 13}},
        {502, false, {3, 4, 5, 7, 13}},  {3, false, {3, 4, 5, 7, 13, 8, 9}}, {5, false, {3, 4, 5, 6, 7, 13, 8, 9}},
        {506, false, {3, 25, 22}},       {7, true, {3, 5, 1, 8, 9}},          {508, false, {5, 1, 8, 9}},
        {507, false, {23, 24}},          {4, false, {}},                      {509, true, {}},
    };
    for (const CaseS& oCase : vCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        if (oCase.bAlignJob)
        {
            UseAlignJob();
        }
        Open(oCase.lMethod);
        EXPECT_EQ(oCase.vLines, Lines());
        // The position after the last line must give 0. For method 1 with its six lines that is
        // position 7, for an empty page position 1.
        EXPECT_EQ(0, m_poDialog->GetCtrlLineId(static_cast<unsigned short>(oCase.vLines.size() + 1)));
        // Switched off again so that the next row starts without an alignment job unless it asks
        // for one.
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(false);
    }
}

TEST_F(RoadDefineDialogTest, ChainageLineShowsTheTaskChainageOnlyInsideTheLayersRange)
{
    Open(1);
    EXPECT_DOUBLE_EQ(20.0, Number(Dlg::LINE_DefChainage).GetValue());
    // A chainage beyond the layer's end is dropped from the task.
    m_spModel->SetDefinedChainage(KRT::ChainageC(100.5));
    // The chainage was set past the page, so the line has to be filled anew. Afterwards both the
    // input and the task are expected to be empty; 100.5 is not cut back to 100.
    m_poDialog->InitCtrl(Dlg::LINE_DefChainage);
    EXPECT_TRUE(Number(Dlg::LINE_DefChainage).IsEmpty());
    EXPECT_FALSE(ObjectWizard()->GetDefinedChainage().IsValid());
    // Its end is still inside.
    m_spModel->SetDefinedChainage(KRT::ChainageC(100.0));
    m_poDialog->InitCtrl(Dlg::LINE_DefChainage);
    EXPECT_DOUBLE_EQ(100.0, Number(Dlg::LINE_DefChainage).GetValue());
}

TEST_F(RoadDefineDialogTest, SelectionListsOfferOnlyLinesWithTheNeighboursTheMethodNeeds)
{
    struct CaseS
    {
        long lMethod;
        std::vector<std::wstring> vEntries;
        short nSelected;
    };
    // Nodes in offset order: L11 (-6), L12 (0), L13 (3), L14 (6).
    const std::vector<CaseS> vCases = {
        {1, {L"L11", L"L12", L"L13", L"L14"}, 1},
        // Edge types leave the last line out; the centreline is the default left line.
        {3, {L"L11", L"L12", L"L13"}, 1},
        {2, {L"L11", L"L12", L"L13"}, 1},
        // The crown leaves the first one out too.
        {5, {L"L12", L"L13"}, 1},
    };
    for (const CaseS& oCase : vCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        Open(oCase.lMethod);
        EXPECT_EQ(oCase.vEntries, Entries(Dlg::LINE_Selection));
        // The id follows the node's place in the section, not the entry's place in the list. On
        // the crown page L12 is the first entry and still has id 1, because L11 is node 0 and is
        // merely not offered.
        EXPECT_EQ(oCase.nSelected, Box(Dlg::LINE_Selection).GetSelectedId());
    }
    // The chosen lines are the task's and named on the page.
    EXPECT_EQ((std::vector<std::uint32_t>{11, 12, 13}),
              (std::vector<std::uint32_t>{Role(Owm::LINE_LftCrown), Role(Owm::LINE_MidCrown), Role(Owm::LINE_RgtCrown)}));
    // The crown page of the last case is still open. L11 is named as its left line although the
    // selection list does not offer it.
    EXPECT_EQ(StringC(L"L11"), Line(Dlg::LINE_LeftName).GetShownText());
    EXPECT_EQ(StringC(L"L13"), Line(Dlg::LINE_RightName).GetShownText());
    // The second line lists every line and keeps the task's.
    ObjectWizard()->SetSelectedLine(Road(14), Owm::LINE_2nd);
    m_poDialog->InitCtrl(Dlg::LINE_2ndLine);
    // Four entries, against the two in the selection list of the same page: the second line needs
    // no neighbours.
    EXPECT_EQ(4u, Box(Dlg::LINE_2ndLine).GetItemCount());
    EXPECT_EQ(StringC(L"L14"), Box(Dlg::LINE_2ndLine).GetSelectedText());
}

TEST_F(RoadDefineDialogTest, ALayerWithASingleCrossSlopeLineOffersNone)
{
    auto spSingle = MakeLayer({MakeLine(31, 0.0, 100.0, 100.0)}, 31);
    // Both layers of SetUp are removed before the page opens, so that the selection can only come
    // from the layer with one line. Without a neighbour there is no pair to offer.
    ObjectWizard()->GetData()->m_oLayerCollection.Clear();
    ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spSingle.Get()));
    Open(503);
    EXPECT_EQ(0u, Box(Dlg::LINE_Selection).GetItemCount());
}

TEST_F(RoadDefineDialogTest, ChoosingLinesWritesTheTaskAndTellsTheController)
{
    Open(1);
    // Id 2 is the third node by offset, L13.
    Choose(Dlg::LINE_Selection, 2);
    EXPECT_EQ(13u, Role(Owm::LINE_Mid));
    // An id that is not in the list is refused, and the line chosen before stays in the task.
    ASSERT_TRUE(Line(Dlg::LINE_Selection).OnSelect(99) == false);
    EXPECT_EQ(13u, Role(Owm::LINE_Mid));
    // The second line only counts while projecting onto it is on.
    EXPECT_TRUE(Line(Dlg::LINE_2ndLine).IsGreyedOut());
    // OnEnter toggles the box, so this relies on the projection being off when the page opens.
    ASSERT_TRUE(Check(Dlg::LINE_Proj2ndLine).OnEnter());
    EXPECT_TRUE(ObjectWizard()->GetProj2ndLine());
    EXPECT_FALSE(Line(Dlg::LINE_2ndLine).IsGreyedOut());
    Choose(Dlg::LINE_2ndLine, 3);
    EXPECT_EQ(14u, Role(Owm::LINE_2nd));
    // The list key on a selection line asks the controller for the graphical selection.
    m_poDialog->OnCtrlChanged(GUI::BaseCtrlC::EVT_ListKey, Dlg::LINE_Selection);
    m_poDialog->OnCtrlChanged(GUI::BaseCtrlC::EVT_ListKey, Dlg::LINE_2ndLine);
    // The second number is the id of the line the key was pressed on, 5 for the selection and 9
    // for the second line. The choices and the tick made earlier appear nowhere, so they sent no
    // notice to the controller.
    EXPECT_EQ((std::vector<std::pair<long, long>>{{4, 5}, {4, 9}}), m_oNotes.vNotes);
}

TEST_F(RoadDefineDialogTest, AnEnteredChainageIsTheTasksAndAClearedOneIsNoneWithoutNotice)
{
    Open(2);
    Type(Dlg::LINE_DefChainage, L"35.5");
    EXPECT_DOUBLE_EQ(35.5, ObjectWizard()->GetDefinedChainage().GetDbl());
    // The same notice as for a layer change that keeps the centreline while the task has a
    // chainage.
    EXPECT_EQ((std::vector<std::pair<long, long>>{{6, 4}}), m_oNotes.vNotes);
    // Emptied so that the check below speaks only of the clearing and not of the value typed
    // before.
    m_oNotes.vNotes.clear();
    Type(Dlg::LINE_DefChainage, L"");
    EXPECT_FALSE(ObjectWizard()->GetDefinedChainage().IsValid());
    // The cross sections belong to a chainage and go with it.
    EXPECT_EQ(0u, ObjectWizard()->GetCrossSectionCollection()->GetItemCount());
    EXPECT_TRUE(m_oNotes.vNotes.empty());
    // Without a cross section the slope lines come from nowhere: the names go.
    EXPECT_EQ(StringC(), Line(Dlg::LINE_RightName).GetShownText());
}

TEST_F(RoadDefineDialogTest, ALayerChangeTellsWhetherTheCentrelineOrOnlyTheChainageIsNew)
{
    // A third layer counts its chainages along the first one's centreline.
    auto spSub = MakeLayer({MakeLine(12, 0.0, 100.0, 97.0), MakeLine(32, 1.0, 100.0, 97.0)}, 12);
    // Added last, so its index is 2. Its centreline has id 12 like that of the first layer, and
    // the id is what makes it the same centreline.
    ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spSub.Get()));
    Open(1);
    // One section is put in so that its removal can be seen; with an empty collection the count of
    // 0 further down would prove nothing.
    SetoutModel()->GetCrossSections()->AddItem(GMP::RefCountPtrC<CV::CrossSectionC>(new CV::CrossSectionC()));
    Choose(Dlg::LINE_Layer, 1);
    EXPECT_EQ(1, ObjectWizard()->GetSelectedLayerIndex());
    // Going from centreline 12 to 21 gives this notice, even though the task still has a chainage.
    EXPECT_EQ((std::vector<std::pair<long, long>>{{2000, 3}}), m_oNotes.vNotes);
    // What was computed for the layer before is gone.
    EXPECT_EQ(0u, SetoutModel()->GetCrossSections()->GetItemCount());
    // The same centreline with and without a task chainage.
    ObjectWizard()->SetSelectedLayer(0);
    m_oNotes.vNotes.clear();
    Choose(Dlg::LINE_Layer, 2);
    EXPECT_EQ((std::vector<std::pair<long, long>>{{6, 4}}), m_oNotes.vNotes);
    ObjectWizard()->SetSelectedLayer(0);
    // With the chainage gone, the same step from layer 0 to layer 2 gives {1, 3} where it gave {6,
    // 4} just before.
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC());
    m_oNotes.vNotes.clear();
    Choose(Dlg::LINE_Layer, 2);
    EXPECT_EQ((std::vector<std::pair<long, long>>{{1, 3}}), m_oNotes.vNotes);
}

TEST_F(RoadDefineDialogTest, ASlopePairChoosesTheReferenceHingeLineByItsOffsets)
{
    // The pairs as the list items give them: (left, right offset, expected hinge line).
    struct CaseS
    {
        double dLeft;
        double dRight;
        long lHinge;
    };
    // A marker that must differ from the RHL_ values, so that a hinge line left alone can be told
    // from one that was written.
    const long UNCHANGED = 7;
    // In the first row the left offset is greater than the right one, in the second it is smaller,
    // and in the third both are equal, which must leave the hinge line as it was.
    const std::vector<CaseS> vCases = {{2.0, -5.0, Owm::RHL_Left}, {-3.0, 3.0, Owm::RHL_Right}, {0.0, 0.0, UNCHANGED}};
    for (const CaseS& oCase : vCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.dLeft << " " << oCase.dRight);
        auto spPair = MakeLayer({MakeLine(41, oCase.dLeft, 100.0, 99.0), MakeLine(42, oCase.dRight, 100.0, 99.0),
                                 MakeLine(43, 9.0, 100.0, 99.0)},
                                41);
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spPair.Get()));
        // The section of the previous case refers to lines of a layer just removed, so it is
        // dropped before the page opens.
        ObjectWizard()->GetCrossSectionCollection()->Clear();
        Open(2);
        // A hand-made section keeps the pair in the order given.
        GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
        for (const auto& [ulId, dOffset] : {std::pair{41u, oCase.dLeft}, {42u, oCase.dRight}, {43u, 9.0}})
        {
            spSection->AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(new CV::CrossSectionNodeC(
                spPair->GetStringlineById(ulId).Get(), KRT::ValueC(dOffset), KRT::ValueC(99.0), 1)));
            GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
            spSection->GetNode(spSection->GetNodeCount() - 1, spNode);
            spNode->SetKind(KRT::SP_InLayerSurface);
        }
        // Whatever sections opening the page has left are replaced by the hand-made one. The list
        // items must be rebuilt after that, or the choice would still refer to the former nodes.
        ObjectWizard()->GetCrossSectionCollection()->Clear();
        ObjectWizard()->GetCrossSectionCollection()->AddItem(spSection);
        m_spModel->CreateListItems(CV::SELTYPE_Slope);
        // Clears the left role so that choosing pair 41 and 42 counts as a change. If the task
        // held the pair already, nothing would be stored and the hinge line would stay at the
        // marker.
        ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(), Owm::LINE_LftSlope);
        ObjectWizard()->SetRefHingeLine(UNCHANGED);
        Choose(Dlg::LINE_Selection, 0);
        EXPECT_EQ(41u, Role(Owm::LINE_LftSlope));
        EXPECT_EQ(42u, Role(Owm::LINE_RgtSlope));
        EXPECT_EQ(oCase.lHinge, ObjectWizard()->GetRefHingeLine());
        // The same pair again stores nothing and keeps the hinge line.
        ObjectWizard()->SetRefHingeLine(UNCHANGED);
        // Raises the event by hand with the selection unchanged. The marker must survive in all
        // three cases, also where the first choice had set a hinge line.
        m_poDialog->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, Dlg::LINE_Selection);
        EXPECT_EQ(UNCHANGED, ObjectWizard()->GetRefHingeLine());
    }
}

TEST_F(RoadDefineDialogTest, IndividualLineBecomesTheLayersCentreline)
{
    Open(7);
    Choose(Dlg::LINE_Selection, 3);
    EXPECT_EQ(14u, Role(Owm::LINE_Mid));
    // The choice reaches beyond the task's role into the layer itself, whose centreline was 12.
    // The fixture and the wizard's collection share this layer object.
    EXPECT_EQ(14u, m_spLayer->GetCentrelineId());
    EXPECT_EQ(14u, m_spLayer->GetCentrelineIdentity().GetUniqueId());
    EXPECT_TRUE(ObjectWizard()->GetCentrelineChanged());
}

TEST_F(RoadDefineDialogTest, LayerAndDtmPagesShowTheirTaskValues)
{
    // Set before the page opens, so the ticked box below shows that the page reads the task; the
    // toggle after it shows the way back.
    ObjectWizard()->SetExpandEndSlope(true);
    Open(6);
    EXPECT_EQ(StringC(L"L12"), Line(Dlg::LINE_Centreline).GetShownText());
    EXPECT_TRUE(Check(Dlg::LINE_ExpandEndSlope).IsChecked());
    ASSERT_TRUE(Check(Dlg::LINE_ExpandEndSlope).OnEnter());
    EXPECT_FALSE(ObjectWizard()->GetExpandEndSlope());
    // The DTM check without a DTM job: the lines stay unfilled.
    Open(507);
    EXPECT_EQ(0u, Box(Dlg::LINE_Dtm).GetItemCount());
    // A number line that was never filled reads as 0.0.
    EXPECT_DOUBLE_EQ(0.0, Number(Dlg::LINE_DtmElements).GetValue());
}

// ---- The manual-slope pages --------------------------------------------------------

TEST_F(RoadDefineDialogTest, ManualSlopePagesLines)
{
    struct CaseS
    {
        long lMethod;
        bool bAlignJob;
        std::vector<long> vSlope;
    };
    // Methods 8 and 509 have the selection line, 5, before the chainage line, 4. Method 1 is not a
    // manual-slope method and gets no lines on either dialog.
    const std::vector<CaseS> vCases = {{4, false, {3, 4, 5, 17, 18, 19, 20, 21}},
                                       {504, true, {3, 4, 5, 17, 18, 19, 20, 21}},
                                       {8, true, {3, 5, 4, 17, 18, 19, 20, 21}},
                                       {509, false, {5, 4, 17, 18, 19, 20, 21}},
                                       {1, false, {}}};
    for (const CaseS& oCase : vCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        if (oCase.bAlignJob)
        {
            UseAlignJob();
        }
        Open<CV::RoadDefineManualSlopeDialogC>(oCase.lMethod);
        EXPECT_EQ(oCase.vSlope, Lines());
        Open<CV::RoadDefineManualSlopeHingeOffDialogC>(oCase.lMethod);
        // The hinge page has the same three lines for each manual-slope method, with or without an
        // alignment job.
        const std::vector<long> vHinge = oCase.vSlope.empty() ? std::vector<long>() : std::vector<long>({12, 15, 14});
        EXPECT_EQ(vHinge, Lines());
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(false);
    }
}

TEST_F(RoadDefineDialogTest, SlopeValuesWithoutAStoredOneAreOneToTwo)
{
    // The stored slopes are removed before the page opens, so it is the opening that has to supply
    // them.
    Open<CV::RoadDefineManualSlopeDialogC>(4, [](CV::SetoutModelC& oModel) {
        oModel.SetBool(CV::MVI_ApplyDefRatSlpCut, false);
        oModel.ResetItem(CV::MVI_DefRatSlpCut);
        oModel.ResetItem(CV::MVI_DefRatSlpFil);
    });
    // A slope is kept as an angle in radians: 1:2 is atan(2.0), about 1.107. The shown value is
    // compared less strictly than the stored one below.
    EXPECT_NEAR(std::atan(2.0), Number(Dlg::LINE_CutSlope).GetValue(), 1e-3);
    EXPECT_NEAR(std::atan(2.0), SetoutModel()->GetDouble(CV::MVI_DefRatSlpCut).GetDbl(), 1e-12);
    EXPECT_NEAR(std::atan(2.0), SetoutModel()->GetDouble(CV::MVI_DefRatSlpFil).GetDbl(), 1e-12);
    // A slope is typed as the surveyor reads it, rise to run.
    Type(Dlg::LINE_FillSlope, L"1:1.5");
    // 1:1.5 is stored as atan(1.5), about 0.983.
    EXPECT_NEAR(std::atan(1.5), SetoutModel()->GetDouble(CV::MVI_DefRatSlpFil).GetDbl(), 1e-12);
    // A slope value counts only while its box is ticked.
    EXPECT_TRUE(Line(Dlg::LINE_CutSlope).IsGreyedOut());
    ASSERT_TRUE(Check(Dlg::LINE_ApplyCutSlope).OnEnter());
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplyDefRatSlpCut));
    EXPECT_FALSE(Line(Dlg::LINE_CutSlope).IsGreyedOut());
    Choose(Dlg::LINE_SlopeDirection, 1);
    EXPECT_EQ(1, SetoutModel()->GetLong(CV::MVI_DefSlpDir));
}

TEST_F(RoadDefineDialogTest, HingeTypesOfferedByDtmJobDesignNodeAndMethod)
{
    struct CaseS
    {
        long lMethod;
        bool bDtmJob;
        bool bNode;
        std::vector<short> vTypes;
    };
    // Type 0 is offered in every row. A design node adds 1, a DTM job adds 3, and 4 appears for
    // methods 4 and 504 when there is a node. Method 504 with both therefore has {0, 1, 3, 4}.
    const std::vector<CaseS> vCases = {
        {4, false, true, {0, 1, 4}}, {504, true, true, {0, 1, 3, 4}}, {8, true, true, {0, 1, 3}},
        {509, false, true, {0, 1}},  {4, false, false, {0}},          {4, true, false, {0, 3}},
    };
    for (const CaseS& oCase : vCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << (oCase.bDtmJob ? " dtm" : "") << (oCase.bNode ? " node" : ""));
        if (oCase.bDtmJob)
        {
            UseDtmJob();
        }
        // Leaving the task without a chainage is how a case gets no design node, as there is then
        // no cross section to take it from.
        ObjectWizard()->SetDefinedChainage(oCase.bNode ? KRT::ChainageC(20.0) : KRT::ChainageC());
        ObjectWizard()->SetSelectedLine(Road(12), Owm::LINE_Mid);
        // Every case is seeded with type 3, which only the rows with a DTM job offer, so the other
        // rows exercise the fallback.
        Open<CV::RoadDefineManualSlopeHingeOffDialogC>(oCase.lMethod,
                                                       [](CV::SetoutModelC& oModel) { oModel.SetLong(CV::MVI_SlpHngTyp, 3); });
        std::vector<short> vTypes;
        for (size_t n = 0; n < Box(Dlg::LINE_HingeType).GetItemCount(); ++n)
        {
            vTypes.push_back(Box(Dlg::LINE_HingeType).GetItemId(n));
        }
        EXPECT_EQ(oCase.vTypes, vTypes);
        // A stored type that is not offered falls back to the absolute height.
        EXPECT_EQ(oCase.bDtmJob ? 3 : 0, SetoutModel()->GetLong(CV::MVI_SlpHngTyp));
        // With a single type there is nothing to choose, and the line does not take the focus.
        EXPECT_EQ(vTypes.size() > 1 ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable,
                  Line(Dlg::LINE_HingeType).GetCtrlState());
        // Only the flag is cleared; the terrain model stays in the collection. The later rows
        // without a DTM job thus also show that a loaded model alone does not bring type 3.
        CV::JobSelectionInfoC::Instance()->SetUseDTMJob(false);
    }
}

TEST_F(RoadDefineDialogTest, TheHingeLinesFollowTheTypeAndATypedHeightIsKeptUntilTheTypeChanges)
{
    ObjectWizard()->SetSelectedLine(Road(13), Owm::LINE_Mid);
    auto& oPage = Open<CV::RoadDefineManualSlopeHingeOffDialogC>(4, [](CV::SetoutModelC& oModel) {
        oModel.SetLong(CV::MVI_SlpHngTyp, 0);
        oModel.SetBool(CV::MVI_ApplyDefHng, true);
    });
    oPage.OnDialogActivated();
    EXPECT_EQ((std::vector<long>{12, 14, 15, 16}), [&] {
        std::vector<long> vIds;
        // Probes every id up to 25, the highest in the line tables above, since GetCtrl gives null
        // for a line not on the page. It also finds 16, which the page's list of 12, 15 and 14
        // does not contain.
        for (long lId = 1; lId <= 25; ++lId)
        {
            if (oPage.GetCtrl(lId) != nullptr)
            {
                vIds.push_back(lId);
            }
        }
        return vIds;
    }());
    // The design node's height of the hinge line, shown and stored.
    EXPECT_DOUBLE_EQ(99.5, Number(Dlg::LINE_HingeHeight).GetValue());
    EXPECT_DOUBLE_EQ(99.5, SetoutModel()->GetDouble(CV::MVI_DefHngAbsHgt).GetDbl());
    Type(Dlg::LINE_HingeHeight, L"101.25");
    // A refresh must not put the design height of 99.5 back over the typed 101.25.
    oPage.UpdateCtrls();
    EXPECT_DOUBLE_EQ(101.25, Number(Dlg::LINE_HingeHeight).GetValue());
    // Away to the relative height and back: the design node's height again.
    Choose(Dlg::LINE_HingeType, 1);
    EXPECT_EQ(1, SetoutModel()->GetLong(CV::MVI_SlpHngTyp));
    ASSERT_NE(nullptr, oPage.GetCtrl(Dlg::LINE_HingeHeight));
    // The relative height starts at 0.0 and takes over neither the typed nor the design height.
    EXPECT_DOUBLE_EQ(0.0, SetoutModel()->GetDouble(CV::MVI_DefHngRelHgt).GetDbl());
    Choose(Dlg::LINE_HingeType, 0);
    EXPECT_DOUBLE_EQ(99.5, Number(Dlg::LINE_HingeHeight).GetValue());
    // The surface-grade type brings the cross-slope pair before the height line.
    Choose(Dlg::LINE_HingeType, 4);
    EXPECT_NE(nullptr, oPage.GetCtrl(Dlg::LINE_XSlopePair));
    EXPECT_NE(nullptr, oPage.GetCtrl(Dlg::LINE_XSlopeRightName));
    // The DTM line belongs to type 3, so it stays away with type 4.
    EXPECT_EQ(nullptr, oPage.GetCtrl(Dlg::LINE_Dtm));
    // The hinge offset is stored scaled and shown as typed.
    Type(Dlg::LINE_HingeOffset, L"2.5");
    EXPECT_DOUBLE_EQ(2.5, SetoutModel()->GetDouble(CV::MVI_DefHngAbsOff).GetDbl());
}

TEST_F(RoadDefineDialogTest, UncheckingTheManualHingeDisablesTheHingeLines)
{
    // Needed before the page opens: without a DTM job the seeded type 3 would fall back to 0, and
    // there would be no DTM line to check.
    UseDtmJob();
    auto& oPage = Open<CV::RoadDefineManualSlopeHingeOffDialogC>(504, [](CV::SetoutModelC& oModel) {
        oModel.SetLong(CV::MVI_SlpHngTyp, 3);
        oModel.SetBool(CV::MVI_ApplyDefHng, true);
    });
    oPage.OnDialogActivated();
    // Stops the test here if the line is missing, because the loops below dereference each
    // control.
    ASSERT_NE(nullptr, oPage.GetCtrl(Dlg::LINE_Dtm));
    for (const long lId : {Dlg::LINE_HingeType, Dlg::LINE_HingeOffset, Dlg::LINE_HingeHeight, Dlg::LINE_Dtm})
    {
        EXPECT_FALSE(oPage.GetCtrl(lId)->IsGreyedOut()) << lId;
    }
    // The box was seeded as ticked, so this one toggle turns it off and all four lines must
    // follow.
    ASSERT_TRUE(Check(Dlg::LINE_ManualHinge).OnEnter());
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_ApplyDefHng));
    for (const long lId : {Dlg::LINE_HingeType, Dlg::LINE_HingeOffset, Dlg::LINE_HingeHeight, Dlg::LINE_Dtm})
    {
        EXPECT_TRUE(oPage.GetCtrl(lId)->IsGreyedOut()) << lId;
    }
}
} // namespace
