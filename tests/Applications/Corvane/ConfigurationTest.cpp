// The configuration container, the model manager, the element identity, the job-selection
// information and the road configuration with its configurator.
#include "CorvaneTestSupport.h"

#include "ABL/AppSystemInfoC.h"
#include "CV_ElementIdentity.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadDefineController.h"
#include "CV_RoadDefineTabbedController.h"
#include "CV_TpsRoadConfig.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbApplicationC.h"

#include <gtest/gtest.h>

#include <memory>

using namespace CorvaneTest;

namespace
{
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;

// The instance is asked for on each call instead of being kept, because RoadConfiguratorTest
// deletes the singleton and a stored pointer would then dangle.
CV::ConfigContainerC* Container()
{
    return CV::ConfigContainerC::Instance();
}

// The container outlives each test, so this fixture has to leave it as it found it: the road
// configuration registered and active, the test's own ones gone.
// ContainerHoldsFiveAndTheLastAddedIsActive counts on exactly one configuration at its start.
class ConfigurationTest : public ::testing::Test
{
protected:
    void SetUp() override { UTL::ClearAssertionReports(); }
    void TearDown() override
    {
        // A test may have destroyed one of these types itself, as
        // FreedSlotIsFilledAgainAndLaterSlotsStayFound does with 10130. DestroyConfig then just
        // returns false, which is ignored here.
        for (const long lType : m_vlAdded)
        {
            Container()->DestroyConfig(lType);
        }
        // Adding a configuration makes it the active one and releasing the active one leaves none,
        // so the road has to be made active again explicitly.
        Container()->SetActiveConfig(AT_Corvane);
        CV::JobSelectionInfoC::DeleteInstance();
    }
    // Registers a fake configuration that the test removes again.
    bool Add(long lType)
    {
        // The container takes ownership only when AddConfig succeeds. Until then the unique_ptr
        // holds the fake, so a refused one is freed on the early return.
        auto poConfig = std::make_unique<FakeConfigC>(lType);
        if (!Container()->AddConfig(poConfig.get()))
        {
            return false;
        }
        poConfig.release();
        // Only accepted types are noted. If a refused Add(AT_Corvane) were noted too, TearDown
        // would destroy the road configuration that later tests need.
        m_vlAdded.push_back(lType);
        return true;
    }
    std::vector<long> m_vlAdded;
};

TEST_F(ConfigurationTest, LibraryLoadRegisteredTheRoadConfigurationAndModels)
{
    // No test has to add the road configuration: it is there because the library's own
    // configurator registered it on load.
    ASSERT_NE(nullptr, Container()->FindConfig(AT_Corvane));
    EXPECT_EQ(AT_Corvane, Container()->GetActiveConfig()->GetApplType());
    EXPECT_NE(nullptr, dynamic_cast<CV::RoadConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_RoadConfig)));
    EXPECT_NE(nullptr, Container()->GetActiveRoadConfigModel());
    EXPECT_NE(nullptr, Container()->GetActiveObjectWizardModel());
    // Id 0 together with a null model means that no set-out method is active.
    EXPECT_EQ(0, Container()->GetActiveSetoutMethodId());
    EXPECT_EQ(nullptr, Container()->GetActiveSetoutModel());
}

TEST_F(ConfigurationTest, ContainerHoldsFiveAndTheLastAddedIsActive)
{
    ASSERT_EQ(1, Container()->GetConfigCount());
    // The road configuration holds slot 0, so the types 1 to 4 fill the slots 1 to 4 and bring the
    // count to 5.
    for (long lType = 1; lType <= 4; ++lType)
    {
        ASSERT_TRUE(Add(lType));
        EXPECT_EQ(lType, Container()->GetActiveConfig()->GetApplType());
    }
    // The sixth configuration is refused with a report, and the refusal leaves both the count and
    // the active configuration (4) as they were.
    EXPECT_FALSE(Add(5));
    EXPECT_TRUE(WasReported("false"));
    EXPECT_EQ(5, Container()->GetConfigCount());
    EXPECT_EQ(4, Container()->GetActiveConfig()->GetApplType());
    // The argument is a slot index, not a type: with five slots the valid indexes are 0 to 4, so 5
    // gives null.
    EXPECT_EQ(nullptr, Container()->GetConfig(5));
    EXPECT_EQ(AT_Corvane, Container()->GetConfig(0)->GetApplType());
}

