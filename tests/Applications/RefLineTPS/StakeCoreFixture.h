#pragma once
// Staking to the line without the instrument: the shared job with its line, the total
// station's settings and stake-out model, and a stake-out controller of the framework with
// the reference-line part, as the sensor builds derive theirs.
#include "../RefLine/StakeJobFixture.h"

#include "REF_RefStakeoutController.h"
#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_StakeoutModel.h"

#include "STO_StakeoutController.h"

namespace StakeCoreTest
{
using REF::RefLineModelC;
using RefLineTest::CornerS;

class StakeControllerC : public STO::StakeoutControllerC, public REF::RefStakeoutControllerC
{
public:
    explicit StakeControllerC(RefLineModelC* poModel) : REF::RefStakeoutControllerC(poModel) {}
    ABL::MapDialogC* GetMapDialog() override { return nullptr; }
    unsigned int GetTargetBitmapIndex() override { return 0; }
    void UpdateBullsEye() override {}
    void UpdateMeasKeys() override {}
};

class StakeCoreFixture
    : public RefLineTest::StakeJobFixture<REF::TPS::ConfigModelC, REF::TPS::RefTpsStakeoutModelC, TBL::SurveyModelC>
{
protected:
    void SetUp() override
    {
        StakeJobFixture::SetUp();
        m_poController = std::make_unique<StakeControllerC>(m_poModel);
        m_poController->SetModel(Survey());
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        m_poController->SetModel(nullptr);
        m_poController.reset();
        StakeJobFixture::TearDown();
    }

    std::unique_ptr<StakeControllerC> m_poController;
};
} // namespace StakeCoreTest
