#pragma once
#include "GUI/ModelC.h"

namespace CV
{
struct RoadModelDataC;

// The road model (model 1): the measured position and its conversion for the active
// set-out method. The sensor builds derive from it.
class RoadModelC : public GUI::ModelC
{
public:
    RoadModelC();
    ~RoadModelC() override;
    RoadModelC(const RoadModelC&) = delete;
    RoadModelC& operator=(const RoadModelC&) = delete;

    // The share of a layer's stringlines that one position update may recompute, 0 to 1;
    // starts at 1.
    double GetUpdateFraction() const;
    // Adapts the share after a position update towards a duration of 250 ms.
    void OnPositionUpdated(double dDurationMs);
    // True only while the active set-out method recomputes for a new position with
    // partial updates switched on.
    bool IsPartialUpdateOn() const;
    void SetPartialUpdateEnabled(bool bEnabled);
    // Makes the active set-out method recompute from the current position (command 5005).
    void RecomputeActiveMethod();
    bool GetFlag() const;
    void SetFlag(bool bFlag);

private:
    RoadModelDataC* m_poData;
};
} // namespace CV
