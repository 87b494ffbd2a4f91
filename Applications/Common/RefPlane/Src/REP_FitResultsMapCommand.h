#pragma once
#include "UTL/ExecuteTesterI.h"

namespace REP
{
class ManagePointsMapControllerC;

// Fits the map of a plane's points to the defining points in use.
class FitResultsMapCommandC : public UTL::CommandI
{
public:
    explicit FitResultsMapCommandC(ManagePointsMapControllerC* poController) : m_poController(poController) {}

    void Execute() override;
    bool IsExecutable() override { return m_poController != nullptr; }

private:
    ManagePointsMapControllerC* m_poController;
};
} // namespace REP
