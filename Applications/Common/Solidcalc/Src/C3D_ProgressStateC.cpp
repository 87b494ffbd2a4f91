#include "C3D/ProgressStateC.h"
#include "MscKernel/MscString.h"

namespace C3D
{
namespace
{
// The thermometer's scale: 1000 steps for the caller's fraction from 0 to 1.
constexpr int THERMOMETER_STEPS = 999;
constexpr float SCALE = 1000.0f;
} // namespace

ProgressStateC::ProgressStateC()
{
    try
    {
        m_poThermometer = new MscKernel::General::Thermometer(
            THERMOMETER_STEPS, MscKernel::General::MscString("ProgressState", 1), this, &ProgressStateC::Notify, true);
    }
    catch (...)
    {
        // Without a thermometer the object still carries the cancel flag.
        m_poThermometer = nullptr;
    }
}

ProgressStateC::ProgressStateC(const ProgressStateC& oOther) : ProgressStateC() { TakeState(oOther); }

ProgressStateC::~ProgressStateC()
{
    if (m_poThermometer != nullptr)
    {
        // A late callback must not reach the dying object.
        m_poThermometer->SetUserData(nullptr);
        delete m_poThermometer;
        m_poThermometer = nullptr;
    }
    m_bCancelled = false;
}

ProgressStateC& ProgressStateC::operator=(const ProgressStateC& oOther)
{
    if (this != &oOther)
    {
        TakeState(oOther);
    }
    return *this;
}

void ProgressStateC::TakeState(const ProgressStateC& oOther)
{
    m_bCancelled = oOther.m_bCancelled.load();
    if (m_poThermometer != nullptr && oOther.m_poThermometer != nullptr)
    {
        m_poThermometer->SetPosition(oOther.m_poThermometer->GetPosition());
        m_poThermometer->SetRangeEnd(oOther.m_poThermometer->GetRangeEnd());
        m_poThermometer->SetEscape(oOther.m_poThermometer->IsEscape());
    }
    else if (m_poThermometer != nullptr)
    {
        m_poThermometer->SetEscape(m_bCancelled);
    }
}

bool ProgressStateC::IsCancelled() { return m_bCancelled; }

void ProgressStateC::Cancel()
{
    m_bCancelled = true;
    if (m_poThermometer != nullptr)
    {
        m_poThermometer->SetEscape(true);
    }
}

MscKernel::General::Thermometer* ProgressStateC::GetThermometer() { return m_poThermometer; }

void ProgressStateC::SetProgress(float fFraction)
{
    if (m_poThermometer == nullptr)
    {
        return;
    }
    m_poThermometer->SetPosition(static_cast<double>(SCALE * fFraction));
    OnProgress(fFraction);
}

void ProgressStateC::SetPhaseEnd(float fFraction)
{
    if (m_poThermometer != nullptr)
    {
        m_poThermometer->SetRangeEnd(static_cast<double>(SCALE * fFraction));
    }
}

void ProgressStateC::Notify(MscKernel::General::Thermometer* poThermometer)
{
    auto* poState = static_cast<ProgressStateC*>(poThermometer->GetUserData());
    if (poState != nullptr)
    {
        poState->OnProgress(static_cast<float>(poThermometer->GetPosition() / 1000.0));
    }
}
} // namespace C3D
