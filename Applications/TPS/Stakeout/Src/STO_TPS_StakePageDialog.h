#pragma once
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"
#include "STO_DeltaValue.h"
#include "STO_StakePageDialog.h"

namespace ODM
{
class DbDatabaseC;
}
namespace TBL
{
class BullsEyeDrawCtrlC;
}

namespace STO
{
class ConfigModelC;
}

namespace STO::TPS
{
class TpsConfigModelC;

// The total station's stake page: the design point of the design job (or the id of one
// entered by hand), its design height (the measured height, or one typed in where the
// settings say so), the reflector height, then the way to it as the stake mode shows it
// (the angle to turn and the distance along the sight, or in/out and left/right), and the
// cut or fill, with the bull's-eye beside. The message line comes half a second after the
// page is shown.
class TpsStakePageDialogC : public StakePageDialogC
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
        LINE_BullsEye = 20
    };
    static constexpr unsigned long TOK_ReflectorHeight = 180;
    static constexpr unsigned long TOK_OnStation = 153;
    // The wait before the message line after the page is shown, in milliseconds.
    static constexpr long MESSAGE_DELAY_MS = 500;
    // The wait before the message line after the point line was left without a point.
    static constexpr long NO_POINT_DELAY_MS = 1000;

    TpsStakePageDialogC(StakeoutControllerC* poController, StakeoutModelC* poModel, ODM::DbDatabaseC* poDesignJob);
    ~TpsStakePageDialogC() override;

    void OnPageTimer(long, long) override {}
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    // A changed design-height setting shows at once on the design-height line.
    void OnModelChanged(long lChangeId, long lArgument) override;
    // A point chosen by hand (lId set) brings the message line for it at once; a choice
    // that leaves no point waits a second for the next one before the line follows.
    void OnPointIdChanged(long lMessage, long lId) override;
    void UpdateCtrls() override;
    // The message line: the angle to the design point and the distance the settings name,
    // "-----" for one that cannot be computed; nothing unless the settings show it. A design
    // point on the station says so instead.
    long UpdateInfoText(long lMode) override;
    // The message line now (0 or less), or after that many milliseconds.
    void FilterStoreKey(long lMilliseconds);

    TBL::BullsEyeDrawCtrlC* GetBullsEyeCtrl() const { return m_poBullsEye; }
    // A bull's-eye of the application's own in the place of the page's; the page owns it
    // from then on. False (the caller keeps it) for none or one the page cannot take.
    bool SetBullsEyeCtrl(TBL::BullsEyeDrawCtrlC* poBullsEye);
    // The bull's-eye's orientation for an orientation of the settings.
    static int GetBullsEyeMode(long lOrientation);
    // The same as a page of an application turns it.
    virtual int BullsEyeModeFor(long lOrientation) const { return GetBullsEyeMode(lOrientation); }

private:
    // A point typed in by hand is in no job: its id stands in the place of the job's points.
    void ShowPointLine();
    GUI::ComboLineCtrlC* AddDelta(long lId, short nInputType);
    // The design point in the middle, the measured one around it, the limits the settings
    // check and the orientation reference.
    void ShowBullsEye(StakeoutModelC& oModel, const ConfigModelC& oConfig);
    // Typed in where the settings say so; else the height measured, shown only.
    void ShowDesignHeightLine(const ConfigModelC& oConfig);
    // The total station's settings of the page's model, none without one.
    const TpsConfigModelC* GetTpsConfig() const;
    bool IsDesignOnStation() const;
    void OnMessageTimer(long lEventId, long lArgument);

    TBL::BullsEyeDrawCtrlC* m_poBullsEye;
    GUI::TimerC m_oMessageTimer;
    OBS::MemberCommandC<TpsStakePageDialogC> m_oMessageObserver;
};
} // namespace STO::TPS
