#pragma once
#include "OBS/MemberCommandC.h"
#include "STO_DeltaValue.h"
#include "STO_StakePageDialog.h"

namespace GBL
{
class BullsEyeDrawCtrlC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace STO
{
class ConfigModelC;
}

namespace STO::GPS
{
class GpsStakeoutControllerC;

// The receiver's stake page: the design point of the design job (or the id of one entered
// by hand), the design height (typed in where the settings use one), the antenna height,
// then the way to the point as the stake mode shows it (direction and distance, or in/out
// and left/right) and the cut or fill, with the receiver's bull's-eye beside. The
// bull's-eye's scale is one switch for every receiver stake page of the process.
class GpsStakePageDialogC : public StakePageDialogC
{
public:
    enum LineE : long
    {
        LINE_PointId = 1,
        LINE_ManualPoint = 2,
        LINE_DeltaA = 10,
        LINE_DeltaB = 11,
        LINE_Height = 12,
        LINE_DesignHeight = 13,
        LINE_AntennaHeight = 14,
        LINE_BullsEye = 20
    };
    static constexpr unsigned long TOK_StakePoint = 13;
    static constexpr unsigned long TOK_AntennaHeight = 74;
    static constexpr unsigned long TOK_Cut = 104;
    static constexpr unsigned long TOK_Fill = 105;

    GpsStakePageDialogC(GpsStakeoutControllerC* poController, StakeoutModelC* poModel, ODM::DbDatabaseC* poDesignJob);
    ~GpsStakePageDialogC() override;

    void OnPageTimer(long, long) override {}
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    // A point chosen while the total station measures is the total station's page's to
    // take: this one leaves it alone.
    void OnPointIdChanged(long lMessage, long lId) override;

    // Flips the process's bull's-eye scale and redraws with it.
    void ToggleBullsEyeScale();
    // The scale switch for an orientation of the settings: off for the walking direction.
    static bool GetBullsEyeScaleMode(long lOrientation);
    static bool IsScaleToggled();
    // The bull's-eye's orientation for an orientation of the settings.
    static int GetBullsEyeMode(long lOrientation);
    // The same as a page of an application turns it.
    virtual int BullsEyeModeFor(long lOrientation) const { return GetBullsEyeMode(lOrientation); }
    GBL::BullsEyeDrawCtrlC* GetBullsEyeCtrl() const { return m_poBullsEye; }
    // A bull's-eye of the application's own in the place of the page's; the page owns it
    // from then on. False (the caller keeps it) for none or one the page cannot take.
    bool SetBullsEyeCtrl(GBL::BullsEyeDrawCtrlC* poBullsEye);

private:
    // The design height: typed in where the settings use one, else the design point's.
    void ShowHeightLines(const ConfigModelC& oConfig);
    void ShowPointLine();
    // The first line of the way shows a direction or a distance, as the stake mode says.
    void ShowFirstLineAs(short nInputType);
    GUI::ComboLineCtrlC* AddLine(long lId, short nInputType, unsigned long ulLabel, bool bEditable);
    void ShowBullsEye(StakeoutModelC& oModel, const ConfigModelC& oConfig);
    // The antenna height entered: the receiver's set-up takes it.
    void OnReceiverEvent(long lEvent, long lArgument);

    GpsStakeoutControllerC* m_poGpsController;
    GBL::BullsEyeDrawCtrlC* m_poBullsEye;
    OBS::MemberCommandC<GpsStakePageDialogC> m_oAntennaObserver;
};
} // namespace STO::GPS
