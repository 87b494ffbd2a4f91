// The object wizard model: resets by mode, the selected layer and lines, the slope
// defaults, and the demo road loaded from a job that the converter imported.
#include "JobFixture.h"

#include "CV_DbRoadTaskAccessor.h"

#include <memory>

using namespace RoadTest;

namespace
{
using LayerPtrT = GMP::RefCountPtrC<KRT::LayerC>;

// ObjectWizard() asks the container for the active model, so these tests work on whichever
// configuration the fixture activated. RoadFixture::TearDown calls Reset(0) at the end, which
// keeps the values of one test out of the next.
class ObjectWizardModelTest : public JobFixture
{
protected:
    // Direct access to the model's data lets a test add or remove layers without a job or a
    // loader, and without the model noticing.
    static CV::ObjectWizardModelDataC& Data() { return *ObjectWizard()->GetData(); }

    // Two layers of three lines each (ids 1-3 and 11-13), the middle one the centreline.
    static void AddLayers()
    {
        // The ids differ between the layers, so an id tells its layer: 2 is the centreline of
        // index 0 and 12 that of index 1. Offsets -3, 0 and 3 put the lines left of, on and right
        // of the easting axis, each 80 long at height 100.
        for (const std::uint32_t ulBase : {0u, 10u})
        {
            auto spLayer = MakeLayer({MakeLine(ulBase + 1, -3.0, 80.0, 100.0), MakeLine(ulBase + 2, 0.0, 80.0, 100.0),
                                      MakeLine(ulBase + 3, 3.0, 80.0, 100.0)},
                                     ulBase + 2);
            Data().m_oLayerCollection.AddItem(LayerPtrT(spLayer.Get()));
        }
    }

    // An identity is an id together with its source. The source must be the road job, as MakeLayer
    // names its centrelines with that source too.
    static CV::ElementIdentityC Line(std::uint32_t ulId)
    {
        return CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_RoadJob);
    }
};

// Sets a value in every group that a reset may touch, then resets with modes 2, 3, 1 and 0. The
// order matters, because each step checks what the one before left standing.
TEST_F(ObjectWizardModelTest, ResetModesClearTheirGroups)
{
    CV::ObjectWizardModelC* poModel = ObjectWizard();
    AddLayers();
    ASSERT_TRUE(poModel->SetSelectedLayer(1));
    ASSERT_TRUE(poModel->SetSelectedLine(Line(12), CV::ObjectWizardModelC::LINE_Mid));
    poModel->SetTaskName(StringC(L"T1"));
    poModel->SetApplyShiftHoriz(true);
    poModel->SetShiftHorz(CV::ObjectWizardModelC::SHIFT_Parabolic);
    poModel->SetChainageBeginHoriz(KRT::ChainageC(12.0));
    // The copy is taken while the shift is on. RestoreTaskData after Reset(2) would bring the
    // shift back if the reset cleared only the current task, and would lose the name T1 if it
    // emptied the whole copy.
    poModel->SaveTaskData();
    poModel->SetDefinedChainage(KRT::ChainageC(30.0));

    // Mode 2: only the shift settings, of the task and of its saved copy.
    poModel->Reset(2);
    EXPECT_EQ(2u, poModel->GetLayerCount());
    EXPECT_EQ(1, poModel->GetSelectedLayerIndex());
    EXPECT_EQ(12u, poModel->GetSelectedLineId(CV::ObjectWizardModelC::LINE_Mid).GetUniqueId());
    EXPECT_EQ(StringC(L"T1"), poModel->GetTaskName());
    EXPECT_FALSE(poModel->GetApplyShiftHoriz());
    EXPECT_EQ(CV::ObjectWizardModelC::SHIFT_Constant, poModel->GetShiftHorz());
    EXPECT_FALSE(poModel->GetChainageBeginHoriz().IsChainageValid());
    poModel->RestoreTaskData();
    EXPECT_FALSE(poModel->GetApplyShiftHoriz());
    EXPECT_EQ(StringC(L"T1"), poModel->GetTaskName());

    // Mode 3 and above: nothing.
    poModel->SetApplyShiftHoriz(true);
    poModel->Reset(3);
    EXPECT_TRUE(poModel->GetApplyShiftHoriz());
    EXPECT_EQ(2u, poModel->GetLayerCount());

    // Mode 1: the design and the task, but not the shifts.
    poModel->Reset(1);
    EXPECT_EQ(0u, poModel->GetLayerCount());
    EXPECT_TRUE(poModel->GetTaskName().IsEmpty());
    EXPECT_FALSE(poModel->GetSelectedLineId(CV::ObjectWizardModelC::LINE_Mid).IsValid());
    EXPECT_FALSE(poModel->GetDefinedChainage().IsChainageValid());
    // This is the flag set again before Reset(3). It outlives mode 1 and is cleared only by the
    // Reset(0) below.
    EXPECT_TRUE(poModel->GetApplyShiftHoriz());
    // The test never sets this flag, so true is its default and not a value that was entered.
    EXPECT_TRUE(poModel->GetExpandEndSlope());
    poModel->Reset(0);
    EXPECT_FALSE(poModel->GetApplyShiftHoriz());
}

