// The element selection model: its lists per selection type, the default choice, the
// local copy, the reference hinge line and the update at the defined chainage.
#include "RoadTestSupport.h"

#include "CV_SelectElementModel.h"

#include <optional>

using namespace RoadTest;
using CorvaneTest::WasReported;

namespace
{
using LinePtrT = GMP::RefCountPtrC<CV::RoadStringlineC>;
using NodePtrT = GMP::RefCountPtrC<KRT::SectionNodeC>;
using ModelPtrT = GMP::RefCountPtrC<CV::SelectElementModelC>;
using Owm = CV::ObjectWizardModelC;

// The source is part of an identity, so Road(21) and Data(21) name different lines although the
// number is the same.
CV::ElementIdentityC Road(std::uint32_t ulId)
{
    return CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_RoadJob);
}

CV::ElementIdentityC Data(std::uint32_t ulId)
{
    return CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_DataJob);
}

// What a list item shows: item id, unique id, source, offset (NAN when invalid).
struct ItemS
{
    short nItemId;
    std::uint32_t ulId;
    int nSource;
    std::optional<double> oOffset;
    std::optional<double> oHeight;
    friend bool operator==(const ItemS&, const ItemS&) = default;
};

// GoogleTest finds this function by argument-dependent lookup and prints failed comparisons with
// it, so it has to stay in the namespace of ItemS.
void PrintTo(const ItemS& o, std::ostream* poOut)
{
    *poOut << "{" << o.nItemId << ", " << o.ulId << ", src " << o.nSource << ", off "
           << (o.oOffset ? std::to_string(*o.oOffset) : "-") << ", hgt " << (o.oHeight ? std::to_string(*o.oHeight) : "-")
           << "}";
}

std::optional<double> Opt(const KRT::ValueC& oValue)
{
    return oValue.IsValid() ? std::optional<double>(oValue.GetDbl()) : std::nullopt;
}

// All method ids of the registry.
const std::vector<long> ALL_METHODS = {1, 2, 3, 4, 5, 6, 7, 8, 501, 502, 503, 504, 505, 506, 507, 508, 509};

class SelectElementModelTest : public RoadFixture
{
protected:
    // The tests pass ids from 1 to 8 and from 501 to 509 to Model, so the fixture is given the
    // whole list.
    std::vector<long> StepMethodIds() const override { return ALL_METHODS; }

    void SetUp() override
    {
        RoadFixture::SetUp();
        m_vecLines = {MakeLine(11, -6.0, 50.0, 100.0), MakeLine(12, 0.0, 50.0, 100.2), MakeLine(13, 2.0, 50.0, 100.1),
                      MakeLine(14, 6.0, 50.0, 100.0), MakeLine(15, 4.0, 50.0, 100.0), MakeLine(16, 5.0, 50.0, 100.0)};
        m_spLayer = MakeLayer(m_vecLines, 12);
        m_spData = MakeLine(21, 3.0, 50.0, 100.0);
        m_spData->SetSource(CV::ElementIdentityC::SD_DataJob);
        ASSERT_TRUE(m_spLayer->AddStringlineAdditional(m_spData));
        // The collection and m_spLayer refer to the same layer, so a test can still change its
        // lines or centreline and the model sees the change.
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
    }

    void TearDown() override
    {
        // The model goes first, while the environment of the base fixture still stands.
        m_spModel.Release();
        RoadFixture::TearDown();
    }

    // The method is set before the model is built because the model's lists depend on it.
    // Assigning to m_spModel drops the previous model, so a reference from an earlier call must
    // not be used after the next one.
    CV::SelectElementModelC& Model(long lMethodId)
    {
        UseMethod(lMethodId);
        m_spModel = new CV::SelectElementModelC();
        return *m_spModel;
    }

    // A node of a line at an offset, in the layer surface or not, on its line in plan.
    static NodePtrT Node(const LinePtrT& spLine, double dOffset, std::optional<double> oHeight, bool bInSurface)
    {
        auto* poNode = new CV::CrossSectionNodeC(spLine.Get(), KRT::ValueC(dOffset),
                                                 oHeight ? KRT::ValueC(*oHeight) : KRT::ValueC(), 1);
        poNode->SetKind(bInSurface ? KRT::SP_InLayerSurface : KRT::SP_Undefined);
        poNode->SetSource(spLine->GetSource());
        if (!oHeight)
        {
            // Without a height the vertical status is invalid too, while the horizontal status is
            // left alone: the line is met in plan but has no level. Such a node is offered for
            // type 3 under method 4 and dropped under method 3.
            poNode->SetExtStatus(KRT::ALN_Vertical, KRT::EXT_Invalid);
        }
        return NodePtrT(poNode);
    }

