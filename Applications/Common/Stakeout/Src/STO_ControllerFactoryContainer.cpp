#include "STO_ControllerFactoryContainer.h"

namespace STO
{
namespace
{
ControllerFactoryContainerC*& TheInstance()
{
    static ControllerFactoryContainerC* s_poInstance = nullptr;
    return s_poInstance;
}
} // namespace

ControllerFactoryContainerC* ControllerFactoryContainerC::Instance()
{
    if (TheInstance() == nullptr)
    {
        TheInstance() = new ControllerFactoryContainerC();
    }
    return TheInstance();
}

void ControllerFactoryContainerC::DestroyInstance()
{
    delete TheInstance();
    TheInstance() = nullptr;
}

ControllerFactoryContainerC::~ControllerFactoryContainerC()
{
    m_poTpsFactory = nullptr;
    m_poGpsFactory = nullptr;
}
} // namespace STO
