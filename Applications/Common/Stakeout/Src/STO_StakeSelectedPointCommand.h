#pragma once
#include "ABL/ImportCadEntityCommandC.h"
#include "Common/StringC.h"
#include "GUI/MapItemC.h"

namespace STO
{
class StakeoutControllerC;

// The map's context-menu entry that stakes the CAD point selected on the map: the point is
// imported into the data job, becomes the point to stake and is selected on the map.
class StakeSelectedPointCommandC : public ABL::ImportCadEntityCommandC
{
public:
    StakeSelectedPointCommandC(GUI::MapDialogC* poMapDialog, StakeoutControllerC* poStoController);

    void Execute() override { Stake(); }
    // Offered while a CAD point is selected.
    bool IsExecutable() override;
    // False, the stake page as it was, when the import or the selection failed; the points
    // imported stay in the data job.
    bool Stake();

protected:
    // Whether the selected entity is one the entry stakes.
    virtual bool IsOffered(const GUI::MapItemC* poItem) const;

private:
    // The first selected entity the entry stakes; null for none.
    const ABL::CadEntityS* FindOfferedEntity() const;
    bool FindImportedPoint(double dFrom, double dTo, ODM::DbObjectC& oPoint, StringC& strPointId) const;
    bool SelectOnMap(const ODM::DbObjectC& oPoint) const;

    StakeoutControllerC* m_poStoController;
};
} // namespace STO
