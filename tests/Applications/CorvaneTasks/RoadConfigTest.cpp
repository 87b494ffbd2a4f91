// The road configuration's set-out methods and the define controller it creates for the
// active method.
#include "CV_ConfigContainer.h"
#include "CV_InfoPageConfig.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfig.h"
#include "CV_RoadDefineController.h"
#include "CV_RoadDefineTabbedController.h"
#include "CV_RoadSetoutMethodContainer.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_TpsRoadConfig.h"
#include "ODM/DbApplicationC.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
// The position in this array is the index GetSetoutMethod takes: id 7 is at index 2. A method
// registered in between moves the ones behind it, and the ids are not sorted, so code must not
// derive an id from an index.
const long REGISTRATION_ORDER[] = {1, 501, 7, 508, 3, 503, 2, 502, 4, 504, 8, 509, 5, 505, 6, 506, 507};

TEST(RoadSetoutMethodContainerTest, HoldsTheSeventeenMethodsInRegistrationOrder)
{
    CV::RoadSetoutMethodContainerC oContainer;
    ASSERT_EQ(17u, oContainer.GetSetoutMethodCount());
    // Collects addresses. Two methods sharing one info page layout would leave fewer than 17
    // entries.
    std::set<const CV::InfoPageConfigC*> setLayouts;
    for (unsigned short n = 0; n < 17; ++n)
    {
        const CV::SetoutMethodI* poMethod = oContainer.GetSetoutMethod(n);
        ASSERT_NE(nullptr, poMethod);
        EXPECT_EQ(REGISTRATION_ORDER[n], poMethod->GetSetoutMethodId()) << n;
        EXPECT_NE(nullptr, poMethod->GetSetoutModel()) << n;
        setLayouts.insert(poMethod->GetInfoPageConfig());
    }
    EXPECT_EQ(17u, setLayouts.size());
    // The index one past the end answers null.
    EXPECT_EQ(nullptr, oContainer.GetSetoutMethod(17));

    for (const long lId : REGISTRATION_ORDER)
    {
        EXPECT_TRUE(oContainer.SetActiveSetoutMethod(lId)) << lId;
        ASSERT_NE(nullptr, oContainer.GetActiveSetoutMethod());
        EXPECT_EQ(lId, oContainer.GetActiveSetoutMethod()->GetSetoutMethodId());
        EXPECT_EQ(lId, oContainer.GetActiveSetoutMethodId()) << "the id kept is the active method's";
    }
    // 9, 500 and 510 lie just outside the known ids and are refused, yet the active method is
    // still dropped: 507 is active from the loop above when 9 is tried. 0 is the accepted way to
    // have no method.
    for (const long lId : {9L, 500L, 510L, 0L})
    {
        EXPECT_EQ(lId == 0, oContainer.SetActiveSetoutMethod(lId)) << lId;
        EXPECT_EQ(nullptr, oContainer.GetActiveSetoutMethod());
        EXPECT_EQ(0, oContainer.GetActiveSetoutMethodId()) << lId;
    }
}

// A method id and whether its define controller has tabs.
struct DefineCaseS
{
    long lMethodId;
    bool bTabbed;
};

class RoadConfigDefineTest : public ::testing::TestWithParam<DefineCaseS>
{
};

TEST_P(RoadConfigDefineTest, DefineControllerFitsTheActiveMethod)
{
    CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->FindConfig(ODM::DbApplicationC::AT_Corvane);
    ASSERT_NE(nullptr, poConfig);
    CV::SetoutMethodContainerC* poMethods = poConfig->GetSetoutMethodContainer();
    poMethods->SetActiveSetoutMethod(GetParam().lMethodId);
    // The caller owns the new controller, so it is held in a unique_ptr.
    const std::unique_ptr<GUI::ControllerC> poController(poConfig->CreateDefineController());
    // The configuration is shared with other tests. The method is reset before the assertions,
    // because a failing ASSERT_NE would leave the test at once.
    poMethods->SetActiveSetoutMethod(0);
    ASSERT_NE(nullptr, poController);
    EXPECT_EQ(GetParam().bTabbed, dynamic_cast<CV::RoadDefineTabbedControllerC*>(poController.get()) != nullptr);
    // Both casts are checked, so a controller that is neither of the two types fails as well.
    EXPECT_EQ(!GetParam().bTabbed, dynamic_cast<CV::RoadDefineControllerC*>(poController.get()) != nullptr);
}

// All seventeen methods and 0, which stands for no active method and gets the controller without
// tabs. Tabs belong to 1, 4, 7 and 8 and to 501, 504, 508 and 509.
INSTANTIATE_TEST_SUITE_P(Methods, RoadConfigDefineTest,
                         ::testing::Values(DefineCaseS{1, true}, DefineCaseS{4, true}, DefineCaseS{7, true},
                                           DefineCaseS{8, true}, DefineCaseS{501, true}, DefineCaseS{504, true},
                                           DefineCaseS{508, true}, DefineCaseS{509, true}, DefineCaseS{2, false},
                                           DefineCaseS{3, false}, DefineCaseS{5, false}, DefineCaseS{6, false},
                                           DefineCaseS{502, false}, DefineCaseS{503, false}, DefineCaseS{505, false},
                                           DefineCaseS{506, false}, DefineCaseS{507, false}, DefineCaseS{0, false}));

TEST(RoadConfigTest, AnswersOfTheTotalStationConfiguration)
{
    CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->FindConfig(ODM::DbApplicationC::AT_Corvane);
    ASSERT_NE(nullptr, dynamic_cast<CV::TpsRoadConfigC*>(poConfig));
    EXPECT_EQ(ODM::DbApplicationC::AT_Corvane, poConfig->GetApplType());
    // The flag switches between two model ids of the same configuration: false gives the
    // configuration's own model, true the object wizard's.
    EXPECT_EQ(CV::MODEL_RoadConfig, poConfig->GetModelId(false));
    EXPECT_EQ(CV::MODEL_ObjectWizard, poConfig->GetModelId(true));
    EXPECT_NE(poConfig->GetStakeMenuConfig(), poConfig->GetCheckMenuConfig());
    EXPECT_NE(nullptr, poConfig->GetJobConfig());
    EXPECT_NE(nullptr, poConfig->GetLoader());
    EXPECT_NE(nullptr, poConfig->GetPanelInfo());
    EXPECT_NE(nullptr, poConfig->GetPanelInfoViewEdit());
    EXPECT_NE(nullptr, dynamic_cast<CV::RoadSetoutMethodContainerC*>(poConfig->GetSetoutMethodContainer()));
}
} // namespace
