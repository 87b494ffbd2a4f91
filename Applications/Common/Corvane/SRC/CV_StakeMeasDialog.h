#pragma once
#include "GUI/GeneralDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class BullsEyeDrawCtrlC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
// The stake page base (page 21): the chainage, the offset and the stake differences
// beside a bull's-eye, laid out for the display: one column with the bull's-eye to the
// right on a landscape display, else two columns with the bull's-eye below. Its subclass
// names the lines (GetLineId: 1 a gap, 2 half a gap, 0 the end). The road page, the
// tunnel and the rail add-ons derive from it: the order of its virtual operations is an
// interface.
class StakeMeasDialogC : public OBS::CommandC, public GUI::GeneralDialogC
{
public:
    static constexpr long PAGE_ID = 21;
    static constexpr long BULLS_EYE_ID = 11;
    static constexpr unsigned short CAPTION_WIDTH = 90;

    StakeMeasDialogC();
    ~StakeMeasDialogC() override;
    StakeMeasDialogC(const StakeMeasDialogC&) = delete;
    StakeMeasDialogC& operator=(const StakeMeasDialogC&) = delete;

    // Notifications addressed to the page itself are not handled; its links call it.
    void Execute(long lEventId, long lArgument) override;
    // Places the lines and the bull's-eye anew.
    virtual void LayoutCtrls();
    // The line id at an index from 1, 0 after the last.
    virtual long GetLineId(long lIndex) = 0;
    // The line of an id, made, placed and sized; null for an id without a line.
    virtual GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short unCaptionWidth, unsigned short unLineWidth,
                                       short nPosX, short nPosY);
    // A change of the road configuration: 5021 reaches the bull's-eye.
    virtual void OnConfigChanged(long lChangeId, long lArgument);
    // An event of the framework: a change of the display (15) lays the page out anew.
    virtual void OnApplicationEvent(long lEventId, long lArgument);

    void OnDialogCreated() override;
    // After a layout that replaced the lines, empties them until the next computation
    // fills them.
    void UpdateCtrls() override;

    GUI::ComboLineCtrlC* GetComboLineCtrl(long lId) const;
    ABL::BullsEyeDrawCtrlC* GetBullsEyeCtrl() const { return m_pBullsEyeCtrl; }

private:
    void EmptyValueLines();
    // Line 9, the framework's coordinate quality of the road model's survey model, only
    // while the GNSS receiver measures; null otherwise.
    static GUI::BaseCtrlC* CreateCoordQualityLine(unsigned short unCaptionWidth, unsigned short unLineWidth, short nPosX,
                                                  short nPosY);

    OBS::MemberCommandC<StakeMeasDialogC> m_oConfigObserver;
    OBS::MemberCommandC<StakeMeasDialogC> m_oApplicationObserver;
    ABL::BullsEyeDrawCtrlC* m_pBullsEyeCtrl = nullptr;
    bool m_bLaidOutAgain = false;
};
} // namespace CV
