#pragma once
// The test sensor's stake page: it counts its timer's ticks and the point-id changes.
#include "STO_StakePageDialog.h"
#include "StakeoutControllerFixture.h"

namespace StakeoutTest
{
class TestStakePageC : public STO::StakePageDialogC
{
public:
    using StakePageDialogC::StakePageDialogC;
    void OnPageTimer(long, long) override { ++m_nTicks; }
    void OnPointIdChanged(long lMessage, long lId) override
    {
        ++m_nPointIdChanged;
        StakePageDialogC::OnPointIdChanged(lMessage, lId);
    }
    int m_nTicks = 0;
    int m_nPointIdChanged = 0;
};
} // namespace StakeoutTest
