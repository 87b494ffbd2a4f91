/*
 * Checks the reference line model by writing items or calling setters and reading the outcome back
 * through its getters. The fixture gives each of its tests a new model without a configuration and
 * an empty report list, so the tests can count reports exactly. Some items belong to the model
 * from the start, while others must be declared before use, and touching one too early is
 * reported. The last two groups cover the reference the model holds on its configuration and the
 * handler that hands out the model only if it has the right type.
 */
#include "REF_RefLineModel.h"

#include "REF_ConfigModel.h"
#include "GTK_Model.h"
#include "RefLineTestSupport.h"

#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
using REF::OptionalDoubleC;
using REF::RefLineModelC;

// Holds one reference to the model from SetUp to TearDown. Reports are cleared before the model is
// made, so one raised during its construction is counted as well.
class RefLineModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        m_poModel = new RefLineModelC(nullptr);
        m_poModel->AddRef();
    }
    void TearDown() override { m_poModel->Release(); }

    RefLineModelC* m_poModel = nullptr;
};

TEST_F(RefLineModelTest, FreshModelHasItsStartState)
{
    EXPECT_EQ(1, m_poModel->GetTask());
    EXPECT_EQ(0, m_poModel->GetApplMode());
    EXPECT_FALSE(m_poModel->IsDtmUsed());
    EXPECT_TRUE(m_poModel->IsLineHeightUsed());
    EXPECT_EQ(0, m_poModel->GetSlopeType());
    EXPECT_EQ(0, m_poModel->GetStepperState());
    EXPECT_FALSE(m_poModel->GetDataBlock()->m_bValid);
    // The start slope is a quarter of pi, which is its own complement to half pi.
    EXPECT_DOUBLE_EQ(0.7853981633974483, m_poModel->GetSlopeRatioDefined());
    // These items exist from the start but hold no value, which differs from an item that was
    // never declared.
    for (long lId : {RefLineModelC::MI_LINE_INDEX, RefLineModelC::MI_LINE_NAME, RefLineModelC::MI_LINE_TYPE,
                     RefLineModelC::MI_REVERSE_LINE, RefLineModelC::MI_SEGMENT_INDEX, RefLineModelC::MI_DTM_LAYER,
                     RefLineModelC::MI_ACTION_AFTER_STORING, RefLineModelC::MI_RADIUS_LIMIT})
    {
        EXPECT_TRUE(m_poModel->HasItem(lId)) << lId;
        EXPECT_TRUE(m_poModel->IsItemEmpty(lId)) << lId;
    }
    // Items of later controllers are not the model's own.
    EXPECT_FALSE(m_poModel->HasItem(RefLineModelC::MI_CHAINAGE));
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// The chosen segment counts from 1 in the direction of use, the stored index from 0 in the
// direction of the line. Forward it is chosen minus 1, so 3 of 7 gives 2; reversed it is count
// minus chosen, so 3 of 7 gives 4 and 5 of 5 gives 0.
TEST_F(RefLineModelTest, SegmentIndexRunsInTheDirectionOfUse)
{
    struct RowS
    {
        long lChosen;
        long lCount;
        bool bReverse;
        unsigned long ulStored;
    };
    const RowS aRows[] = {{3, 7, false, 2}, {3, 7, true, 4}, {1, 5, true, 4}, {5, 5, true, 0}, {1, 1, false, 0}};
    for (const RowS& oRow : aRows)
    {
        m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, oRow.lChosen);
        m_poModel->SetItemVal(RefLineModelC::MI_NUMBER_OF_SEGMENTS, oRow.lCount);
        m_poModel->SetReverseLine(oRow.bReverse);
        EXPECT_EQ(oRow.ulStored, m_poModel->GetSegmentIndex()) << oRow.lChosen << " of " << oRow.lCount;
    }
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// Choices of 0 and -3 are reported and then treated as 1, so on a reversed line of 4 segments the
// index is 4 - 1 = 3.
TEST_F(RefLineModelTest, SegmentIndexBelowOneCountsAsTheFirstSegment)
{
    m_poModel->SetItemVal(RefLineModelC::MI_NUMBER_OF_SEGMENTS, 4L);
    m_poModel->SetReverseLine(true);
    for (long lChosen : {0L, -3L})
    {
        // Cleared in each round, because one report is expected for each value.
        UTL::ClearAssertionReports();
        m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, lChosen);
        EXPECT_EQ(3u, m_poModel->GetSegmentIndex());
        ASSERT_EQ(1u, UTL::GetAssertionReports().size());
        EXPECT_EQ("ulIndex >= 1", UTL::GetAssertionReports()[0].strExpression);
    }
    // A chosen segment beyond the stored count must not wrap into a huge index.
    UTL::ClearAssertionReports();
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 6L);
    EXPECT_EQ(5u, m_poModel->GetSegmentIndex());
    EXPECT_EQ(1u, UTL::GetAssertionReports().size());
}

