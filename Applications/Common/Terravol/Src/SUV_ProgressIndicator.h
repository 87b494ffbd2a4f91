#pragma once
#include "OBS/SubjectC.h"
#include "TRI_Triangulation.h"

namespace SUV
{
// Turns the events of the terrain-model store into a position 0 to 100 that the progress
// observers attached to its signal are told.
class ProgressIndicatorC : public TRI::EventHandlerI
{
public:
    // The event of the signal; its argument is the position.
    static constexpr long EVT_Progress = 1;

    ~ProgressIndicatorC() override = default;
    void OnEvent(int nCode) override;

    OBS::SubjectC& GetSignal() { return m_oProgressSignal; }
    unsigned int GetPosition() const { return m_nPosition; }

private:
    OBS::SubjectC m_oProgressSignal;
    unsigned int m_nPosition = 0;
};
} // namespace SUV
