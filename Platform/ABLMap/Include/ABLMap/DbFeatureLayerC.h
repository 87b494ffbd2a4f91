#pragma once
#include "ABLMap/DbFeatureFilterC.h"
#include "GUI/LayerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// A layer of a job's stored objects (its points, lines or areas) in plan, through an id
// filter; a tap picks the nearest one drawn. The job may be given after the layer was made.
class DbFeatureLayerC : public GUI::LayerC
{
public:
    DbFeatureLayerC(long lId, ODM::DbDatabaseC* poDatabase) : GUI::LayerC(lId), m_poDatabase(poDatabase) {}
    ~DbFeatureLayerC() override = default;

    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    void SetDatabase(ODM::DbDatabaseC* poDatabase) { m_poDatabase = poDatabase; }
    DbFeatureFilterC* GetFilter() { return &m_oFilter; }
    const DbFeatureFilterC* GetFilter() const { return &m_oFilter; }
    // Forgets the filter: every object is drawn again.
    void Reset() { m_oFilter.Reset(); }

    // The drawn object nearest the point (a point by its position, a line along it, an area
    // along its outline) within the distance, as the layer's map item.
    GUI::MapItemCollectionC::ItemPtrT PickItem(double dX, double dY, double& dDistance) override;

protected:
    // The map item of the object of that unique id.
    virtual GUI::MapItemCollectionC::ItemPtrT CreateItem(unsigned long ulUniqueId) const = 0;

private:
    ODM::DbDatabaseC* m_poDatabase;
    DbFeatureFilterC m_oFilter;
};
} // namespace ABL