    // Puts a hand-made cross section of the nodes in place of the task's.
    static void UseSection(const std::vector<NodePtrT>& vecNodes)
    {
        GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
        for (const NodePtrT& spNode : vecNodes)
        {
            spSection->AddNode(spNode);
        }
        // Clearing first leaves the hand-made section as the sole one in the collection, also when
        // a test calls this several times.
        ObjectWizard()->GetCrossSectionCollection()->Clear();
        ObjectWizard()->GetCrossSectionCollection()->AddItem(spSection);
        // The chainage has to be valid; without one the type 1 list is built from the layer's
        // lines and the section is not looked at.
        ObjectWizard()->SetDefinedChainage(KRT::ChainageC(10.0));
    }

    // Every kind of node: in the surface, the centreline outside it, a road line and a
    // data-job line outside it, beyond the corridor of 6 m, off its line, without height.
    void UseMixedSection()
    {
        NodePtrT spOffLine = Node(m_vecLines[4], 4.0, 100.0, true);
        spOffLine->SetExtStatus(KRT::ALN_Horizontal, KRT::EXT_After);
        UseSection({Node(m_vecLines[0], -6.0, 100.0, true), Node(m_vecLines[1], 0.0, 100.2, false),
                    Node(m_vecLines[2], 2.0, 100.1, false), Node(m_spData, 3.0, 100.0, false),
                    Node(m_vecLines[3], 6.0001, 100.0, true), spOffLine, Node(m_vecLines[5], 5.0, std::nullopt, true)});
    }

    // A null list ends the loop at once, so the result is empty both for a list without items and
    // for no list at all.
    std::vector<ItemS> Items(int nType) const
    {
        GMP::RefCountPtrC<CV::ListItemCollectionC> spList;
        m_spModel->FindSelectionEntry(spList, nType);
        std::vector<ItemS> vecItems;
        CV::ListItemPtrT spItem;
        // GetListItem returns false past the last item, which ends the loop.
        for (unsigned i = 0; spList && spList->GetListItem(i, spItem); ++i)
        {
            vecItems.push_back({spItem->GetItemId(), spItem->GetUniqueId(), spItem->GetSource(), Opt(spItem->GetOffset()),
                                Opt(spItem->GetHeight())});
        }
        return vecItems;
    }

    // Gives the number without the source, and 0 for a role with no line. Where the source
    // matters, tests compare the whole identity instead.
    static std::uint32_t Line(int nRole) { return ObjectWizard()->GetSelectedLineId(nRole).GetUniqueId(); }

    std::vector<LinePtrT> m_vecLines;
    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    LinePtrT m_spData;
    ModelPtrT m_spModel;
};

// The table has a row for each of the 17 ids in ALL_METHODS. A method's own type is the first of
// its types, and own type 0 goes with having no lists, so a new method id needs a row here too.
TEST_F(SelectElementModelTest, CollectionsAndOwnTypePerMethod)
{
    struct CaseS
    {
        long lMethod;
        int nOwnType;
        std::vector<int> vecTypes;
    };
    const std::vector<CaseS> vecCases = {
        {1, 1, {1, 5}}, {501, 1, {1, 5}}, {7, 1, {1, 5}}, {508, 1, {1, 5}}, {2, 2, {2, 3}}, {502, 2, {2, 3}},
        {3, 3, {3, 5}}, {503, 3, {3, 5}}, {4, 1, {1, 3}}, {504, 1, {1, 3}}, {5, 4, {4, 5}}, {505, 4, {4, 5}},
        {8, 1, {1}},    {509, 1, {1}},    {6, 0, {}},     {506, 0, {}},     {507, 0, {}}};
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        CV::SelectElementModelC& oModel = Model(oCase.lMethod);
        EXPECT_EQ(oCase.nOwnType, CV::SelectElementModelC::GetSelectionType(oCase.lMethod));
        std::vector<int> vecTypes;
        GMP::RefCountPtrC<CV::ListItemCollectionC> spEntry;
        // The comma expression fetches the entry and then tests it: an index past the last list
        // leaves spEntry null, which ends the loop.
        for (size_t i = 0; oModel.GetSelectionEntryAt(spEntry, i), spEntry; ++i)
        {
            vecTypes.push_back(spEntry->GetSelectionType());
        }
        EXPECT_EQ(oCase.vecTypes, vecTypes);
        // The loop left spEntry null, so a list seen below was set by this call and is no
        // leftover.
        oModel.GetSelectionEntryForMethod(spEntry, oCase.lMethod);
        EXPECT_EQ(oCase.nOwnType != 0, static_cast<bool>(spEntry));
    }
    // Earlier reports are dropped so that the one expected below stems from the unknown method id
    // 9, which yields type 0.
    UTL::ClearAssertionReports();
    EXPECT_EQ(0, CV::SelectElementModelC::GetSelectionType(9));
    EXPECT_TRUE(WasReported("false"));
}

