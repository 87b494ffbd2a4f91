#pragma once
#include "ABLMap/DbLineLayerC.h"
#include "GUI/MapItemCollectionC.h"

#include <memory>

namespace CV
{
// The line layer of the road maps: the job's lines as the framework draws them, with the
// road task's design lines (the road selection) drawn as selected beside what the user
// selected on the layer, which stays as it was.
class DbLineLayerC : public ABL::DbLineLayerC
{
public:
    DbLineLayerC(long lId, ODM::DbDatabaseC* poDatabase);
    ~DbLineLayerC() override;

    // The lines the maps want highlighted; made empty on the first call.
    GUI::MapItemCollectionC& GetRoadSelection();
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) override;

protected:
    // The user's selection and the road selection, as Draw marks them.
    std::vector<unsigned long> GetDrawnSelection() const override;

private:
    std::unique_ptr<GUI::MapItemCollectionC> m_poRoadSelection;
};
} // namespace CV
