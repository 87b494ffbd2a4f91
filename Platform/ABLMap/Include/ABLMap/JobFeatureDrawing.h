#pragma once
#include "ABLMap/DbFeatureFilterC.h"
#include "GUI/LayerC.h"

#include <memory>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The kinds of a job's features that a layer draws.
enum JobFeatureKindE
{
    JFK_Lines = 0,
    JFK_Areas = 1,
};

// Appends the job's features of that kind that pass the filter, in plan, as the layer's
// curves or areas in the colour, each tagged with its unique id and named, marked as the
// layer marks its selection. Nothing without a job.
void DrawJobFeatures(ODM::DbDatabaseC* poDatabase, const DbFeatureFilterC& oFilter, const GUI::LayerC& oLayer,
                     JobFeatureKindE eKind, unsigned long ulColour, std::vector<GUI::MapPrimitiveS>& vecOut);
// The job's read DrawJobFeatures draws from, the same while the job is unchanged; null
// without a job.
std::shared_ptr<const void> ReadJobFeatures(ODM::DbDatabaseC* poDatabase);
// A selection item for the job's feature of that unique id.
GUI::MapItemCollectionC::ItemPtrT MakeFeatureItem(ODM::DbDatabaseC* poDatabase, unsigned long ulUniqueId);
} // namespace ABL
