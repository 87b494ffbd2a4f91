/*
 * Maps controller ids to maker functions and creates controllers by id, giving null for an unknown
 * one.
 */
#include "ABL/ControllerFactoryContainerC.h"

namespace ABL
{
ControllerFactoryContainerC* ControllerFactoryContainerC::Instance()
{
    static ControllerFactoryContainerC s_oContainer;
    return &s_oContainer;
}

// An empty maker is refused, and emplace keeps the first maker of an id, so false means the
// registry is unchanged.
bool ControllerFactoryContainerC::Register(long lControllerId, MakerT fnMaker)
{
    return fnMaker && m_mapMakers.emplace(lControllerId, std::move(fnMaker)).second;
}

void ControllerFactoryContainerC::Unregister(long lControllerId)
{
    m_mapMakers.erase(lControllerId);
}

GUI::ControllerC* ControllerFactoryContainerC::CreateController(long lControllerId, long lArg1, long lArg2) const
{
    const auto it = m_mapMakers.find(lControllerId);
    return it == m_mapMakers.end() ? nullptr : it->second(lArg1, lArg2);
}
} // namespace ABL
