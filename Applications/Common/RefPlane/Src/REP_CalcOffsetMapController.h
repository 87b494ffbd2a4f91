#pragma once
#include "OBS/MemberCommandC.h"
#include "REP_RepMapController.h"

namespace REP
{
// The map page of the comparison with the plane: the job's points, of which a tap chooses
// the point to compare, drawn over its lines and areas; the chosen point's distance and
// height difference under the map; map key KEY_Centre centres the map on it.
class CalcOffsetMapControllerC : public RepMapControllerC
{
public:
    static constexpr long DLG_Map = 9;
    static constexpr long KEY_Centre = 200;
    static constexpr unsigned long TOK_Info = 82;

    explicit CalcOffsetMapControllerC(RefPlaneModelC* poModel);

    void Setup() override;
    // The chosen point as the map's selection; false when there is none to centre on.
    bool CentreOnSelectedPoint();

protected:
    bool IsLayerWanted(int nKind) const override;
    int GetPointLayerOption(int nKind) const override;
    bool IsLayerActive(int nKind) const override;
    ODM::DbDatabaseC* GetDatabase() const override;
    void OnDialogShown() override;

private:
    void OnModelChanged(long lEventId, long lArgument);
    void OnMapSelection(long lEventId, long lArgument);

    OBS::MemberCommandC<CalcOffsetMapControllerC> m_oModelObserver;
    OBS::MemberCommandC<CalcOffsetMapControllerC> m_oSelectionObserver;
};
} // namespace REP
