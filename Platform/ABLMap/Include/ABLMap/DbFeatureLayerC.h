#pragma once
#include "ABLMap/DbFeatureFilterC.h"
#include "GUI/LayerC.h"

#include <memory>
#include <vector>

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
    // The drawing version of a layer that draws the job's read given (the job keeps one
    // read until it changes, so the same object tells the same rows), the filter and the
    // ids drawn selected; unique among all layers, so that a screen never takes one layer's
    // drawing for another's.
    unsigned long long DrawingVersionOf(std::shared_ptr<const void> spRead);
    // The unique ids Draw marks selected: none while the selection is not drawn, whatever
    // it holds.
    virtual std::vector<unsigned long> GetDrawnSelection() const;

private:
    // What the drawing of a version was drawn from; the read is kept so that a new one
    // never stands at the address of an old one.
    struct DrawnFromS
    {
        const ODM::DbDatabaseC* poDatabase = nullptr;
        std::shared_ptr<const void> spRead;
        DbFeatureFilterC oFilter;
        std::vector<unsigned long> vecSelected;
        bool operator==(const DrawnFromS&) const = default;
    };

    ODM::DbDatabaseC* m_poDatabase;
    DbFeatureFilterC m_oFilter;
    DrawnFromS m_oDrawnFrom;
    unsigned long long m_ullVersion = 0;
};
} // namespace ABL