// The shapes depend on the type number alone, so no model is needed. Type 4 is an edge type and a
// crown type at once, so a check for edge types catches crowns as well.
TEST_F(SelectElementModelTest, ListKindsAndShapesOfTheTypes)
{
    const struct
    {
        int nType;
        int nKind;
        bool bEdge;
        bool bCrown;
    } aCases[] = {{1, 3, false, false}, {2, 6, true, false}, {3, 6, true, false}, {4, 6, true, true}, {5, 3, false, false}};
    for (const auto& oCase : aCases)
    {
        const CV::ListItemCollectionC oList(oCase.nType);
        EXPECT_EQ(oCase.nKind, oList.GetListKind()) << oCase.nType;
        EXPECT_EQ(oCase.bEdge, oList.IsEdgeType()) << oCase.nType;
        EXPECT_EQ(oCase.bCrown, oList.IsCrownType()) << oCase.nType;
    }
}

TEST_F(SelectElementModelTest, ActiveTypeOnlyAmongTheMethodsTypes)
{
    CV::SelectElementModelC& oModel = Model(3);
    EXPECT_TRUE(oModel.SetActiveSelectionType(5));
    // Method 3 owns types 3 and 5. Type 1 exists for other methods but is refused here, and the
    // refusal leaves 5 active.
    EXPECT_FALSE(oModel.SetActiveSelectionType(1));
    EXPECT_EQ(5, oModel.GetActiveSelectionType());
    EXPECT_TRUE(oModel.HasSelectionType(3));
    EXPECT_FALSE(oModel.HasSelectionType(4));
}

TEST_F(SelectElementModelTest, StringlineListBeforeTheChainageIsDefinedHoldsTheLayersLinesAndTheDataJobLines)
{
    // Line 13 and the centreline 12 lie outside the layer surface: the centreline is kept.
    m_vecLines[2]->SetInLayerSurface(false);
    m_vecLines[1]->SetInLayerSurface(false);
    Model(1).CreateListItems(1);
    const std::vector<ItemS> vecExpected = {{0, 11, 0, {}, {}}, {1, 12, 0, {}, {}}, {3, 14, 0, {}, {}},
                                            {4, 15, 0, {}, {}}, {5, 16, 0, {}, {}}, {6, 21, 1, {}, {}}};
    EXPECT_EQ(vecExpected, Items(1));
    CV::ListItemPtrT spItem;
    GMP::RefCountPtrC<CV::ListItemCollectionC> spList;
    m_spModel->FindSelectionEntry(spList, 1);
    ASSERT_TRUE(spList->GetListItem(5, spItem));
    EXPECT_EQ("L21", spItem->GetName().ToUtf8());
    int nIndex = 0;
    EXPECT_TRUE(spList->GetIndexForListId(6, nIndex));
    EXPECT_EQ(5, nIndex);
    // A failed search also sets the index to -1, so the 5 found before does not linger.
    EXPECT_FALSE(spList->GetIndexForListId(2, nIndex));
    EXPECT_EQ(-1, nIndex);
    // The data-job line is found only with its own source.
    EXPECT_TRUE(spList->GetIndexForUniqueIdentity(Data(21), nIndex));
    EXPECT_FALSE(spList->GetIndexForUniqueIdentity(Road(21), nIndex));
    EXPECT_FALSE(spList->GetListItem(6, spItem));
    EXPECT_FALSE(spItem);
}

