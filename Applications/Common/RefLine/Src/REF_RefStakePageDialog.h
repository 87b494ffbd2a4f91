#pragma once
#include "OBS/MemberCommandC.h"

#include <map>
#include <utility>

namespace ABL
{
class BullsEyeDrawCtrlC;
}
namespace GUI
{
class ComboLineCtrlC;
}
namespace STO
{
class StakePageDialogC;
}

namespace REF
{
class RefLineModelC;
class RefStakeoutControllerC;
class StakeoutModelC;

// The reference-line part of the sensor builds' stake pages, built before the framework's
// page: the point defined along the line (distance or chainage, as the settings show it)
// and across it, its design height, the height measured, and the bull's-eye turned along
// the line. The sensor page lays its own lines and bull's-eye out and calls these for the
// rest; they reach the page, its model and its controller by casts of the same object.
class RefStakePageDialogC
{
public:
    enum LineE : long
    {
        LINE_Distance = 30,
        LINE_Chainage = 31,
        LINE_Offset = 32,
        LINE_DefinedHeight = 33,
        LINE_MeasHeight = 34
    };
    // The help of the stake page of either sensor's stake-out to the line.
    static constexpr long HELP_Stake = 448;
    // The events of the design-height line: the position alone is staked, or the height typed.
    static constexpr long EVT_PositionOnly = 5;
    static constexpr long EVT_HeightTyped = 6;

    RefStakePageDialogC();
    virtual ~RefStakePageDialogC();
    RefStakePageDialogC(const RefStakePageDialogC&) = delete;
    RefStakePageDialogC& operator=(const RefStakePageDialogC&) = delete;

    // Lays the page out for the settings: the lines it shows and a fresh bull's-eye.
    virtual void LayoutControls() = 0;
    // The defined point changed on the page: stored, its element and design point found anew.
    virtual void OnDefinitionChanged(long lEvent);

protected:
    // Null (reported) when this object is no stake page, its model or controller not the
    // reference line's.
    STO::StakePageDialogC* GetPage() const;
    StakeoutModelC* GetRefStakeModel() const;
    RefLineModelC* GetRefLineModel() const;
    RefStakeoutControllerC* GetRefStakeController() const;

    // The lines of the definition, the design height and the height measured, laid out
    // anew before the page's line lBeforeLine; the framework told whether the design height
    // is used. True when the line's design height is shown.
    bool LayoutDefinition(long lBeforeLine);
    // Landscape: at the right edge beside the lines; portrait: centred below them.
    void PlaceBullsEye(ABL::BullsEyeDrawCtrlC* poBullsEye) const;
    // Staking a single point the bull's-eye turns along the line.
    void AlignBullsEye(ABL::BullsEyeDrawCtrlC* poBullsEye) const;
    // The definition, the design height and the height measured from the models.
    void ShowDefinition();
    // The values typed into the definition, taken where they changed.
    void StoreDefinition();
    // The design-height line's events: the height mode and the design height; the
    // differences and the page follow. False for another event.
    bool TakeDesignHeight(long lEvent);
    // The changes the line's pages answer: the framework's own checks refused, the
    // settings of the definition laid out anew. False for the others.
    bool TakeModelChange(long lChangeId);
    // A framework line of the page: on a compact page short (ulCompactToken of the line's
    // texts) and narrow, else as the framework labelled it. Laid out after LayoutDefinition.
    void LabelCompactLine(long lLine, unsigned long ulCompactToken);

private:
    void RemoveOwnLines();
    GUI::ComboLineCtrlC* NewLine(long lId, short nInputType, unsigned long ulLabel, bool bReadOnly, long lBeforeLine);
    bool IsDefinitionShown() const;
    bool IsDesignHeightUsedByLayout() const;
    void ShowItem(GUI::ComboLineCtrlC* poLine, long lItem) const;
    void SwapDistanceAndChainage();
    size_t CountLines() const;
    void OnLineEvent(long lEvent, long) { OnDefinitionChanged(lEvent); }

    GUI::ComboLineCtrlC* m_poDistanceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poChainageCtrl = nullptr;
    bool m_bChainageShown = false;
    GUI::ComboLineCtrlC* m_poOffsetCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poMeasHeightCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDesignHeightCtrl = nullptr;
    bool m_bCompact = false;
    // The framework's labels of the lines a compact page labels short, by line.
    std::map<long, std::pair<long, unsigned long>> m_mapFrameworkLabels;
    // A value typed on a line of the definition.
    OBS::MemberCommandC<RefStakePageDialogC> m_oChangeObserver;
};
} // namespace REF
