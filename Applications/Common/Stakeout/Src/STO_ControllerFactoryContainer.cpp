#include "STO_ControllerFactoryContainer.h"

#include <memory>

namespace STO
{
namespace
{
// Owned by the library, so that the registry goes when the library is unloaded: the plug-ins
// that register in it are unloaded before it.
std::unique_ptr<ControllerFactoryContainerC>& TheInstance()
{
    static std::unique_ptr<ControllerFactoryContainerC> s_poInstance;
    return s_poInstance;
}
} // namespace

ControllerFactoryContainerC* ControllerFactoryContainerC::Instance()
{
    if (!TheInstance())
    {
        TheInstance().reset(new ControllerFactoryContainerC());
    }
    return TheInstance().get();
}

void ControllerFactoryContainerC::DestroyInstance() { TheInstance().reset(); }

ControllerFactoryContainerC::~ControllerFactoryContainerC()
{
    m_poTpsFactory = nullptr;
    m_poGpsFactory = nullptr;
}
} // namespace STO