TEST_F(ConfigurationTest, DuplicateTypeIsRefusedSilently)
{
    ASSERT_TRUE(Add(10130));
    // Unlike a full container, a type that is already held is refused without a report. The
    // refused call does not activate the configuration it found either, so 10130 stays active.
    EXPECT_FALSE(Add(AT_Corvane));
    EXPECT_EQ(10130, Container()->GetActiveConfig()->GetApplType());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ConfigurationTest, ActiveConfigurationCanOnlyBeARegisteredOne)
{
    ASSERT_TRUE(Add(10130));
    EXPECT_TRUE(Container()->SetActiveConfig(AT_Corvane));
    EXPECT_EQ(AT_Corvane, Container()->GetActiveConfig()->GetApplType());
    // A type that is not registered is refused and the previous choice stays. The active job
    // management configuration is a separate setting, which is still null after its own refusal.
    EXPECT_FALSE(Container()->SetActiveConfig(12050));
    EXPECT_EQ(AT_Corvane, Container()->GetActiveConfig()->GetApplType());
    EXPECT_FALSE(Container()->SetActiveJobMgmtConfig(12050));
    EXPECT_EQ(nullptr, Container()->GetActiveJobMgmtConfig());
}

TEST_F(ConfigurationTest, FreedSlotIsFilledAgainAndLaterSlotsStayFound)
{
    ASSERT_TRUE(Add(10130));
    ASSERT_TRUE(Add(12050));
    // The slots are now 0 road, 1 free, 2 holding 12050. A search that stopped at the first free
    // slot would no longer find 12050.
    ASSERT_TRUE(Container()->DestroyConfig(10130));
    EXPECT_NE(nullptr, Container()->FindConfig(12050));
    EXPECT_FALSE(Container()->DestroyConfig(10130));
    // The new type takes the free slot 1 rather than slot 3, and 12050 is not moved: indexes stay
    // stable when an earlier configuration goes.
    ASSERT_TRUE(Add(10131));
    EXPECT_EQ(10131, Container()->GetConfig(1)->GetApplType());
    EXPECT_EQ(12050, Container()->GetConfig(2)->GetApplType());
}

TEST_F(ConfigurationTest, ModelsFallBackToTheJobManagementConfiguration)
{
    ASSERT_TRUE(Add(10130));
    ASSERT_TRUE(Container()->SetActiveJobMgmtConfig(10130));
    // Add is not used here because the test gets this configuration back: ReleaseConfig takes it
    // out of the container without deleting it, and poGone frees it at the end.
    auto poGone = std::make_unique<FakeConfigC>(12050);
    ASSERT_TRUE(Container()->AddConfig(poGone.get()));
    // 12050 was active as the last one added, so releasing it leaves no active configuration. The
    // wizard model can then only be found through 10130, whose GetModelId(true) names
    // MODEL_ObjectWizard.
    ASSERT_TRUE(Container()->ReleaseConfig(12050));
    ASSERT_EQ(nullptr, Container()->GetActiveConfig());
    EXPECT_EQ(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_ObjectWizard), Container()->GetActiveObjectWizardModel());
    EXPECT_EQ(nullptr, Container()->GetActiveSetoutMethod());
}

