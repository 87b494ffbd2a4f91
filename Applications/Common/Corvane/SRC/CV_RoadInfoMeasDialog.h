#pragma once
#include "CV_BaseMeasDialog.h"

#include <vector>

namespace CV
{
// The information page (page 22): the lines the surveyor chose for the active set-out
// method, after the second-line lines when the task projects onto a second line, and the
// DTM lines again for the second DTM while one is in use. It is built anew on every
// activation and whenever the configuration is stored.
class RoadInfoMeasDialogC : public BaseMeasDialogC
{
public:
    static constexpr long PAGE_ID = 22;

    RoadInfoMeasDialogC();
    ~RoadInfoMeasDialogC() override;

    // The page has no fixed lines.
    long GetCtrlLineId(long lPosition) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    // 5013 the configuration was stored: rebuild; 5024 the second DTM was switched on
    // (value true) or off.
    void OnInfoPageNotify(long lId, long lValue);

    bool BuildDisplay();
    // The number of second-line lines made.
    unsigned short AddSecondLineCtrls();
    bool AddSecondDtm();
    bool RemoveSecondDtm();

    // The second-line and information lines the last build added.
    unsigned short GetLineCount() const { return m_unLineCount; }
    bool IsSecondDtmShown() const { return m_bSecondDtmShown; }
    // The ids the second-DTM lines hold while they are shown, in the order they were added.
    const std::vector<long>& GetSecondDtmIds() const { return m_vlSecondDtmIds; }

private:
    unsigned short m_unLineCount = 0;
    bool m_bSecondDtmShown = false;
    OBS::MemberCommandC<RoadInfoMeasDialogC> m_oPageObserver;
    std::vector<long> m_vlSecondDtmIds;
};
} // namespace CV
