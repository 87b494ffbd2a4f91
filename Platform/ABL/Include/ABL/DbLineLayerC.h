#pragma once
#include "ABL/DbFeatureFilterC.h"
#include "GUI/LayerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The line features of a job in plan, through an id filter; a tap picks the nearest one.
class DbLineLayerC : public GUI::LayerC
{
public:
    // The colour of the job's lines and of selected ones.
    static constexpr unsigned long LINE_COLOUR = 0x001f;
    DbLineLayerC(long lId, ODM::DbDatabaseC* poDatabase);
    ~DbLineLayerC() override = default;

    const char* GetKind() const override { return "lines"; }
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) override;
    GUI::MapItemCollectionC::ItemPtrT PickItem(double dX, double dY, double dMaxDistance) override;

    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    DbFeatureFilterC* GetFilter() { return &m_oFilter; }
    // Forgets the filter: every line is drawn again.
    void Reset() { m_oFilter.Reset(); }
    // Whether the layer marks its selected items when it draws; on by default.
    virtual bool IsSelectionDrawingPossible() const { return true; }
    bool GetDrawSelection() const { return m_bDrawSelection; }
    void SetDrawSelection(bool bDraw) { m_bDrawSelection = bDraw; }

private:
    ODM::DbDatabaseC* m_poDatabase;
    DbFeatureFilterC m_oFilter;
    bool m_bDrawSelection = true;
};
} // namespace ABL
