/*
 * Turns the simulated instrument to a target direction or into the other face, and supplies the
 * angle helpers for this. The target must be set before activation, unless a face change computes
 * it. Activation posts OnTurned for the moment the turn would end; only then is the new direction
 * set and the controller closed.
 */
#include "TBL/PositTelescopeControllerC.h"

#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <cmath>
#include <numbers>

namespace TBL
{
namespace
{
constexpr double TWO_PI = 6.283185307179586;
// "Change to face %s first." (module 0)
constexpr unsigned long TXT_ChangeFace = 7115;
} // namespace

bool CheckFace(int nFace)
{
    if (TPI::SimulatedInstrumentC::Instance().GetFace() == nFace)
    {
        return true;
    }
    GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TXT_ChangeFace), {StringC::FromUtf8(std::to_string(nFace))}));
    return false;
}

double NormalizeDirection(double dDirection)
{
    // fmod keeps the sign of its first argument, so a negative remainder is lifted by one turn:
    // -1.0 becomes about 5.283.
    double d = std::fmod(dDirection, TWO_PI);
    return d < 0.0 ? d + TWO_PI : d;
}

void NormalizeDirection(double& dHz, double& dV, int nMode)
{
    dHz = NormalizeDirection(dHz);
    dV = NormalizeDirection(dV);
    // Mode 1 folds a V beyond the half circle back and turns Hz by half a circle, which keeps the
    // same line of sight: Hz 1.0, V 4.0 becomes about Hz 4.142, V 2.283.
    if (nMode == 1 && dV > std::numbers::pi)
    {
        dHz = NormalizeDirection(dHz + std::numbers::pi);
        dV = NormalizeDirection(TWO_PI - dV);
    }
}

double ConvertHzAngle(double dBearing)
{
    const TPI::InstrumentSetupC oSetup;
    return NormalizeDirection(dBearing - (oSetup.Get() == nullptr ? 0.0 : oSetup.GetOrientation()));
}

PositTelescopeControllerC::~PositTelescopeControllerC()
{
    GUI::AppManagerC::Instance().Cancel(this);
}

void PositTelescopeControllerC::SetTargetHz(double dHz)
{
    m_oHz = NormalizeDirection(dHz);
    // Without a V target, the turn keeps the V the instrument has at that time.
    m_oV.reset();
}

void PositTelescopeControllerC::SetTargetHzV(double dHz, double dV)
{
    m_oHz = NormalizeDirection(dHz);
    m_oV = dV;
}

void PositTelescopeControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    // A repeated activation during a turn must not post a second one; Finish clears the flag
    // again.
    if (m_bStarted)
    {
        return;
    }
    m_bStarted = true;
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    // A face change overwrites any target set earlier with the current direction converted to the
    // other face.
    if (m_bChangeFace)
    {
        double dHz = oInstrument.GetHz();
        double dV = oInstrument.GetV();
        TPI::MeasDataC::ChangeFace(dHz, dV);
        SetTargetHzV(dHz, dV);
    }
    if (!m_oHz || oInstrument.RefusesTurn())
    {
        Finish(GUI::EC_KEY_ESC);
        return;
    }
    const int64_t llDuration = oInstrument.GetTurnDuration(*m_oHz, m_oV.value_or(oInstrument.GetV()));
    GUI::AppManagerC::Instance().PostAt(this, GUI::ClockC::Instance().GetMilliseconds() + llDuration, [this]() { OnTurned(); });
}

void PositTelescopeControllerC::OnTurned()
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.SetDirection(*m_oHz, m_oV.value_or(oInstrument.GetV()));
    Finish(GUI::EC_KEY_CONT);
}

void PositTelescopeControllerC::Finish(long lExitCode)
{
    m_bStarted = false;
    Close(lExitCode);
}
} // namespace TBL
