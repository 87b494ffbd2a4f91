#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace SES
{
class ShotpegModelC;

// The seismic line by the prefix of its point ids and the order its points are read in,
// and the reminder of the line width by a number of points or a distance walked.
class LineSettingsDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_UseLinePrefix = 1,
        LINE_LinePrefix = 2,
        LINE_LineOrder = 3,
        LINE_Reminder = 4,
        LINE_ReminderType = 5,
        LINE_ReminderPoints = 6,
        LINE_ReminderDistance = 7
    };
    static constexpr long DIALOG_NUMBER = 693;
    static constexpr size_t PREFIX_CHARS = 8;
    // The framework's message of a value that is missing, and the one of a prefix no point
    // has.
    static constexpr long MSG_Required = 66;
    static constexpr long MSG_NoLinePoint = 8012;

    LineSettingsDialogC();
    ~LineSettingsDialogC() override;
    LineSettingsDialogC(const LineSettingsDialogC&) = delete;
    LineSettingsDialogC& operator=(const LineSettingsDialogC&) = delete;

    // Only the seismic model is taken.
    bool SetModel(GUI::ModelC* poModel) override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    // The line's points of the data job into the model, as the controls stand; false, the
    // surveyor told and the prefix focused, for an empty prefix or one no point has.
    virtual bool CheckInput();
    virtual void UpdatePrefixGroup();
    virtual void UpdateReminderGroup();
    // The reminder's number line by its kind: points or distance.
    virtual void SwapReminderCtrl();

    GUI::ComboLineCtrlC* GetShownReminderCtrl() const;

private:
    ShotpegModelC* GetShotpegModel() const;
    void OnCtrlChanged(long lEventId, long lLineId);
    // The record numbers of the data job's points whose ids begin with the prefix, in the
    // order asked for; a database error keeps those read before it.
    void CollectLinePoints(ShotpegModelC& oModel, const StringC& strPrefix, short nOrder);
    void RefuseWith(long lNumber, unsigned long ulToken);

    GUI::CheckBoxCtrlC* m_poUsePrefixCtrl;
    GUI::ComboLineCtrlC* m_poPrefixCtrl;
    GUI::ComboLineCtrlC* m_poOrderCtrl;
    GUI::CheckBoxCtrlC* m_poReminderCtrl;
    GUI::ComboLineCtrlC* m_poReminderTypeCtrl;
    GUI::ComboLineCtrlC* m_pLineWidthReminderPointCtrl;
    GUI::ComboLineCtrlC* m_pLineWidthReminderDistanceCtrl;
    bool m_bCreated = false;
    OBS::MemberCommandC<LineSettingsDialogC> m_oCtrlObserver;
};
} // namespace SES
