#pragma once
#include "STO_GeneralPageDialog.h"

namespace STO::TPS
{
class TpsConfigModelC;

// The total station's General page: the framework's lines, then the update on distances
// only, the automatic positioning with its kind, the message line with its content and
// the measuring sequence. A kind or content is offered only while its box is ticked.
class TpsGeneralPageDialogC : public GeneralPageDialogC
{
public:
    enum TpsLineE : long
    {
        LINE_DistOnlyUpdate = 10,
        LINE_AutoPosUse = 11,
        LINE_AutoPosType = 12,
        LINE_MsgLineUse = 13,
        LINE_MsgLineInfo = 14,
        LINE_MeasSequence = 15
    };

    TpsGeneralPageDialogC(long lApplType, ConfigModelC* poModel);
    ~TpsGeneralPageDialogC() override;

    void Execute(long lEventId, long lLineId) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    TpsConfigModelC* GetTpsConfigModel() const;
    void OnAutoPosChanged();
    void OnMsgLineChanged();

    GUI::CheckBoxCtrlC* m_poDistOnlyUpdateCtrl;
    GUI::CheckBoxCtrlC* m_poAutoPosUseCtrl;
    GUI::ComboLineCtrlC* m_poAutoPosCtrl;
    GUI::CheckBoxCtrlC* m_poMsgLineUseCtrl;
    GUI::ComboLineCtrlC* m_poMsgLineCtrl;
    GUI::CheckBoxCtrlC* m_poMeasSequenceCtrl;
};
} // namespace STO::TPS
