#pragma once
#include "UTL/ExecuteTesterI.h"

namespace CV
{
class RoadBaseMapControllerC;

// A map key of the road map pages: it works on its page's controller while it has one.
class MapCommandBaseC : public UTL::CommandI
{
public:
    ~MapCommandBaseC() override { m_poController = nullptr; }
    MapCommandBaseC(const MapCommandBaseC&) = delete;
    MapCommandBaseC& operator=(const MapCommandBaseC&) = delete;

    void Execute() override { (void)Run(); }
    // The controller's answer; false without a controller.
    virtual bool Run() = 0;
    bool IsEnabled() const { return m_poController != nullptr; }

protected:
    explicit MapCommandBaseC(RoadBaseMapControllerC* poController) : m_poController(poController) {}
    RoadBaseMapControllerC* GetController() const { return m_poController; }

private:
    RoadBaseMapControllerC* m_poController;
};
} // namespace CV