TEST_F(ObjectWizardModelTest, SelectedLayerAndItsCrossSections)
{
    CV::ObjectWizardModelC* poModel = ObjectWizard();
    AddLayers();
    CV::CrossSectionCollectionT* poSections = poModel->GetCrossSectionCollection();
    ASSERT_NE(nullptr, poSections);
    // An empty cross section is enough here, as only the item count is checked to see when the
    // collection is cleared.
    poSections->AddItem(GMP::RefCountPtrC<CV::CrossSectionC>(new CV::CrossSectionC()));
    // Index 0 is already the selected one, so selecting it again keeps the section. Index 2 is
    // beyond the two layers and is refused. Index 1 is a real change and empties the collection.
    EXPECT_TRUE(poModel->SetSelectedLayer(0));
    EXPECT_EQ(1u, poSections->GetItemCount());
    EXPECT_FALSE(poModel->SetSelectedLayer(2));
    EXPECT_TRUE(poModel->SetSelectedLayer(1));
    EXPECT_EQ(0u, poSections->GetItemCount());
    StringC strName;
    EXPECT_TRUE(poModel->GetLayerName(strName, 1));
    EXPECT_EQ(StringC(L"Layer"), strName);
    // strName still holds "Layer" from the call before. A failed lookup must empty it, so that a
    // caller who ignores the result does not go on with the name of another layer.
    EXPECT_FALSE(poModel->GetLayerName(strName, 2));
    EXPECT_TRUE(strName.IsEmpty());
    EXPECT_TRUE(poModel->AllLayersHaveCentreline());
    double dMin = 0.0;
    double dMax = 0.0;
    ASSERT_TRUE(poModel->GetChainageMinMax(dMin, dMax, 1));
    EXPECT_DOUBLE_EQ(0.0, dMin);
    EXPECT_DOUBLE_EQ(80.0, dMax);

    // Reloaded with fewer layers: the index falls back, the layer itself is missing.
    UTL::ClearAssertionReports();
    // The layer is removed behind the model's back, so the stored index stays 1 while one layer is
    // left. GetSelectedLayerIndex answers 0 for it, but GetSelectedLayer still looks up the stored
    // index, finds nothing and reports an assertion.
    Data().m_oLayerCollection.RemoveItem(1);
    EXPECT_EQ(0, poModel->GetSelectedLayerIndex());
    LayerPtrT spLayer;
    poModel->GetSelectedLayer(spLayer);
    EXPECT_FALSE(spLayer);
    // The report is found by the text of the asserted expression, so rewording that expression in
    // the model makes this check fail.
    EXPECT_TRUE(CorvaneTest::WasReported(
        "GetData()->m_oLayerCollection.GetItem(GetData()->m_oTaskData.m_iSelectedLayer, spLayer)"));
}

