#pragma once
// The test sensor of the stake-out framework: its settings and its stake-out model, which
// is the framework's stake-out model delegator and the total station's survey model.
#include "STO_ConfigModel.h"
#include "STO_StakeoutModelDelegator.h"
#include "TBL/SurveyModelC.h"

#include <vector>

namespace StakeoutTest
{
class TestConfigModelC : public STO::ConfigModelC
{
public:
    long GetStakeMode() const override { return m_lStakeMode; }
    void SetStakeMode(long lMode) override
    {
        m_lStakeMode = lMode;
        Announce(CHG_StakeMode);
    }

private:
    long m_lStakeMode = 1;
};

class TestStakeoutModelC : public STO::StakeoutModelDelegatorC, public TBL::SurveyModelC
{
public:
    explicit TestStakeoutModelC(STO::ConfigModelC* poConfigModel, STO::StakeoutModelC* poDelegate = nullptr)
        : STO::StakeoutModelDelegatorC(poConfigModel, poDelegate), TBL::SurveyModelC(0)
    {
    }
};

// Notes the ids a subject announces.
class ChangeRecorderC : public OBS::ObserverC
{
public:
    explicit ChangeRecorderC(OBS::SubjectC& oSubject) { oSubject.Attach(this); }
    void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_vIds.push_back(lEventId); }
    std::vector<long> m_vIds;
};

// Holds one reference of a counted object for the test's duration.
template <typename T> class HeldC
{
public:
    explicit HeldC(T* po) : m_po(po) { m_po->AddRef(); }
    ~HeldC() { m_po->Release(); }
    HeldC(const HeldC&) = delete;
    HeldC& operator=(const HeldC&) = delete;
    T* operator->() const { return m_po; }
    T* Get() const { return m_po; }

private:
    T* m_po;
};
} // namespace StakeoutTest
