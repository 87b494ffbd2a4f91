#pragma once
#include "CV_BaseMeasDialog.h"

namespace CV
{
// The offsets page (page 20): the switches and values of the defined offsets, the offset
// angle to the centreline and the offsets to the second line; a value is switched off
// while its switch is. Which lines the page shows is its subclass's (GetCtrlLineId).
class OffsetsMeasDialogC : public BaseMeasDialogC
{
public:
    static constexpr long PAGE_ID = 20;

    OffsetsMeasDialogC();
    ~OffsetsMeasDialogC() override;

    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    // The switches (192, 193, 194, 272) switch their lines.
    void OnModelItemChanged(long lItemId, long lArgument) override;
    void UpdateCtrlStates() override;
    // Notifications of further subjects (AttachSubject); none is handled here.
    virtual void OnCommand(long lEventId, long lArgument);

    void UpdateCtrls() override;
    void AttachSubject(OBS::SubjectC* poSubject);
    void DetachSubject(OBS::SubjectC* poSubject);

private:
    OBS::MemberCommandC<OffsetsMeasDialogC> m_oPageObserver;
};
} // namespace CV
