#pragma once
#include "GUI/ControllerC.h"

namespace SUV
{
class SurVolModelC;

// The application's step before a triangulation: the surface pages as its one
// sub-controller, whose end is its own.
class TriangulateControllerC : public GUI::ControllerC
{
public:
    static constexpr long TCL_Surface = 1;

    explicit TriangulateControllerC(SurVolModelC* poModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
};
} // namespace SUV