TEST_F(SelectElementModelTest, ListsAtADefinedChainageFollowTheCrossSection)
{
    // The limit applies to the amount of the offset and includes its end: -6.0 stays in the lists
    // and 6.0001 does not.
    ConfigItemScopeC<double> oCorridor(RoadConfig(), CV::RoadConfigModelC::MI_dWorkingCorridor, 6.0);
    UseMixedSection();
    struct CaseS
    {
        long lMethod;
        int nType;
        std::vector<ItemS> vecItems;
    };
    const std::vector<CaseS> vecCases = {
        // Nodes with the centreline exception, then the data-job lines numbered after the nodes.
        {1, 1, {{0, 11, 0, -6.0, 100.0}, {1, 12, 0, 0.0, 100.2}, {3, 21, 1, 3.0, 100.0}, {6, 16, 0, 5.0, {}}, {7, 21, 1, {}, {}}}},
        // The second line never looks at the cross section.
        {1, 5, {{0, 11, 0, {}, {}}, {1, 12, 0, {}, {}}, {2, 13, 0, {}, {}}, {3, 14, 0, {}, {}}, {4, 15, 0, {}, {}},
                {5, 16, 0, {}, {}}, {6, 21, 1, {}, {}}}},
        // Edge lines need heights, have no centreline exception and no data-job lines added.
        {3, 3, {{0, 11, 0, -6.0, 100.0}, {3, 21, 1, 3.0, 100.0}}},
        {2, 2, {{0, 11, 0, -6.0, 100.0}, {3, 21, 1, 3.0, 100.0}}},
        {5, 4, {{0, 11, 0, -6.0, 100.0}, {3, 21, 1, 3.0, 100.0}}},
        // The manual slope takes the plan position only: a line without height is offered.
        {4, 3, {{0, 11, 0, -6.0, 100.0}, {3, 21, 1, 3.0, 100.0}, {6, 16, 0, 5.0, {}}}},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << "/" << oCase.nType);
        Model(oCase.lMethod).CreateListItems(oCase.nType);
        EXPECT_EQ(oCase.vecItems, Items(oCase.nType));
    }
}

// The fallback limit is inclusive like a configured one: -10000.0 is listed and 10000.5 is not.
TEST_F(SelectElementModelTest, WithoutAConfiguredCorridorTenKilometresApply)
{
    double dCorridor = 0.0;
    // The return value tells whether the item was set at all, so that the end of the test puts a
    // value back only if there was one.
    const bool bHadCorridor = RoadConfig()->GetItemVal(CV::RoadConfigModelC::MI_dWorkingCorridor, dCorridor);
    RoadConfig()->SetItemEmpty(CV::RoadConfigModelC::MI_dWorkingCorridor);
    UseSection({Node(m_vecLines[0], -10000.0, 100.0, true), Node(m_vecLines[3], 10000.5, 100.0, true)});
    Model(3).CreateListItems(3);
    EXPECT_EQ((std::vector<ItemS>{{0, 11, 0, -10000.0, 100.0}}), Items(3));
    if (bHadCorridor)
    {
        RoadConfig()->SetItemVal(CV::RoadConfigModelC::MI_dWorkingCorridor, dCorridor);
    }
}

TEST_F(SelectElementModelTest, NoCrossSectionLeavesTheListsEmpty)
{
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC(10.0));
    Model(1).CreateListItems(1);
    EXPECT_TRUE(Items(1).empty());
    Model(3).CreateListItems(3);
    EXPECT_TRUE(Items(3).empty());
}

TEST_F(SelectElementModelTest, DefaultStringlineIsTheCurrentLineThenTheCentrelineThenTheNearest)
{
    UseSection({Node(m_vecLines[0], -6.0, 100.0, true), Node(m_vecLines[2], -2.0, 100.0, true),
                Node(m_vecLines[3], 2.0, 100.0, true), Node(m_vecLines[4], 4.0, 100.0, true)});
    CV::SelectElementModelC& oModel = Model(1);
    oModel.CreateListItems(1);
    // Neither the current line nor the centreline is listed: of the two nearest the first.
    EXPECT_TRUE(oModel.SetDefaultSelection(1));
    EXPECT_EQ(13u, Line(Owm::LINE_Mid));
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(Road(15), Owm::LINE_Mid));
    EXPECT_TRUE(oModel.SetDefaultSelection(1));
    EXPECT_EQ(15u, Line(Owm::LINE_Mid));
    // The centreline wins over the nearest line once it is listed.
    UseSection({Node(m_vecLines[0], -6.0, 100.0, true), Node(m_vecLines[1], 0.5, 100.0, false),
                Node(m_vecLines[2], -0.1, 100.0, true)});
    oModel.CreateListItems(1);
    EXPECT_TRUE(oModel.SetDefaultSelection(1));
    EXPECT_EQ(12u, Line(Owm::LINE_Mid));
    // An empty list clears the line.
    m_spLayer->RemoveAllStringlinesAdditional();
    // An empty section alone would not empty the list, since data-job lines are added after the
    // nodes; that is why the additional lines were removed first.
    UseSection({});
    oModel.CreateListItems(1);
    EXPECT_FALSE(oModel.SetDefaultSelection(1));
    EXPECT_EQ(0u, Line(Owm::LINE_Mid));
}

