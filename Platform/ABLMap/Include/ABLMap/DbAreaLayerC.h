#pragma once
#include "ABLMap/DbFeatureLayerC.h"

namespace ABL
{
// The area features of a job in plan, outlined and lightly filled, through an id filter;
// a tap picks the area whose outline runs nearest.
class DbAreaLayerC : public DbFeatureLayerC
{
public:
    static constexpr unsigned long AREA_COLOUR = GUI::DARK_GREEN;
    DbAreaLayerC(long lId, ODM::DbDatabaseC* poDatabase) : DbFeatureLayerC(lId, poDatabase) {}
    ~DbAreaLayerC() override = default;

    const char* GetKind() const override { return "areas"; }
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) override;
    // Changes when the job's features, the filter, the job or the selection drawn changed.
    unsigned long long GetDrawingVersion(int nMapMode) override;
    long GetSelectionDetail() const override { return 4; }

protected:
    GUI::MapItemCollectionC::ItemPtrT CreateItem(unsigned long ulUniqueId) const override;
};
} // namespace ABL
