// The road loader: the centreline of each layer, the extension flag of the lines and the
// layer built from a data-job line.
#include "JobFixture.h"

#include "CV_GeneralRoutines.h"
#include "CV_RoadLoader.h"

using namespace RoadTest;

namespace
{
// The loader is a member, so each test starts with a new one. It has no setup of its own; the
// jobs, the active method and the road configuration come from the fixture's shared singletons.
class RoadLoaderTest : public JobFixture
{
protected:
    CV::RoadLoaderC m_oLoader;
};

TEST_F(RoadLoaderTest, RoadConfigurationOwnsARoadLoader)
{
    // This is the application's own configuration and not the test one that SetUp activated.
    // Asking twice for the loader must give the same object, as the configuration keeps it and the
    // caller must not delete it.
    CV::ConfigI* poRoad = Container()->FindConfig(ODM::DbApplicationC::AT_Corvane);
    ASSERT_NE(nullptr, poRoad);
    EXPECT_NE(nullptr, poRoad->GetLoader());
    EXPECT_EQ(poRoad->GetLoader(), poRoad->GetLoader());
}

// One row: the active method, what the layer holds, the data job, a preselected line.
struct CentrelineCaseS
{
    // The name becomes part of the test's name, so it must be unique among the rows and made of
    // letters, digits or underscores.
    const char* pszName;
    long lMethod;
    bool bLayerCentreline; // the layer's own centreline id is set (line 10)
    bool bLayerLines;      // the layer has lines 5 and 10
    bool bDataJob;         // a data job with two lines is used
    int nPreselected;      // -1 none, else the job kind of the preselected line's job
    std::uint32_t ulExpectedId; // 1000: the data job's first line
    // Compared only when an id is expected. In rows with id 0 the value has no effect.
    CV::ElementIdentityC::SourceE eExpectedSource;
};

// GoogleTest finds this overload by the argument's namespace and prints a failing row by its name
// instead of its raw bytes.
void PrintTo(const CentrelineCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class CentrelineChoiceTest : public RoadLoaderTest, public ::testing::WithParamInterface<CentrelineCaseS>
{
};

// The real id is known only once AddLine has inserted the line, so a constant table cannot hold
// it. The test swaps this value for the id it got back.
constexpr std::uint32_t FIRST_DATA_LINE = 1000;

TEST_P(CentrelineChoiceTest, ChoosesTheCentrelineOfTheLayer)
{
    const CentrelineCaseS& oCase = GetParam();
    UseMethod(oCase.lMethod);
    std::uint32_t ulFirstDataLine = 0;
    ODM::DbDatabaseC* poMeasJob = nullptr;
    if (oCase.bDataJob)
    {
        ODM::DbDatabaseC& oData = UseDataJob();
        ulFirstDataLine = AddLine(oData, L"D1", 0.0, 50.0);
        AddLine(oData, L"D2", 2.0, 50.0);
        poMeasJob = &CreateJob(L"Meas");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, poMeasJob, poMeasJob->GetJobInfo(), 1);
    }
    if (oCase.nPreselected >= 0)
    {
        ABL::SystemStateC::Instance()->SetPreselectedTask('S', {{77, oCase.nPreselected == 0 ? poMeasJob : nullptr}});
    }
    auto spLayer = oCase.bLayerLines ? MakeLayer({MakeLine(5, 2.0, 50.0, 100.0), MakeLine(10, 0.0, 50.0, 100.0)},
                                                 oCase.bLayerCentreline ? 10 : 0)
                                     : MakeLayer({}, 0);
    const CV::ElementIdentityC oIdentity = m_oLoader.GetCentrelineIdentity(*spLayer);
    const std::uint32_t ulExpected = oCase.ulExpectedId == FIRST_DATA_LINE ? ulFirstDataLine : oCase.ulExpectedId;
    EXPECT_EQ(ulExpected, oIdentity.GetUniqueId());
    if (ulExpected != 0)
    {
        EXPECT_EQ(oCase.eExpectedSource, oIdentity.GetSource());
    }
}

constexpr auto ROAD = CV::ElementIdentityC::SD_RoadJob;
constexpr auto DATA = CV::ElementIdentityC::SD_DataJob;
constexpr auto MEAS = CV::ElementIdentityC::SD_MeasJob;
// The rows show the order of choice. The layer's own centreline wins for methods 1 and 7. Without
// it only method 7 goes on, to the layer's first line (5, even with a data job). With no layer
// lines a preselected line comes before the data job's first: 77 from the measurement job, or
// nothing at all if its job is null.
INSTANTIATE_TEST_SUITE_P(
    Choices, CentrelineChoiceTest,
    ::testing::Values(
        CentrelineCaseS{"LayerCentreline", 1, true, true, false, -1, 10, ROAD},
        CentrelineCaseS{"LayerCentrelineAlsoForIndividualLines", 7, true, true, true, -1, 10, ROAD},
        CentrelineCaseS{"IndividualLineTakesTheLayersFirstLine", 7, false, true, true, -1, 5, ROAD},
        CentrelineCaseS{"IndividualLineWithoutLayerLinesTakesTheDataJobsFirst", 7, false, false, true, -1,
                        FIRST_DATA_LINE, DATA},
        CentrelineCaseS{"PreselectedMeasurementJobLine", 7, false, false, true, 0, 77, MEAS},
        CentrelineCaseS{"PreselectedLineWithoutJobIsNone", 7, false, false, true, 1, 0, ROAD},
        CentrelineCaseS{"OtherMethodsWithoutCentrelineHaveNone", 1, false, false, true, -1, 0, ROAD},
        CentrelineCaseS{"IndividualLineWithoutDataJobHasNone", 7, false, false, false, -1, 0, ROAD}),
    [](const ::testing::TestParamInfo<CentrelineCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

TEST_F(RoadLoaderTest, DataJobLayerCarriesTheDataJobsFirstLineAsItsCentreline)
{
    UseMethod(7);
    ODM::DbDatabaseC& oData = UseDataJob();
    const std::uint32_t ulFirst = AddLine(oData, L"D1", 1.5, 60.0);
    AddLine(oData, L"D2", 3.0, 60.0);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    // Only the first of the two data job lines is loaded. It goes into the layer's additional
    // lines and serves as the centreline, with both accessors returning the same object.
    m_oLoader.CreateDataJobLayer(spLayer);
    auto* poLayer = dynamic_cast<CV::RoadLayerC*>(spLayer.Get());
    ASSERT_NE(nullptr, poLayer);
    EXPECT_EQ("DataJobLayer", poLayer->GetName());
    EXPECT_TRUE(poLayer->IsDataJobLayer());
    ASSERT_EQ(1u, poLayer->GetStringlineAdditionalCount());
    const auto spLine = poLayer->GetStringlineAdditional(0);
    EXPECT_EQ(ulFirst, spLine->GetUniqueId());
    EXPECT_EQ(DATA, spLine->GetSource());
    EXPECT_TRUE(spLine->GetFlag(1));
    EXPECT_NEAR(60.0, spLine->GetLength(), 1e-9);
    EXPECT_EQ(ulFirst, poLayer->GetCentrelineIdentity().GetUniqueId());
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    poLayer->GetCentrelineStringline(spCentreline);
    EXPECT_EQ(spLine.Get(), spCentreline.Get());
    // A further line of the data job joins the layer once.
    EXPECT_TRUE(poLayer->LoadStringlineFromDataJob(ulFirst + 1));
    // ulFirst + 1 is D2, inserted right after D1. The second request finds it already in the layer
    // and returns false, so the count stays at two.
    EXPECT_FALSE(poLayer->LoadStringlineFromDataJob(ulFirst + 1));
    EXPECT_EQ(2u, poLayer->GetStringlineAdditionalCount());
}

TEST_F(RoadLoaderTest, PreselectedMeasurementLineLeavesTheDataJobLayerWithoutCentreline)
{
    UseMethod(7);
    ODM::DbDatabaseC& oData = UseDataJob();
    AddLine(oData, L"D1", 1.5, 60.0);
    ODM::DbDatabaseC& oMeas = CreateJob(L"Meas");
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &oMeas, oMeas.GetJobInfo(), 1);
    // The preselected line comes before D1 as the choice of centreline, but it lies in the
    // measurement job. The layer is still created, only with no line and no valid centreline.
    ABL::SystemStateC::Instance()->SetPreselectedTask('S', {{42, &oMeas}});
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    m_oLoader.CreateDataJobLayer(spLayer);
    auto* poLayer = dynamic_cast<CV::RoadLayerC*>(spLayer.Get());
    ASSERT_NE(nullptr, poLayer);
    EXPECT_EQ(0u, poLayer->GetStringlineAdditionalCount());
    EXPECT_FALSE(poLayer->GetCentrelineIdentity().IsValid());
}

TEST_F(RoadLoaderTest, WithoutDataJobThereIsNoDataJobLayerAndUnknownLinesLoadNothing)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    m_oLoader.CreateDataJobLayer(spLayer);
    // Without a data job the pointer itself stays empty, unlike the case above where a layer
    // without lines is returned. Callers have to check for both.
    EXPECT_FALSE(spLayer);
    ODM::DbDatabaseC& oData = UseDataJob();
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine;
    // No line has id 999. The method returns no status here, so the empty pointer is the sign that
    // nothing was loaded.
    m_oLoader.LoadStringlineFromDataJob(spLine, &oData, ODM::DEV_LocalMemory, 999u);
    EXPECT_FALSE(spLine);
}

TEST_F(RoadLoaderTest, ExtensionFlagOfEveryLineFollowsTheRoadConfiguration)
{
    ODM::DbDatabaseC& oData = UseDataJob();
    const std::uint32_t ulLine = AddLine(oData, L"D1", 0.0, 20.0);
    for (const bool bExtend : {false, true})
    {
        // The item must be set before the line is loaded, since loading gives the line its flag.
        // The scope object restores the old value at the end of each pass.
        ConfigItemScopeC<bool> oExtend(RoadConfig(), CV::RoadConfigModelC::MI_bExtendLine, bExtend);
        GMP::RefCountPtrC<CV::RoadStringlineC> spLine;
        m_oLoader.LoadStringlineFromDataJob(spLine, &oData, ODM::DEV_LocalMemory, ulLine);
        ASSERT_TRUE(spLine);
        EXPECT_EQ(bExtend, spLine->AreExtensionsUsed());
    }
}

TEST_F(RoadLoaderTest, JobOutsideItsDeviceFolderHasNoFolderPath)
{
    ODM::DbDatabaseC& oData = UseDataJob();
    StringC strPath;
    ASSERT_TRUE(CV::GetJobFolderPath(strPath, &oData, ODM::DEV_LocalMemory));
    EXPECT_EQ((m_oDir / "LocalMemory").string(), strPath.ToUtf8());
    // The framework's folders elsewhere: the job's folder would be a path through "..".
    ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder((m_oDir / "elsewhere").string()));
    // The job still lies under the first data folder, so it is now outside the device's folder.
    // strPath holds the good path from before and must come back empty.
    EXPECT_FALSE(CV::GetJobFolderPath(strPath, &oData, ODM::DEV_LocalMemory));
    EXPECT_TRUE(strPath.IsEmpty());
    UTL::ClearAssertionReports();
    // Device 3 and a null job are both refused, each with one assertion report, which gives the
    // count of two.
    EXPECT_FALSE(CV::GetJobFolderPath(strPath, &oData, 3));
    EXPECT_FALSE(CV::GetJobFolderPath(strPath, nullptr, ODM::DEV_LocalMemory));
    EXPECT_EQ(2u, UTL::GetAssertionCount());
}
} // namespace
