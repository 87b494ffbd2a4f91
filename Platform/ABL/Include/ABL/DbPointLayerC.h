#pragma once
#include "GUI/LayerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The points of a job in plan, each with its id as label.
class DbPointLayerC : public GUI::LayerC
{
public:
    static constexpr unsigned int POINT_BITMAP = 1;
    DbPointLayerC(long lId, ODM::DbDatabaseC* poDatabase) : GUI::LayerC(lId), m_poDatabase(poDatabase) {}

    const char* GetKind() const override { return "points"; }
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) override;
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    void SetDatabase(ODM::DbDatabaseC* poDatabase) { m_poDatabase = poDatabase; }
    // The framework's reset of the layer's cached points; the stand-in reads the job anew
    // at each drawing, so only the calls are counted.
    void Reset(long) { ++m_ulResetCount; }
    unsigned long GetResetCount() const { return m_ulResetCount; }

private:
    ODM::DbDatabaseC* m_poDatabase;
    unsigned long m_ulResetCount = 0;
};
} // namespace ABL
