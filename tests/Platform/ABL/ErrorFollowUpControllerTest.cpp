// The framework's follow-up of a measuring error: made by its number and gone on any
// function key with continue.
#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/ErrorFollowUpControllerC.h"
#include "GUI/AppManagerC.h"
#include "GUI/BaseDialogC.h"
#include "GUI/ControllerC.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
// Stands in as the owner of the follow-up. It notes the id and exit code of the child that closes
// and then removes it, which frees the id for the next child.
class ParentC : public GUI::ControllerC
{
public:
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        vecClosed.emplace_back(lCtrlId, lExitCode);
        RemoveController(lCtrlId);
    }
    std::vector<std::pair<long, long>> vecClosed;
};

TEST(ErrorFollowUpControllerTest, EveryFunctionKeyGoesBackWithContinue)
{
    ABL::ControllerFactoryContainerC* poControllers = ABL::ControllerFactoryContainerC::Instance();
    // The follow-up is made through the factory by its number, so its maker has to be registered
    // first.
    ASSERT_TRUE(poControllers->Register(ABL::ErrorFollowUpControllerC::CTL_Id,
                                        [](long, long) { return new ABL::ErrorFollowUpControllerC(); }));
    ParentC oParent;
    for (unsigned short unKey = 0; unKey < 12; ++unKey)
    {
        // A key closes the follow-up, so every one of the twelve keys needs a new one, added under
        // the same id.
        GUI::ControllerC* poFollowUp = poControllers->CreateController(ABL::ErrorFollowUpControllerC::CTL_Id, 0, 0);
        ASSERT_NE(nullptr, poFollowUp);
        ASSERT_TRUE(oParent.AddController(ABL::ErrorFollowUpControllerC::CTL_Id, poFollowUp));
        EXPECT_FALSE(poFollowUp->GetActiveDialog()->GetMessageLine().IsEmpty()) << "it says what to do";
        poFollowUp->DispatchFunctionKey(unKey);
        GUI::AppManagerC::Instance().DispatchEvents();
        // Exactly one close per key is expected: one entry after key 0, twelve after key 11.
        ASSERT_EQ(unKey + 1u, oParent.vecClosed.size()) << unKey;
        EXPECT_EQ((std::pair<long, long>{ABL::ErrorFollowUpControllerC::CTL_Id, GUI::EC_KEY_CONT}), oParent.vecClosed.back());
    }
    // The container is shared through Instance, so the registration would otherwise remain for
    // later tests.
    poControllers->Unregister(ABL::ErrorFollowUpControllerC::CTL_Id);
}
} // namespace