TEST_F(SelectElementModelTest, ListsWithoutOffsetsFallBackToTheFirstItem)
{
    m_spLayer->SetCentrelineId(99);
    CV::SelectElementModelC& oModel = Model(1);
    oModel.CreateListItems(5);
    EXPECT_TRUE(oModel.SetDefaultSelection(5));
    EXPECT_EQ(11u, Line(Owm::LINE_2nd));
}

// A crown takes three consecutive list items and a slope two, so the choice can fail although the
// list is not empty.
TEST_F(SelectElementModelTest, EdgeDefaultsNeedTheirNeighbours)
{
    UseSection({Node(m_vecLines[0], -6.0, 100.0, true), Node(m_vecLines[2], -1.0, 100.0, true),
                Node(m_vecLines[3], 1.0, 100.0, true)});
    CV::SelectElementModelC& oModel = Model(5);
    oModel.CreateListItems(4);
    // The crown's middle is the line nearest the centreline among those with both neighbours.
    EXPECT_TRUE(oModel.SetDefaultSelection(4));
    EXPECT_EQ((std::vector<std::uint32_t>{11, 13, 14}),
              (std::vector<std::uint32_t>{Line(Owm::LINE_LftCrown), Line(Owm::LINE_MidCrown), Line(Owm::LINE_RgtCrown)}));
    UseSection({Node(m_vecLines[0], -6.0, 100.0, true), Node(m_vecLines[2], -1.0, 100.0, true)});
    oModel.CreateListItems(4);
    EXPECT_FALSE(oModel.SetDefaultSelection(4));
    // Ids are unsigned, so a sum of 0 means that all three roles are empty.
    EXPECT_EQ(0u, Line(Owm::LINE_LftCrown) + Line(Owm::LINE_MidCrown) + Line(Owm::LINE_RgtCrown));

    // A current left slope line that is the last item is not kept.
    UseSection({Node(m_vecLines[0], -6.0, 100.0, true), Node(m_vecLines[2], 1.0, 100.0, true),
                Node(m_vecLines[3], 3.0, 100.0, true)});
    // This replaces the model behind oModel, which must not be used from here on.
    CV::SelectElementModelC& oSlopes = Model(2);
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(Road(14), Owm::LINE_LftSlope));
    oSlopes.CreateListItems(2);
    EXPECT_TRUE(oSlopes.SetDefaultSelection(2));
    EXPECT_EQ(13u, Line(Owm::LINE_LftSlope));
    EXPECT_EQ(14u, Line(Owm::LINE_RgtSlope));
    // Fewer than two lines empty both roles.
    UseSection({Node(m_vecLines[0], -6.0, 100.0, true)});
    oSlopes.CreateListItems(3);
    EXPECT_FALSE(oSlopes.SetDefaultSelection(3));
    oSlopes.CreateListItems(2);
    EXPECT_FALSE(oSlopes.SetDefaultSelection(2));
    EXPECT_EQ(0u, Line(Owm::LINE_LftSlope) + Line(Owm::LINE_RgtSlope));
    // A second line that cannot be chosen from an empty list stays as it was.
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(Road(15), Owm::LINE_2nd));
    EXPECT_FALSE(Model(5).SetDefaultSelection(5));
    EXPECT_EQ(15u, Line(Owm::LINE_2nd));
}

TEST_F(SelectElementModelTest, ReferenceHingeLineIsTheSlopeLineNearerTheCentreline)
{
    struct CaseS
    {
        double dLeft;
        double dRight;
        long lExpected;
    };
    const long UNCHANGED = 7;
    // The smaller distance wins: 2 against 5 gives left, 5 against 2 gives right. At equal
    // distances the signs matter, as -3 with 3 gives right and 3 with -3 gives left. Two zeros
    // leave the flag as it was.
    const std::vector<CaseS> vecCases = {{-2.0, 5.0, Owm::RHL_Left}, {-5.0, 2.0, Owm::RHL_Right},
                                         {-3.0, 3.0, Owm::RHL_Right}, {3.0, -3.0, Owm::RHL_Left},
                                         {0.0, 0.0, UNCHANGED}};
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.dLeft << " " << oCase.dRight);
        ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(), Owm::LINE_LftSlope);
        // Reading this value back later means that nothing has written the flag.
        ObjectWizard()->SetRefHingeLine(UNCHANGED);
        UseSection({Node(m_vecLines[2], oCase.dLeft, 100.0, true), Node(m_vecLines[3], oCase.dRight, 100.0, true)});
        CV::SelectElementModelC& oModel = Model(2);
        oModel.CreateListItems(2);
        EXPECT_TRUE(oModel.SetDefaultSelection(2));
        EXPECT_EQ(oCase.lExpected, ObjectWizard()->GetRefHingeLine());
        // Lines that stay the chosen ones leave the flag alone.
        ObjectWizard()->SetRefHingeLine(UNCHANGED);
        EXPECT_TRUE(oModel.SetDefaultSelection(2));
        EXPECT_EQ(UNCHANGED, ObjectWizard()->GetRefHingeLine());
    }
}

