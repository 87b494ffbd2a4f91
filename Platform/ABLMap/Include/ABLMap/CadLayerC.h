#pragma once
#include "GUI/LayerC.h"
#include "GUI/MapSymbols.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The CAD drawing of a job (its imported CAD files) in plan: points as a cross, lines and
// polylines as curves, each labelled with its name; a tap picks the nearest entity.
class CadLayerC : public GUI::LayerC
{
public:
    static constexpr unsigned int POINT_BITMAP = GUI::MB_CadPoint;
    static constexpr unsigned long CAD_COLOUR = GUI::MAGENTA;

    CadLayerC(long lId, ODM::DbDatabaseC* poDatabase) : GUI::LayerC(lId), m_poDatabase(poDatabase) {}
    const char* GetKind() const override { return "cad"; }
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) override;
    GUI::MapItemCollectionC::ItemPtrT PickItem(double dX, double dY, double& dDistance) override;
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }

private:
    ODM::DbDatabaseC* m_poDatabase;
};
} // namespace ABL
