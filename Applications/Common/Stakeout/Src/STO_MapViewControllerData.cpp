/*
 * Creates and destroys a map view's state and opens a separate data job read-only for it.
 */
#include "STO_MapViewControllerData.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"

namespace STO
{
MapViewControllerDataC::MapViewControllerDataC(MapViewControllerC* poController, NotifyT pfnDesign,
                                               NotifyT pfnSelection)
    : oDesignObserver(poController, pfnDesign), oSelectionObserver(poController, pfnSelection)
{
}

// Defined here because the unique_ptr members need the complete ODM types to delete them.
MapViewControllerDataC::~MapViewControllerDataC() = default;

bool MapViewControllerDataC::OpenDataJob(const StringC& strName, short nDevice)
{
    try
    {
        auto poConnection = std::make_unique<ODM::DbConnectionC>();
        poConnection->Open(static_cast<unsigned long>(nDevice));
        auto poJob = std::make_unique<ODM::DbDatabaseC>(poConnection.get());
        poJob->OpenJob(strName, ODM::DbDatabaseC::OM_Read);
        // Everything that can throw ODM::DbErrorC is done. The job moves first, so a job opened
        // earlier goes before the connection it was built on.
        m_poOwnDataJob = std::move(poJob);
        m_poOwnConnection = std::move(poConnection);
        poDataJob = m_poOwnDataJob.get();
        return true;
    }
    catch (const ODM::DbErrorC&)
    {
        return false;
    }
}
} // namespace STO