TEST_F(ObjectWizardModelTest, LinesMustBeLinesOfTheSelectedLayer)
{
    CV::ObjectWizardModelC* poModel = ObjectWizard();
    AddLayers();
    EXPECT_FALSE(poModel->SetSelectedLine(Line(12), CV::ObjectWizardModelC::LINE_Mid));
    EXPECT_TRUE(poModel->SetSelectedLine(Line(2), CV::ObjectWizardModelC::LINE_Mid));
    GMP::RefCountPtrC<KRT::StringlineC> spLine;
    poModel->GetSelectedStringline(spLine, CV::ObjectWizardModelC::LINE_Mid);
    ASSERT_TRUE(spLine);
    EXPECT_EQ(2u, spLine->GetUniqueId());
    // An invalid identity clears the line.
    EXPECT_TRUE(poModel->SetSelectedLine(CV::ElementIdentityC(), CV::ObjectWizardModelC::LINE_Mid));
    EXPECT_FALSE(poModel->GetSelectedLineId(CV::ObjectWizardModelC::LINE_Mid).IsValid());
    UTL::ClearAssertionReports();
    // Neither 9 nor -1 is a line slot. Setting returns false, reading returns an invalid identity,
    // and each reports one assertion, which makes the two counted below.
    EXPECT_FALSE(poModel->SetSelectedLine(Line(2), 9));
    EXPECT_FALSE(poModel->GetSelectedLineId(-1).IsValid());
    EXPECT_EQ(2u, UTL::GetAssertionCount());
}

TEST_F(ObjectWizardModelTest, CrossSlopeReferenceAndOtherSideAreTheTwoLines)
{
    CV::ObjectWizardModelC* poModel = ObjectWizard();
    AddLayers();
    ASSERT_TRUE(poModel->SetSelectedLine(Line(1), CV::ObjectWizardModelC::LINE_LftXSlope));
    ASSERT_TRUE(poModel->SetSelectedLine(Line(3), CV::ObjectWizardModelC::LINE_RgtXSlope));
    // The reference line depends on the active method as well as on the selected lines. Method 3
    // is a cross-slope method, for which the fixture's StepMethodC carries an XSlopeModelC.
    UseMethod(3);
    for (const long lReference : {CV::ObjectWizardModelC::RHL_Left, CV::ObjectWizardModelC::RHL_Right})
    {
        poModel->SetRefHingeLine(lReference);
        const CV::RoadStringlineC* poReference = poModel->GetRefStringline();
        const CV::RoadStringlineC* poOther = poModel->GetOtherSideStringline();
        ASSERT_NE(nullptr, poReference);
        ASSERT_NE(nullptr, poOther);
        EXPECT_EQ(lReference == CV::ObjectWizardModelC::RHL_Left ? 1u : 3u, poReference->GetUniqueId());
        EXPECT_NE(poReference->GetUniqueId(), poOther->GetUniqueId());
    }
    UseMethod(507);
    EXPECT_EQ(nullptr, poModel->GetRefStringline());
}

TEST_F(ObjectWizardModelTest, SlopeDefaultsComeBackWithTheNextReset)
{
    CV::ObjectWizardModelC* poModel = ObjectWizard();
    poModel->SetApplyAdvSlope(true);
    poModel->SetSlopeMethod(2);
    poModel->SetRailOvBattCut(0.25);
    poModel->SetTravellerHeight(1.5);
    poModel->SetCutFillSide(CV::ObjectWizardModelC::BATTER_Fill);
    // The defaults go to the settings folder that JobFixture::SetUp placed in the temporary
    // folder. Reset(1) reads them back, so the values checked below have passed through the
    // archive.
    ASSERT_TRUE(poModel->SaveSlopeDefaults());
    poModel->Reset(1);
    EXPECT_TRUE(poModel->GetApplyAdvSlope());
    EXPECT_EQ(2, poModel->GetSlopeMethod());
    EXPECT_DOUBLE_EQ(0.25, poModel->GetRailOvBattCut());
    EXPECT_DOUBLE_EQ(1.5, poModel->GetTravellerHeight());
    EXPECT_EQ(CV::ObjectWizardModelC::BATTER_Fill, poModel->GetCutFillSide());

    // Another version is not read: the zero values stay.
    ConfigSetArchiveC oArchive;
    // This overwrites the saved defaults with version 2 and a single true. GetApplyAdvSlope must
    // then be false: had the reset read on despite the version, it would have picked up that true.
    ASSERT_TRUE(oArchive.Open(ODM::DbApplicationC::AT_Corvane, 27, ConfigSetArchiveC::MODE_Write));
    oArchive.SetVersionNumber(2);
    oArchive.WriteBool(true);
    ASSERT_TRUE(oArchive.Store());
    poModel->Reset(1);
    EXPECT_FALSE(poModel->GetApplyAdvSlope());
    EXPECT_DOUBLE_EQ(0.0, poModel->GetTravellerHeight());
    // RoadFixture::TearDown resets the wizard before JobFixture deletes the temporary folder, so
    // without this line the archive would still be there at that reset.
    ConfigSetArchiveC::Remove(ODM::DbApplicationC::AT_Corvane, 27);
}

