#pragma once
#include "C3D/C3D_Export.h"
#include "MscKernel/Thermometer.h"

#include <atomic>

namespace C3D
{
// Progress and cancel of a long operation. The caller derives and implements OnProgress,
// which receives the progress as a fraction from 0 to 1. Cancel may come from another
// thread while an operation runs; a cancelled object stays cancelled.
class C3D_EXPORT ProgressStateC
{
public:
    ProgressStateC();
    // A copy gets a thermometer of its own, in the same state: no thermometer has two owners.
    ProgressStateC(const ProgressStateC& oOther);
    virtual ~ProgressStateC();
    ProgressStateC& operator=(const ProgressStateC& oOther);

    virtual void OnProgress(float fFraction) = 0;

    bool IsCancelled();
    void Cancel();
    MscKernel::General::Thermometer* GetThermometer();
    void SetProgress(float fFraction);
    void SetPhaseEnd(float fFraction);

private:
    static void Notify(MscKernel::General::Thermometer* poThermometer);
    void TakeState(const ProgressStateC& oOther);

    std::atomic<bool> m_bCancelled{false};
    MscKernel::General::Thermometer* m_poThermometer = nullptr;
};
static_assert(sizeof(std::atomic<bool>) == sizeof(bool));
} // namespace C3D