TEST_F(SelectElementModelTest, LocalCopyIsInvisibleToTheTaskUntilStored)
{
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(Road(11), Owm::LINE_Mid));
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(Road(13), Owm::LINE_RgtCrown));
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC(5.0));
    CV::SelectElementModelC& oModel = Model(1);
    oModel.SetUseLocalCopy(true);
    CV::ElementIdentityC oLine;
    oModel.GetSelectedLineId(oLine, Owm::LINE_RgtCrown);
    EXPECT_EQ(13u, oLine.GetUniqueId());
    // The full identity is used here because a number alone would not show that the data-job
    // source survives the copy and the store.
    EXPECT_TRUE(oModel.SetSelectedLine(Data(21), Owm::LINE_Mid));
    oModel.SetDefinedChainage(KRT::ChainageC(20.0));
    EXPECT_EQ(11u, Line(Owm::LINE_Mid));
    EXPECT_DOUBLE_EQ(5.0, ObjectWizard()->GetDefinedChainage().GetDbl());
    EXPECT_DOUBLE_EQ(20.0, oModel.GetDefinedChainage().GetDbl());
    oModel.GetSelectedLineId(oLine, Owm::LINE_Mid);
    EXPECT_TRUE(oLine == Data(21));
    // Roles outside the table are refused.
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oModel.SetSelectedLine(Road(11), 9));
    EXPECT_TRUE(WasReported("false"));

    // All roles are written back, so the right crown line, untouched in the copy, is still 13
    // afterwards.
    oModel.StoreSelection();
    EXPECT_TRUE(ObjectWizard()->GetSelectedLineId(Owm::LINE_Mid) == Data(21));
    EXPECT_EQ(13u, Line(Owm::LINE_RgtCrown));
    EXPECT_DOUBLE_EQ(20.0, ObjectWizard()->GetDefinedChainage().GetDbl());

    // Switched off, the model writes straight into the task again.
    oModel.SetUseLocalCopy(false);
    EXPECT_TRUE(oModel.SetSelectedLine(Road(14), Owm::LINE_Mid));
    EXPECT_EQ(14u, Line(Owm::LINE_Mid));
    EXPECT_FALSE(oModel.SetSelectedLine(Road(77), Owm::LINE_Mid));
    EXPECT_EQ(14u, Line(Owm::LINE_Mid));
}

TEST_F(SelectElementModelTest, StoreSelectionReportsARefusedLineAndWritesTheOthers)
{
    CV::SelectElementModelC& oModel = Model(1);
    oModel.SetUseLocalCopy(true);
    oModel.SetSelectedLine(Road(77), Owm::LINE_LftSlope);
    oModel.SetSelectedLine(Road(16), Owm::LINE_RgtCrown);
    UTL::ClearAssertionReports();
    oModel.StoreSelection();
    // The text is the asserted expression itself, so renaming the variable, the member or the role
    // in the model's StoreSelection makes this test fail.
    EXPECT_TRUE(WasReported("poObjWizModel->SetSelectedLine(m_oIdLftSlope, ObjectWizardModelC::LINE_LftSlope)"));
    // A single report also shows that storing the roles left empty raises none.
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    EXPECT_EQ(16u, Line(Owm::LINE_RgtCrown));
}

