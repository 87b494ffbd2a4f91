#pragma once
#include "ABLMap/DbFeatureLayerC.h"

namespace ABL
{
// The line features of a job in plan, through an id filter; a tap picks the nearest one.
class DbLineLayerC : public DbFeatureLayerC
{
public:
    // The colour of the job's lines.
    static constexpr unsigned long LINE_COLOUR = GUI::BLUE;
    DbLineLayerC(long lId, ODM::DbDatabaseC* poDatabase) : DbFeatureLayerC(lId, poDatabase) {}
    ~DbLineLayerC() override = default;

    const char* GetKind() const override { return "lines"; }
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) override;
    // Changes when the job's features, the filter, the job or the selection drawn changed.
    unsigned long long GetDrawingVersion(int nMapMode) override;
    long GetSelectionDetail() const override { return 2; }

protected:
    GUI::MapItemCollectionC::ItemPtrT CreateItem(unsigned long ulUniqueId) const override;
};
} // namespace ABL
