#pragma once
#include "ABLMap/DbFeatureFilterC.h"
#include "GUI/LayerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The terrain models of a DTM job in plan, through a feature filter of the models' ids.
class DbDtmLayerC : public GUI::LayerC
{
public:
    static constexpr unsigned long DTM_COLOUR = GUI::GREY;
    DbDtmLayerC(long lId, ODM::DbDatabaseC* poDatabase) : GUI::LayerC(lId), m_poDatabase(poDatabase) {}
    const char* GetKind() const override { return "dtm"; }
    // The models' outlines are the DTM job's features of area geometry.
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) override;
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    bool IsEnabled() const { return m_poDatabase != nullptr; }
    DbFeatureFilterC* GetFeatureFilter() { return &m_oFilter; }

private:
    ODM::DbDatabaseC* m_poDatabase;
    DbFeatureFilterC m_oFilter;
};
} // namespace ABL
