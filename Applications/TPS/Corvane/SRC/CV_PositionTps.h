#pragma once
#include "GUI/ControllerC.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"
#include "TBL/MeasurementC.h"
#include "TPI/InstrumentSetupC.h"

namespace CV
{
// The positioning types of the road configuration (MI_nAutoPositionType).
enum AutoPositionT : short
{
    AUTOPOS_2D = 0,
    AUTOPOS_3D = 1,
    AUTOPOS_2DMeas = 2,
    AUTOPOS_Advanced = 3,
    AUTOPOS_Height = 4
};

// Turns the telescope onto the design point of the current set-out (2009): the
// directions from the station to the point, the framework's positioning run in a
// nested application and, for the measuring types, a distance, the comparison with the
// design point and another positioning until the point lies within the configured limit.
class PositTelescopeControllerC : public OBS::CommandC, public GUI::ControllerC, public TBL::MeasurementC
{
public:
    explicit PositTelescopeControllerC(AutoPositionT eType);
    ~PositTelescopeControllerC() override;

    void Execute(long lEventId, long lArgument) override;
    virtual void OnPositioningEnded(long lCode, long lResult);

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnMeasurementEvent(long lEvent, long lParameter) override;

    // Hz (circle reading) and V (zenith angle) from the station to the point (the design
    // point where a coordinate is not given); false without a design point or at the station.
    bool ComputeTargetDirections(KRT::ValueC& oHz, KRT::ValueC& oV, KRT::ValueC oEast = KRT::ValueC(),
                                 KRT::ValueC oNorth = KRT::ValueC(), KRT::ValueC oHeight = KRT::ValueC());
    short GetIterationCount() const { return m_nCount; }

private:
    void PositionStep();
    bool PrepareStep(KRT::ValueC& oHz, KRT::ValueC& oV);
    void StartPositioning(const KRT::ValueC& oHz, const KRT::ValueC& oV);
    // The instrument's current record and position become the road model's survey model's.
    void TakeInstrumentPosition(bool bRecompute);

    short m_nCount = 0;
    TPI::MeasConfigC m_oMeasConfigBackup;
    OBS::MemberCommandC<PositTelescopeControllerC> m_oResultCallback;
    AutoPositionT m_eType;
};
} // namespace CV