TEST_F(RefLineModelTest, ToggleReverseLineTwiceRestoresTheDirection)
{
    m_poModel->SetReverseLine(false);
    m_poModel->ToggleReverseLine();
    EXPECT_TRUE(m_poModel->IsReverseLine());
    m_poModel->ToggleReverseLine();
    EXPECT_FALSE(m_poModel->IsReverseLine());
}

// The limit applies to the size of the offset whatever its sign, and 0.001 itself already counts.
// Without a value there is no offset.
TEST_F(RefLineModelTest, DefinedOffsetCountsFromOneMillimetre)
{
    const struct
    {
        double dOffset;
        bool bDefined;
    } aRows[] = {{0.0009, false}, {-0.0009, false}, {0.001, true}, {-0.001, true}, {2.5, true}};
    EXPECT_FALSE(m_poModel->HasDefinedOffset());
    for (const auto& oRow : aRows)
    {
        m_poModel->SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, oRow.dOffset);
        EXPECT_EQ(oRow.bDefined, m_poModel->HasDefinedOffset()) << oRow.dOffset;
    }
}

// A complement is half pi minus the ratio. The measured ratio may be missing, and that must carry
// through both ways: an empty ratio gives an invalid complement, and setting an invalid complement
// empties the ratio.
TEST_F(RefLineModelTest, SlopeComplementsConvertBothWays)
{
    const double dHalfPi = 0.5 * std::numbers::pi;
    m_poModel->SetSlopeRatioDefined(0.3);
    EXPECT_DOUBLE_EQ(dHalfPi - 0.3, m_poModel->GetSlopeRatioDefinedComplement());

    EXPECT_FALSE(m_poModel->GetSlopeRatioMeasComplement().m_bValid);
    m_poModel->SetSlopeRatioMeasComplement(OptionalDoubleC{true, 0.2});
    EXPECT_DOUBLE_EQ(dHalfPi - 0.2, m_poModel->GetSlopeRatioMeas().m_dValue);
    const OptionalDoubleC oBack = m_poModel->GetSlopeRatioMeasComplement();
    EXPECT_TRUE(oBack.m_bValid);
    EXPECT_DOUBLE_EQ(0.2, oBack.m_dValue);

    m_poModel->SetSlopeRatioMeasComplement(OptionalDoubleC{});
    EXPECT_TRUE(m_poModel->IsItemEmpty(RefLineModelC::MI_SLOPE_RATIO_MEAS));
}

TEST_F(RefLineModelTest, OptionalValueEmptiesAndRefillsAnItem)
{
    m_poModel->SetItemValue(RefLineModelC::MI_DTM_HEIGHT, OptionalDoubleC{true, 412.25});
    EXPECT_DOUBLE_EQ(412.25, m_poModel->GetItemValue(RefLineModelC::MI_DTM_HEIGHT).m_dValue);
    // The number is still filled in, but the flag decides: the item is emptied and reads back as
    // 0.0.
    m_poModel->SetItemValue(RefLineModelC::MI_DTM_HEIGHT, OptionalDoubleC{false, 412.25});
    const OptionalDoubleC oValue = m_poModel->GetItemValue(RefLineModelC::MI_DTM_HEIGHT);
    EXPECT_FALSE(oValue.m_bValid);
    EXPECT_DOUBLE_EQ(0.0, oValue.m_dValue);
}