TEST_F(SelectElementModelTest, StoringChangedSlopeLinesSetsTheHingeFromTheirOffsets)
{
    UseSection({Node(m_vecLines[0], -6.0, 100.0, true), Node(m_vecLines[2], -1.0, 100.0, true),
                Node(m_vecLines[3], 4.0, 100.0, true)});
    CV::SelectElementModelC& oModel = Model(2);
    oModel.CreateListItems(2);
    ObjectWizard()->SetRefHingeLine(7);
    oModel.SetUseLocalCopy(true);
    // On the local copy the default does not touch the hinge flag.
    EXPECT_TRUE(oModel.SetDefaultSelection(2));
    EXPECT_EQ(7, ObjectWizard()->GetRefHingeLine());
    EXPECT_EQ(0u, Line(Owm::LINE_LftSlope));
    oModel.SetSelectedLine(Road(11), Owm::LINE_LftSlope);
    oModel.SetSelectedLine(Road(13), Owm::LINE_RgtSlope);
    // The task had no slope lines, so 11 and 13 count as changed. Their offsets of -6 and -1 put
    // the right line nearer to the centreline.
    oModel.StoreSelection();
    EXPECT_EQ(Owm::RHL_Right, ObjectWizard()->GetRefHingeLine());
    EXPECT_EQ(11u, Line(Owm::LINE_LftSlope));
    // Unchanged lines leave the flag.
    ObjectWizard()->SetRefHingeLine(7);
    // Copy and task now hold the same slope lines, so the hinge is not worked out again and the
    // marker 7 survives.
    oModel.StoreSelection();
    EXPECT_EQ(7, ObjectWizard()->GetRefHingeLine());
}

TEST_F(SelectElementModelTest, UpdateComputesTheSelectedLayersSectionAndChoosesDefaults)
{
    ConfigItemScopeC<double> oCorridor(RoadConfig(), CV::RoadConfigModelC::MI_dWorkingCorridor, 5.0);
    CV::SelectElementModelC& oModel = Model(3);
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC(20.0));
    oModel.UpdateSelection(false, true);
    GMP::RefCountPtrC<CV::CrossSectionC> spSection;
    ObjectWizard()->GetSelectedCrossSection(spSection);
    ASSERT_TRUE(spSection);
    // Six layer lines and the data-job line make seven nodes: the corridor narrows the lists, not
    // the section.
    EXPECT_EQ(7u, spSection->GetNodeCount());
    // Lines 11 and 14 lie beyond the 5 m corridor, the data-job line follows the layer's
    // lines; the centreline is the left cross-slope line.
    const std::vector<std::uint32_t> vecIds = {12, 13, 15, 16, 21};
    std::vector<std::uint32_t> vecListed;
    for (const ItemS& oItem : Items(3))
    {
        vecListed.push_back(oItem.ulId);
    }
    EXPECT_EQ(vecIds, vecListed);
    EXPECT_EQ(12u, Line(Owm::LINE_LftXSlope));
    EXPECT_EQ(13u, Line(Owm::LINE_RgtXSlope));
    EXPECT_EQ(12u, Line(Owm::LINE_2nd));

    // Without a defined chainage the section goes and the lists come from the layer's lines.
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC());
    oModel.UpdateSelection(false, false);
    EXPECT_EQ(0u, ObjectWizard()->GetCrossSectionCollection()->GetItemCount());
    EXPECT_TRUE(Items(3).empty());
    EXPECT_EQ(7u, Items(5).size());
}

TEST_F(SelectElementModelTest, UpdateForAllLayersComputesOneSectionPerLayer)
{
    auto spSecond = MakeLayer({MakeLine(31, -1.0, 50.0, 90.0), MakeLine(32, 0.0, 50.0, 90.0)}, 32);
    ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spSecond.Get()));
    RoadConfig()->SetAllLayers(true);
    CV::SelectElementModelC& oModel = Model(1);
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC(20.0));
    oModel.UpdateSelection(true, true);
    // The setting is put back before the first ASSERT, because a failing one would leave the
    // function and keep it switched on.
    RoadConfig()->SetAllLayers(false);
    CV::CrossSectionCollectionT& oSections = *ObjectWizard()->GetCrossSectionCollection();
    ASSERT_EQ(2u, oSections.GetItemCount());
    GMP::RefCountPtrC<CV::CrossSectionC> spSection;
    oSections.GetItem(1, spSection);
    EXPECT_EQ(2u, spSection->GetNodeCount());
    // Both layers have a centreline, 12 and 32. The default still comes from the first layer.
    EXPECT_EQ(12u, Line(Owm::LINE_Mid));
    // Back on the selected layer alone, the collection holds one section again.
    oModel.UpdateSelection(false, true);
    EXPECT_EQ(1u, oSections.GetItemCount());
}

