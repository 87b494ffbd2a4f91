#pragma once
#include "SAO_StakedResultsPageDialog.h"

#include "OBS/MemberCommandC.h"

namespace SAO
{
// The coordinates page of a stored result: the design, measured and difference
// coordinates, each pair in the surveyor's coordinate order, with the heights.
class SaoStakedResultsDetailsDialogC : public SaoStakedResultsPageDialogC
{
public:
    static constexpr long LINE_DesignNorth = 11;
    static constexpr long LINE_DesignEast = 12;
    static constexpr long LINE_MeasNorth = 13;
    static constexpr long LINE_MeasEast = 14;
    static constexpr long LINE_DeltaNorth = 15;
    static constexpr long LINE_DeltaEast = 16;
    static constexpr long CMD_VertOffsetCorrection = 102;
    static constexpr long CMD_NewDesignHeight = 103;

    SaoStakedResultsDetailsDialogC(GUI::ModelC* poModel, ABL::PointIdModelC* poPointIdModel);
    ~SaoStakedResultsDetailsDialogC() override;

    void UpdateCtrls() override;
    // The three pairs in the order of the coordinate-order setting.
    void ArrangeCoordinateLines();

protected:
    // The edit lines stand before the measured northing.
    long GetEditAnchorId() const override;

private:
    void OnCoordinateOrderChanged(long lEventId, long lArgument);
    // The pair's lines before the anchor, north first when the setting says so.
    void InsertPair(GUI::ComboLineCtrlC* poNorth, GUI::ComboLineCtrlC* poEast, long lAnchorId);

    GUI::ComboLineCtrlC* m_pComboDesignNorth = nullptr;
    GUI::ComboLineCtrlC* m_pComboDesignEast = nullptr;
    GUI::ComboLineCtrlC* m_pComboMeasNorth = nullptr;
    GUI::ComboLineCtrlC* m_pComboMeasEast = nullptr;
    GUI::ComboLineCtrlC* m_pComboDeltaNorth = nullptr;
    GUI::ComboLineCtrlC* m_pComboDeltaEast = nullptr;
    OBS::MemberCommandC<SaoStakedResultsDetailsDialogC> m_oRefreshBinding;
};
} // namespace SAO