// One call sets the defined distance, the chainage, the base distance of the stepper and the
// stepper's state.
TEST_F(RefLineModelTest, DefinedDistanceStartsTheStepperThere)
{
    // SetDefinedDistance writes this item too, so the test declares it first; the check for no
    // reports relies on that.
    m_poModel->DeclareItem(RefLineModelC::MI_BASE_DIST_ALONG_LINE, GUI::ModelC::VT_Real);
    m_poModel->SetDefinedDistance(12.5, 1012.5);
    EXPECT_DOUBLE_EQ(12.5, m_poModel->GetDefinedDistAlong());
    EXPECT_DOUBLE_EQ(1012.5, m_poModel->GetDefinedChainage());
    double dBase = 0.0;
    EXPECT_TRUE(m_poModel->GetItemVal(RefLineModelC::MI_BASE_DIST_ALONG_LINE, dBase));
    EXPECT_DOUBLE_EQ(12.5, dBase);
    EXPECT_EQ(RefLineModelC::STEPPER_DEFINED_POSITION, m_poModel->GetStepperState());
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// Reading an undeclared item gives 0.0 and one report, and setting the design position gives two
// more, northing before easting. The reports carry the text of the failing call, so renaming a
// variable in that call also changes what this test must expect.
TEST_F(RefLineModelTest, ItemOfALaterControllerIsReportedByItsCall)
{
    EXPECT_DOUBLE_EQ(0.0, m_poModel->GetChainage());
    m_poModel->SetDesignPosition(5000.0, 1000.0);
    const auto& aReports = UTL::GetAssertionReports();
    ASSERT_EQ(3u, aReports.size());
    EXPECT_EQ("GetItemVal(MI_CHAINAGE, dChainage)", aReports[0].strExpression);
    EXPECT_EQ("SetItemVal(MI_DESIGN_NORTHING, dNorth)", aReports[1].strExpression);
    EXPECT_EQ("SetItemVal(MI_DESIGN_EASTING, dEast)", aReports[2].strExpression);
}

// The toolkit model is created on request; a second request must return the same object, not a new
// one.
TEST_F(RefLineModelTest, ToolkitModelIsMadeOnceAndKept)
{
    GTK::GtkModelC* poFirst = m_poModel->GetGtkModel();
    ASSERT_NE(nullptr, poFirst);
    EXPECT_EQ(poFirst, m_poModel->GetGtkModel());
}

// The toolkit's own model stores imports in the measurement job; the reference lines of this
// application are read from the data job, so an import made here must land there.
TEST_F(RefLineModelTest, ToolkitModelStoresImportsInTheDataJobAndOffersLinesOfStraightsAndArcs)
{
    const GTK::GtkModelC* poToolkit = m_poModel->GetGtkModel();
    ASSERT_NE(nullptr, poToolkit);
    EXPECT_EQ(ABL::JobHelperC::JUT_DataJob, poToolkit->m_eJobUsage);
    EXPECT_FALSE(poToolkit->m_bExclude3D);
    EXPECT_TRUE(poToolkit->m_bExcludeAreas);
    EXPECT_TRUE(poToolkit->m_bLinesArcsOnly);
}
} // namespace

namespace
{
using RefLineTest::BuildConfigModelC;

// Counts references step by step: 1 for the test, 2 once the model holds the configuration, and 1
// again when the model goes. The test's own Release comes last, so the count can still be read
// after the model is gone.
TEST(RefLineModelConfigTest, ModelKeepsTheConfigurationAliveUntilItGoes)
{
    BuildConfigModelC* poConfig = new BuildConfigModelC();
    poConfig->AddRef();
    RefLineModelC* poModel = new RefLineModelC(poConfig);
    poModel->AddRef();
    EXPECT_EQ(poConfig, poModel->GetConfigModel());
    EXPECT_EQ(2, poConfig->GetRefCount());
    poModel->Release();
    EXPECT_EQ(1, poConfig->GetRefCount());
    poConfig->Release();
}
} // namespace

#include "REF_RefLineModelHandler.h"

namespace
{
// The handler answers null both with no model and with a model of another type, and reports each
// time, which makes 2. Only the reference line model is handed back.
TEST(RefLineModelHandlerTest, AnswersOnlyAReferenceLineModel)
{
    UTL::ClearAssertionReports();
    REF::RefLineModelHandlerC oHandler;
    EXPECT_EQ(nullptr, oHandler.GetRefLineModel());
    oHandler.SetModel(new GUI::GModelC());
    EXPECT_EQ(nullptr, oHandler.GetRefLineModel());
    ASSERT_EQ(2u, UTL::GetAssertionReports().size());
    EXPECT_EQ("0 != poRefLineModel", UTL::GetAssertionReports()[1].strExpression);

    RefLineModelC* poModel = new RefLineModelC(nullptr);
    oHandler.SetModel(poModel);
    EXPECT_EQ(poModel, oHandler.GetRefLineModel());
}
} // namespace