TEST(ModelManagerTest, IdsOneToThirty)
{
    UTL::ClearAssertionReports();
    CV::ModelManagerC* poManager = CV::ModelManagerC::Instance();
    GUI::ModelHandlerC oKeep;
    auto* poModel = new GUI::ModelC();
    // Models are reference counted. This handler's reference keeps poModel alive when the manager
    // drops its own, so the test can go on using the pointer after RemoveModel.
    oKeep.SetModel(poModel);

    // 31 and 0 lie just outside the range 1 to 30 and give one report each. The null model, the
    // read of 31 and the removal of 0 add three more, which makes the 5 below.
    EXPECT_FALSE(poManager->AddModel(poModel, 31));
    EXPECT_FALSE(poManager->AddModel(poModel, 0));
    EXPECT_EQ(2u, UTL::GetAssertionCount());
    EXPECT_FALSE(poManager->AddModel(nullptr, 30));
    EXPECT_EQ(nullptr, poManager->GetModel(31));
    EXPECT_FALSE(poManager->RemoveModel(0));
    EXPECT_EQ(5u, UTL::GetAssertionCount());

    UTL::ClearAssertionReports();
    // An id within the range that has no model is a normal answer: null, and no report. The zero
    // count at the end of the test covers this and all the calls after the clear.
    EXPECT_EQ(nullptr, poManager->GetModel(29));
    EXPECT_TRUE(poManager->AddModel(poModel, 30));
    EXPECT_EQ(poModel, poManager->GetModel(30));
    // One reference belongs to oKeep and one to the manager. After RemoveModel only the one of
    // oKeep is left.
    EXPECT_EQ(2, poModel->GetRefCount());
    auto* poOther = new GUI::ModelC();
    EXPECT_FALSE(poManager->AddModel(poOther, 30));
    // An occupied id refuses another model and takes no reference to it, so the caller still has
    // to delete it.
    delete poOther;
    EXPECT_EQ(poModel, poManager->GetModel(30));
    EXPECT_TRUE(poManager->RemoveModel(30));
    EXPECT_EQ(1, poModel->GetRefCount());
    // Removing from an id that is already empty still succeeds, so callers need not check first.
    // Only an id outside the range fails.
    EXPECT_TRUE(poManager->RemoveModel(30));
    EXPECT_TRUE(poManager->AddModel(poModel, 30));
    EXPECT_TRUE(poManager->RemoveModel(30));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST(ElementIdentityTest, ValidityAndCopy)
{
    const CV::ElementIdentityC oNone;
    for (const auto eSource : {CV::ElementIdentityC::SD_RoadJob, CV::ElementIdentityC::SD_DataJob, CV::ElementIdentityC::SD_MeasJob})
    {
        EXPECT_FALSE(oNone.IsValidForSource(eSource));
    }
    CV::ElementIdentityC oLine(42, CV::ElementIdentityC::SD_MeasJob);
    EXPECT_TRUE(oLine.IsValidForSource(CV::ElementIdentityC::SD_MeasJob));
    // The id alone does not make an identity usable: 42 from the measurement job is not valid for
    // the road job.
    EXPECT_FALSE(oLine.IsValidForSource(CV::ElementIdentityC::SD_RoadJob));
    CV::ElementIdentityC oCopy;
    oCopy = oLine;
    EXPECT_EQ(42u, oCopy.GetUniqueId());
    EXPECT_EQ(CV::ElementIdentityC::SD_MeasJob, oCopy.GetSource());
    // Reset puts the source back to SD_RoadJob, so the source of an empty identity looks like a
    // real one. IsValid has to be asked before the source is relied on.
    oCopy.Reset();
    EXPECT_FALSE(oCopy.IsValid());
    EXPECT_EQ(CV::ElementIdentityC::SD_RoadJob, oCopy.GetSource());
}

TEST_F(ConfigurationTest, JobSelectionInformationAsksOnlyForUsedJobs)
{
    // The elements only lend distinct non-null addresses that stand for databases. They are
    // compared as pointers and must never be used as real databases.
    int anDatabases[3] = {};
    auto* poDataJob = reinterpret_cast<ODM::DbDatabaseC*>(&anDatabases[0]);
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, poDataJob, ODM::JobInfoC(L"Data", 8), 8);
    CV::JobSelectionInfoC* poInfo = CV::JobSelectionInfoC::Instance();
    // The data job is already set in the system information, but the selection gives null until
    // its use flag is on. This happens without a report, as the zero count below shows.
    EXPECT_EQ(nullptr, poInfo->GetDataJobDatabase());
    poInfo->SetUseDataJob(true);
    EXPECT_EQ(poDataJob, poInfo->GetDataJobDatabase());
    EXPECT_EQ(8u, poInfo->GetDataJobDevice());
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    // The DTM job information is stricter than the data job's database: reading it while its use
    // flag is off is reported, and the result has an empty name.
    EXPECT_EQ(StringC(), poInfo->GetDTMJobInfo().GetName());
    EXPECT_TRUE(WasReported("GetData()->m_bUseDTMJob"));

    ASSERT_TRUE(Add(10130));
    auto* poConfig = static_cast<FakeConfigC*>(Container()->GetActiveConfig());
    // m_poDatabase is a reference into the job configuration's data, so this assignment changes
    // what the selection reads through the active configuration.
    poConfig->m_oJobConfig.m_poDatabase = reinterpret_cast<ODM::DbDatabaseC*>(&anDatabases[1]);
    EXPECT_EQ(nullptr, poInfo->GetAlignJobDatabase());
    poInfo->SetUseAlignJob(true);
    EXPECT_EQ(poConfig->m_oJobConfig.m_poDatabase, poInfo->GetAlignJobDatabase());
    // The no-job flag overrides the rest: the use flag is on and the database pointer is set, yet
    // the answer is null.
    poConfig->m_oJobConfig.m_bNoJob = true;
    EXPECT_EQ(nullptr, poInfo->GetAlignJobDatabase());

    CV::JobSelectionInfoC::DeleteInstance();
    EXPECT_FALSE(CV::JobSelectionInfoC::Instance()->GetUseDataJob());
    EXPECT_FALSE(CV::JobSelectionInfoC::Instance()->GetUseAlignJob());
    // The system information is a singleton that still holds the address of a local array element,
    // which would dangle after this test.
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
}