TEST_F(ObjectWizardModelTest, TaskTypesByMethod)
{
    CV::ObjectWizardModelC* poModel = ObjectWizard();
    EXPECT_EQ("XSl", poModel->GetTaskTypeShortName(503));
    EXPECT_EQ("LMS", poModel->GetTaskTypeShortName(8));
    EXPECT_EQ("DTM", poModel->GetTaskTypeShortName(507));
    UTL::ClearAssertionReports();
    // Method 9 has no short name: the answer is an empty text and one assertion report.
    EXPECT_EQ("", poModel->GetTaskTypeShortName(9));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    // The short name takes the method as an argument, but the text and the accessor take none and
    // follow the active method, so one must be activated first.
    UseMethod(7);
    StringC strText;
    poModel->GetTaskTypeText(strText);
    EXPECT_EQ(StringC(L"Individual stringline"), strText);
    // The caller owns the accessor; the unique_ptr deletes it.
    std::unique_ptr<CV::DbRoadTaskAccessorC> poAccessor(poModel->CreateTaskAccessor());
    EXPECT_NE(nullptr, poAccessor);
}

TEST_F(ObjectWizardModelTest, DemoRoadLoadsThroughTheActiveConfigurationsLoader)
{
    CV::ObjectWizardModelC* poModel = ObjectWizard();
    // The job must be imported, set in the configuration and switched on before GetLayerFromDb.
    // The Reset(1) that follows empties the layer collection, which matters because a filled
    // collection is not loaded again.
    UseDemoRoadJob();
    poModel->Reset(1);
    ASSERT_TRUE(poModel->GetLayerFromDb());
    ASSERT_EQ(1u, poModel->GetLayerCount());
    StringC strName;
    poModel->GetLayerName(strName, 0);
    EXPECT_EQ(StringC(L"Finished"), strName);
    LayerPtrT spLayer;
    poModel->GetSelectedLayer(spLayer);
    auto* poLayer = dynamic_cast<CV::RoadLayerC*>(spLayer.Get());
    ASSERT_NE(nullptr, poLayer);
    ASSERT_EQ(5u, poLayer->GetStringlineCount());
    std::vector<std::string> vecNames;
    for (size_t i = 0; i < poLayer->GetStringlineCount(); ++i)
    {
        auto* poLine = dynamic_cast<CV::RoadStringlineC*>(poLayer->GetStringline(i).Get());
        ASSERT_NE(nullptr, poLine);
        EXPECT_EQ(CV::ElementIdentityC::SD_RoadJob, poLine->GetSource());
        vecNames.push_back(poLine->GetStringlineName());
    }
    // The lines come in order across the road, from the left edge to the right one, with the
    // centreline in the middle at index 2. The section check below relies on the same place.
    EXPECT_EQ((std::vector<std::string>{"LE", "L1", "CL", "R1", "RE"}), vecNames);
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = poLayer->GetCentreline();
    ASSERT_TRUE(spCentreline);
    EXPECT_EQ("CL", spCentreline->GetStringlineName());
    EXPECT_EQ(poLayer->GetCentrelineId(), poLayer->GetCentrelineIdentity().GetUniqueId());
    EXPECT_NEAR(540.0, spCentreline->GetLength(), 1e-6);
    double dBegin = 0.0;
    EXPECT_TRUE(poModel->GetChainageBegin(dBegin, 0));
    EXPECT_DOUBLE_EQ(0.0, dBegin);

    // A cross section of the design: five nodes in offset order, the centreline at 0.
    KRT::ChainageC oChainage(100.0);
    KRT::ValueC oDistance;
    // ComputeAtDistance takes a distance along the line and not a chainage, so chainage 100 is
    // converted first.
    ASSERT_TRUE(spCentreline->GetDistance(oChainage, oDistance));
    GMP::RefCountPtrC<KRT::Compute3DResultC> spOnCentreline;
    ASSERT_TRUE(spCentreline->ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spOnCentreline));
    CV::CrossSectionC oSection;
    GMP::LineC oNormal;
    // Directions count anticlockwise from the easting axis, so taking off a quarter turn points to
    // the right of the line. For a line heading east, 0 - pi/2 is south, the side of positive
    // offsets.
    ASSERT_EQ(GMP::GMP_S_OK, oNormal.Create(spOnCentreline->GetPoint(),
                                            spOnCentreline->GetDirection(KRT::ALN_Horizontal).GetDbl() - M_PI / 2.0, 10.0));
    poLayer->ComputeCrossSection(oNormal, oChainage, oSection);
    ASSERT_EQ(5u, oSection.GetNodeCount());
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // The start value lies far below any offset of the road, so the first node passes. The loop
    // ends when GetNode returns false after the last node.
    double dPrevious = -1e9;
    for (size_t i = 0; oSection.GetNode(i, spNode); ++i)
    {
        EXPECT_LT(dPrevious, spNode->GetOffset().GetDbl());
        dPrevious = spNode->GetOffset().GetDbl();
    }
    // Two nodes lie left of the centreline with negative offsets, although the normal starts on
    // the centreline and runs to the right.
    oSection.GetNode(2, spNode);
    EXPECT_EQ(poLayer->GetCentrelineId(), spNode->GetStringlineId());
    EXPECT_NEAR(0.0, spNode->GetOffset().GetDbl(), 1e-6);
    EXPECT_EQ(4u, oSection.GetEdgeCount());

    // Loaded once: the next call keeps the collection.
    EXPECT_TRUE(poModel->GetLayerFromDb());
    LayerPtrT spAgain;
    poModel->GetLayer(spAgain, 0);
    // spLayer keeps the first layer alive, so a newly loaded one could not have the same address.
    // Equal pointers therefore prove that nothing was reloaded.
    EXPECT_EQ(spLayer.Get(), spAgain.Get());
    // Lines stop at their ends once the data management says so.
    poModel->SetExtendLines(false);
    // The line was loaded before the switch, so SetExtendLines must reach lines already in the
    // collection and not only later loads.
    EXPECT_FALSE(poLayer->GetStringline(size_t(0))->AreExtensionsUsed());
}

