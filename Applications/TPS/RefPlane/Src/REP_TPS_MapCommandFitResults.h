#pragma once
#include "UTL/ExecuteTesterI.h"

namespace REP::TPS
{
class FaceScanMapControllerC;

// The scan map's toolbar command that fits the view to the scan area.
class MapCommandFitResultsC : public UTL::CommandI
{
public:
    explicit MapCommandFitResultsC(FaceScanMapControllerC* poController) : m_poController(poController) {}
    ~MapCommandFitResultsC() override { m_poController = nullptr; }

    void Execute() override;
    bool IsExecutable() override { return m_poController != nullptr; }

private:
    FaceScanMapControllerC* m_poController;
};
} // namespace REP::TPS