// The road configuration under another type, so that a test can give it methods.
class TestRoadConfigC : public CV::TpsRoadConfigC
{
public:
    // The container refuses a second configuration of the same type, so this one needs a type
    // other than AT_Corvane to stand beside the registered road.
    long GetApplType() const override { return 10130; }
};

TEST_F(ConfigurationTest, RoadConfigurationAnswers)
{
    auto* poConfig = new TestRoadConfigC();
    ASSERT_TRUE(Container()->AddConfig(poConfig));
    // Add only creates FakeConfigC objects, so the type is noted by hand to have TearDown destroy
    // this configuration.
    m_vlAdded.push_back(10130);
    EXPECT_EQ(2u, poConfig->GetModelId(false));
    EXPECT_EQ(3u, poConfig->GetModelId(true));
    ASSERT_NE(poConfig->GetStakeMenuConfig(), poConfig->GetCheckMenuConfig());
    EXPECT_EQ(8, poConfig->GetStakeMenuConfig()->GetItemCount());
    EXPECT_EQ(9, poConfig->GetCheckMenuConfig()->GetItemCount());
    // Index 8 is the ninth item and exists only in the check menu. The stake menu has eight items,
    // indexes 0 to 7, so the same index gives null there.
    EXPECT_EQ(507, poConfig->GetCheckMenuConfig()->GetItem(8)->m_lControllerId);
    EXPECT_EQ(0xFFFFu, poConfig->GetCheckMenuConfig()->GetItem(8)->m_ulBitmap2Id);
    EXPECT_EQ(nullptr, poConfig->GetStakeMenuConfig()->GetItem(8));
    EXPECT_TRUE(poConfig->HasMethodSelection());

    std::unique_ptr<GUI::ControllerC> poPlain(poConfig->CreateDefineController());
    EXPECT_NE(nullptr, dynamic_cast<CV::RoadDefineControllerC*>(poPlain.get()));
    // The two ids cover both outcomes of CreateDefineController: with 508 active it builds the
    // tabbed controller, with 3 active the plain one.
    for (const long lMethodId : {508L, 3L})
    {
        // The road's own methods may hold the id already; a refused method stays the caller's.
        auto poMethod = std::make_unique<FakeMethodC>(lMethodId);
        if (poConfig->GetSetoutMethodContainer()->AddSetoutMethod(poMethod.get()))
        {
            poMethod.release();
        }
    }
    ASSERT_TRUE(poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(508));
    std::unique_ptr<GUI::ControllerC> poTabbed(poConfig->CreateDefineController());
    EXPECT_NE(nullptr, dynamic_cast<CV::RoadDefineTabbedControllerC*>(poTabbed.get()));
    ASSERT_TRUE(poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(3));
    std::unique_ptr<GUI::ControllerC> poSlope(poConfig->CreateDefineController());
    EXPECT_NE(nullptr, dynamic_cast<CV::RoadDefineControllerC*>(poSlope.get()));
    // An unknown id does more than fail here: it also clears the active method, which was 3.
    // SetActiveConfig of the configuration container behaves differently and keeps its previous
    // choice.
    EXPECT_FALSE(poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(999));
    EXPECT_EQ(nullptr, poConfig->GetSetoutMethodContainer()->GetActiveSetoutMethod());
}

