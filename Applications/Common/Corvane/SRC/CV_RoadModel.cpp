#include "CV_RoadModel.h"

#include "CV_ConfigContainer.h"
#include "CV_SetoutMethod.h"

#include <algorithm>

namespace CV
{
namespace
{
constexpr double TARGET_UPDATE_MS = 250.0;
constexpr long CMD_RECOMPUTE = 5005;
} // namespace

struct RoadModelDataC
{
    double dUpdateFraction = 1.0;
    bool bPartialUpdateEnabled = false;
    bool bPartialUpdateOn = false;
    bool bFlag = false;
};

RoadModelC::RoadModelC() : m_poData(new RoadModelDataC())
{
}

RoadModelC::~RoadModelC()
{
    delete m_poData;
}

double RoadModelC::GetUpdateFraction() const
{
    return m_poData->dUpdateFraction;
}

void RoadModelC::OnPositionUpdated(double dDurationMs)
{
    // A zero duration would divide by zero: it counts as the fastest update.
    const double dFactor = dDurationMs > 0.0 ? TARGET_UPDATE_MS / dDurationMs : 1.5;
    m_poData->dUpdateFraction = std::clamp(m_poData->dUpdateFraction * std::clamp(dFactor, 2.0 / 3.0, 1.5), 0.0, 1.0);
}

bool RoadModelC::IsPartialUpdateOn() const
{
    return m_poData->bPartialUpdateOn;
}

void RoadModelC::SetPartialUpdateEnabled(bool bEnabled)
{
    m_poData->bPartialUpdateEnabled = bEnabled;
}

void RoadModelC::RecomputeActiveMethod()
{
    SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        return;
    }
    m_poData->bPartialUpdateOn = m_poData->bPartialUpdateEnabled;
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
    m_poData->bPartialUpdateOn = false;
}

bool RoadModelC::GetFlag() const
{
    return m_poData->bFlag;
}

void RoadModelC::SetFlag(bool bFlag)
{
    m_poData->bFlag = bFlag;
}
} // namespace CV