TEST_F(SelectElementModelTest, ChainageAlongAnotherLineMovesTheNormalOntoTheDesignCentreline)
{
    // Chainages count along a data-job line that starts 10 m further east: chainage 5 on
    // it lies at easting 15, where the design centreline is crossed.
    LinePtrT spShifted(new CV::RoadStringlineC());
    spShifted->SetUniqueId(40);
    spShifted->SetStringlineName("Chainage line");
    spShifted->SetSource(CV::ElementIdentityC::SD_DataJob);
    ASSERT_TRUE(spShifted->AddHorizontalElement(GMP::LineC(GMP::Point3DC(10.0, 8.0), GMP::Point3DC(40.0, 8.0))));
    ASSERT_TRUE(m_spLayer->AddStringlineAdditional(spShifted));
    m_spLayer->SetCentreline(Data(40));
    CV::SelectElementModelC& oModel = Model(1);
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC(5.0));
    oModel.UpdateSelection(false, true);
    GMP::RefCountPtrC<CV::CrossSectionC> spSection;
    ObjectWizard()->GetSelectedCrossSection(spSection);
    ASSERT_TRUE(spSection);
    NodePtrT spNode;
    bool bFound = false;
    for (size_t i = 0; spSection->GetNode(i, spNode); ++i)
    {
        if (spNode->GetStringlineId() == 12)
        {
            bFound = true;
            EXPECT_NEAR(0.0, spNode->GetOffset().GetDbl(), 1e-9);
            // A cast to a reference throws if the node has another type, which GoogleTest reports
            // as a failure.
            auto& oNode = dynamic_cast<CV::CrossSectionNodeC&>(*spNode);
            // Without the move the distance would not be 15, which is the line's start at 10 plus
            // chainage 5.
            EXPECT_NEAR(15.0, oNode.GetDistance().GetDbl(), 1e-9);
        }
    }
    EXPECT_TRUE(bFound);
}

TEST_F(SelectElementModelTest, LayerOtherThanARoadLayerEndsTheUpdateWithoutLists)
{
    CV::SelectElementModelC& oModel = Model(1);
    // The list is filled beforehand so that its survival shows the update ending before it
    // rebuilds lists. The section added below serves the same purpose in reverse: it must be gone,
    // so sections are cleared before the layer type matters.
    oModel.CreateListItems(5);
    ASSERT_FALSE(Items(5).empty());
    ObjectWizard()->GetCrossSectionCollection()->AddItem(GMP::RefCountPtrC<CV::CrossSectionC>(new CV::CrossSectionC()));
    ObjectWizard()->GetData()->m_oLayerCollection.Clear();
    ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(new KRT::LayerC()));
    oModel.UpdateSelection(false, true);
    EXPECT_EQ(0u, ObjectWizard()->GetCrossSectionCollection()->GetItemCount());
    EXPECT_FALSE(Items(5).empty());
}

// A configuration without models: the object wizard model is missing.
class NoModelConfigC : public CorvaneTest::FakeConfigC
{
public:
    // The test activates and destroys the configuration by this same number, so the two have to be
    // changed together.
    NoModelConfigC() : FakeConfigC(10131) {}
    unsigned long GetModelId(bool) const override { return 0xFFFF; }
};

TEST_F(SelectElementModelTest, WithoutTaskModelNothingIsStoredOrChosen)
{
    // The model is created while the road configuration is still active, since choosing the method
    // depends on it.
    CV::SelectElementModelC& oModel = Model(1);
    auto* poConfig = new NoModelConfigC();
    ASSERT_TRUE(Container()->AddConfig(poConfig));
    ASSERT_TRUE(Container()->SetActiveConfig(10131));
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oModel.SetSelectedLine(Road(11), Owm::LINE_Mid));
    EXPECT_TRUE(WasReported("0 != poObjWizModel"));
    // The identity starts out valid so that the check below can tell a reset from an argument left
    // alone.
    CV::ElementIdentityC oLine(5, CV::ElementIdentityC::SD_DataJob);
    oModel.GetSelectedLineId(oLine, Owm::LINE_Mid);
    EXPECT_FALSE(oLine.IsValid());
    EXPECT_FALSE(oModel.GetDefinedChainage().IsValid());
    EXPECT_FALSE(oModel.SetDefaultSelection(1));
    UTL::ClearAssertionReports();
    oModel.UpdateSelection(false, true);
    EXPECT_TRUE(WasReported("false"));
    // Nothing is checked after this call; it has to return without the task model.
    oModel.StoreSelection();
    // The normal configuration is made active again before the other is destroyed, so the active
    // one is never the one removed.
    Container()->SetActiveConfig(TEST_APPL_TYPE);
    Container()->DestroyConfig(10131);
}
} // namespace