// Library unload and load again, played with a configurator of the test's own.
TEST(RoadConfiguratorTest, UnloadRemovesWhatLoadRegistered)
{
    UTL::ClearAssertionReports();
    // Both singletons are deleted first so that the configurator below registers into empty ones,
    // as on a first load.
    CV::ModelManagerC::DeleteInstance();
    CV::ConfigContainerC::DeleteInstance();
    {
        // The constructor plays the load and the destructor at the end of the block plays the
        // unload, so the registrations have to be checked inside the block.
        CV::TpsRoadConfiguratorC oLoad;
        EXPECT_NE(nullptr, CV::ConfigContainerC::Instance()->FindConfig(AT_Corvane));
        EXPECT_NE(nullptr, dynamic_cast<CV::RoadConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(2)));
        EXPECT_NE(nullptr, dynamic_cast<CV::ObjectWizardModelC*>(CV::ModelManagerC::Instance()->GetModel(3)));
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // Both singletons went: new ones start empty.
    EXPECT_EQ(0, CV::ConfigContainerC::Instance()->GetConfigCount());
    EXPECT_EQ(nullptr, CV::ModelManagerC::Instance()->GetModel(2));
    EXPECT_EQ(nullptr, CV::ModelManagerC::Instance()->GetModel(3));

    // Back to the state of the loaded library, for the tests that follow.
    CV::ConfigContainerC::Instance()->AddConfig(new CV::TpsRoadConfigC());
    CV::ModelManagerC::Instance()->AddModel(new CV::RoadConfigModelC(), 2);
    CV::ModelManagerC::Instance()->AddModel(new CV::ObjectWizardModelC(), 3);
}

TEST(RoadConfiguratorTest, RefusedConfigurationIsReportedAndNotKept)
{
    UTL::ClearAssertionReports();
    // The library's configurator is loaded already: a second one is refused everywhere.
    {
        CV::TpsRoadConfiguratorC oSecond;
        // The container and the model manager refuse duplicates silently, so these reports come
        // from the configurator itself: one for the configuration and one for each of the two
        // models.
        EXPECT_EQ(3u, UTL::GetAssertionCount());
        EXPECT_EQ(1, CV::ConfigContainerC::Instance()->GetConfigCount());
        // Its unload takes the road down like the library's own would.
    }
    EXPECT_EQ(0, CV::ConfigContainerC::Instance()->GetConfigCount());
    // The unload also removed what the library had registered, so the configuration and both
    // models are put back under the same ids for the tests that run later.
    CV::ConfigContainerC::Instance()->AddConfig(new CV::TpsRoadConfigC());
    CV::ModelManagerC::Instance()->AddModel(new CV::RoadConfigModelC(), 2);
    CV::ModelManagerC::Instance()->AddModel(new CV::ObjectWizardModelC(), 3);
}
} // namespace
