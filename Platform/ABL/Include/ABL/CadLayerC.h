#pragma once
#include "GUI/LayerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The drawings a job carries besides its points and lines (imported CAD files). The jobs
// of this system hold none, so the layer draws nothing; it is listed with its database.
class CadLayerC : public GUI::LayerC
{
public:
    CadLayerC(long lId, ODM::DbDatabaseC* poDatabase) : GUI::LayerC(lId), m_poDatabase(poDatabase) {}
    const char* GetKind() const override { return "cad"; }
    void Draw(int, std::vector<GUI::MapPrimitiveS>&) override {}
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }

private:
    ODM::DbDatabaseC* m_poDatabase;
};
} // namespace ABL
