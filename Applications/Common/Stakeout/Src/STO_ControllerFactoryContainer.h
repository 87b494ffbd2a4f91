#pragma once

namespace STO
{
class ControllerFactoryI;

// The process-wide registry of the sensor plug-ins' factories: one slot for the total
// station, one for GNSS. It neither copies nor deletes a factory; a plug-in registers its
// factory when it is loaded and empties its slot when it is unloaded.
class ControllerFactoryContainerC
{
public:
    // The registry, made on first use with both slots empty.
    static ControllerFactoryContainerC* Instance();
    // Deletes the registry, leaving the factories alone; the next Instance makes a new one.
    static void DestroyInstance();

    virtual ~ControllerFactoryContainerC();

    // Replaces what the slot held; null empties it.
    void SetTpsFactory(ControllerFactoryI* poFactory) { m_poTpsFactory = poFactory; }
    void SetGpsFactory(ControllerFactoryI* poFactory) { m_poGpsFactory = poFactory; }
    ControllerFactoryI* GetTpsFactory() const { return m_poTpsFactory; }
    ControllerFactoryI* GetGpsFactory() const { return m_poGpsFactory; }

private:
    ControllerFactoryContainerC() = default;

    ControllerFactoryI* m_poTpsFactory = nullptr;
    ControllerFactoryI* m_poGpsFactory = nullptr;
};
} // namespace STO