TEST_F(ObjectWizardModelTest, WithoutRoadJobTheDataJobLayerIsTaken)
{
    CV::ObjectWizardModelC* poModel = ObjectWizard();
    // Method 7 has to be active before loading: it is the one that falls back on a data job line
    // when the road job offers none.
    UseMethod(7);
    AddLine(UseDataJob(), L"D1", 0.0, 30.0);
    EXPECT_TRUE(poModel->GetLayerFromDb());
    StringC strName;
    poModel->GetLayerName(strName, 0);
    EXPECT_EQ(StringC(L"DataJobLayer"), strName);
    // The data job's line is the layer's only line: the data management's switch of line
    // extensions reaches it too, both ways.
    LayerPtrT spLayer;
    poModel->GetSelectedLayer(spLayer);
    auto* poLayer = dynamic_cast<CV::RoadLayerC*>(spLayer.Get());
    ASSERT_NE(nullptr, poLayer);
    const GMP::RefCountPtrC<KRT::StringlineC> spLine = poLayer->GetCentreline();
    ASSERT_TRUE(spLine);
    // Running through off and then on shows that the switch also turns extensions back on.
    for (const bool bExtend : {false, true})
    {
        poModel->SetExtendLines(bExtend);
        EXPECT_EQ(bExtend, spLine->AreExtensionsUsed());
    }
    // No DTM job: no DTMs.
    EXPECT_FALSE(poModel->GetDTMFromDb());
}
} // namespace
