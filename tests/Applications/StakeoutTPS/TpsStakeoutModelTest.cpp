// The total station's stake-out model: its positioning angles through copies and
// assignments, the shared settings and delegate, and its settings as the total station's.
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_StakeoutModel.h"
#include "StakeoutTestSupport.h"

#include <gtest/gtest.h>

namespace StakeoutTest
{
namespace
{
using STO::DeltaValueC;
using STO::TPS::TpsConfigModelC;
using STO::TPS::TpsStakeoutModelC;

// Copying and assigning differ here: a copy gets angles of its own but shares the source's
// delegate, whereas an assignment takes over the angles and leaves the target's delegate and
// settings alone.
TEST(TpsStakeoutModelTest, PositioningAnglesStartMissingAndTravelWithCopiesAndAssignments)
{
    HeldC<TpsConfigModelC> oConfig(new TpsConfigModelC());
    HeldC<TpsStakeoutModelC> oModel(new TpsStakeoutModelC(oConfig.Get()));
    EXPECT_FALSE(oModel->GetPositHz()->IsValid());
    EXPECT_FALSE(oModel->GetPositV()->IsValid());
    EXPECT_EQ(oConfig.Get(), oModel->GetTpsConfigModel());
    oModel->SetPositHz(DeltaValueC(true, 1.25));
    oModel->SetPositV(DeltaValueC(true, 1.5));
    oModel->SetStakePtId(StringC(L"D7"));

    HeldC<TpsStakeoutModelC> oCopy(new TpsStakeoutModelC(*oModel.Get()));
    EXPECT_EQ(DeltaValueC(true, 1.25), *oCopy->GetPositHz());
    EXPECT_EQ(DeltaValueC(true, 1.5), *oCopy->GetPositV());
    EXPECT_EQ(oModel->GetDelegate(), oCopy->GetDelegate()) << "the stake-out values are shared";
    EXPECT_EQ(StringC(L"D7"), oCopy->GetStakePtId());
    // Writing 2.0 to the copy must leave 1.25 in the source, which shows that the angles, unlike
    // the delegate, are not shared.
    oCopy->SetPositHz(DeltaValueC(true, 2.0));
    EXPECT_EQ(1.25, oModel->GetPositHz()->GetValue()) << "a block of its own";

    HeldC<TpsConfigModelC> oOtherConfig(new TpsConfigModelC());
    HeldC<TpsStakeoutModelC> oOther(new TpsStakeoutModelC(oOtherConfig.Get()));
    // Noted before the assignment, because afterwards a replaced delegate could no longer be told
    // from the target's own.
    STO::StakeoutModelC* poOwnDelegate = oOther->GetDelegate();
    *oOther.Get() = *oModel.Get();
    EXPECT_EQ(DeltaValueC(true, 1.25), *oOther->GetPositHz());
    EXPECT_EQ(poOwnDelegate, oOther->GetDelegate()) << "the assignment takes the angles only";
    EXPECT_EQ(oOtherConfig.Get(), oOther->GetTpsConfigModel());
    // D7 reached the copy along with the shared delegate; this target kept its own delegate, so
    // its point id is still empty.
    EXPECT_TRUE(oOther->GetStakePtId().IsEmpty());
}

// A settings object of another type is accepted and still returned by GetConfigModel, but
// GetTpsConfigModel gives null for it, so its callers must be ready for null.
TEST(TpsStakeoutModelTest, AnotherSensorsSettingsAreNotTheTotalStations)
{
    HeldC<TestConfigModelC> oConfig(new TestConfigModelC());
    HeldC<TpsStakeoutModelC> oModel(new TpsStakeoutModelC(oConfig.Get()));
    EXPECT_EQ(nullptr, oModel->GetTpsConfigModel());
    EXPECT_EQ(oConfig.Get(), oModel->GetConfigModel());
}
} // namespace
} // namespace StakeoutTest
