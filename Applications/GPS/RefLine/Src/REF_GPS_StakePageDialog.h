#pragma once
#include "REF_RefStakePageDialog.h"
#include "STO_GPS_StakePageDialog.h"

#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace REF
{
class RefLineModelC;
}

namespace REF::GPS
{
class RefGpsStakeoutControllerC;
class RefGpsStakeoutModelC;

// The stake page of staking to the reference line with the receiver: the stake point's
// id, the point defined along the line (distance or chainage, as the settings show it) and
// across it, its design height, the antenna height, the height measured, the way to it and
// the receiver's bull's-eye, which turned along the line shows the line's own differences.
class RefGpsStakePageDialogC : public REF::RefStakePageDialogC, public STO::GPS::GpsStakePageDialogC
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
    // The events of the design-height line: the position alone is staked, or the height typed.
    static constexpr long EVT_PositionOnly = 5;
    static constexpr long EVT_HeightTyped = 6;

    RefGpsStakePageDialogC(long lTextModule, RefGpsStakeoutControllerC* poController, RefGpsStakeoutModelC* poModel);
    ~RefGpsStakePageDialogC() override;

    void OnModelChanged(long lChangeId, long lArgument) override;
    void UpdateDesignHeight(long lEvent, long lArgument) override;
    // Lays the page out for the settings: the lines it shows and a fresh bull's-eye.
    virtual void LayoutControls();
    // The defined point changed on the page: stored, its element and design point found anew.
    virtual void OnDefinitionChanged(long lEvent);
    // The orientation of the settings as the bull's-eye's: to the line (6) along the line;
    // kinds the receiver does not offer give north up, reported.
    static int GetBullsEyeMode(long lOrientation);
    int BullsEyeModeFor(long lOrientation) const override { return GetBullsEyeMode(lOrientation); }

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    RefGpsStakeoutControllerC* GetRefController() const;
    RefGpsStakeoutModelC* GetRefModel() const;
    REF::RefLineModelC* GetRefLineModel() const;
    void RemoveOwnLines();
    GUI::ComboLineCtrlC* NewLine(long lId, short nInputType, unsigned long ulLabel, bool bReadOnly);
    bool IsDefinitionShown() const;
    bool IsDesignHeightUsedByLayout() const;
    void ShowItem(GUI::ComboLineCtrlC* poLine, long lItem);
    void SwapDistanceAndChainage();
    void PlaceBullsEye();
    // The lines shown above the bull's-eye.
    size_t CountLines() const;
    void OnLineEvent(long lEvent, long lArgument) { OnDefinitionChanged(lEvent); }

    GUI::ComboLineCtrlC* m_poDistanceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poChainageCtrl = nullptr;
    bool m_bChainageShown = false;
    GUI::ComboLineCtrlC* m_poOffsetCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poMeasHeightCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDesignHeightCtrl = nullptr;
    bool m_bCompact = false;
    // A value typed on a line of the definition.
    OBS::MemberCommandC<RefGpsStakePageDialogC> m_oChangeObserver;
};
} // namespace REF::GPS
