#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace SOA
{
class PointsListsModelC;
class SetsModelC;

// The page of a series by a timer: the start and end as date and time, the interval
// between two sets, and while no set exists the measuring method. The group is its
// controller's model.
class DefMonitTimerDialogC : public GUI::StandardDialogC
{
public:
    enum LineE : long
    {
        LN_StartDate = 1,
        LN_StartTime = 2,
        LN_EndDate = 3,
        LN_EndTime = 4,
        LN_Interval = 5,
        LN_Method = 6
    };
    static constexpr int VT_Accepted = 0;
    static constexpr int VT_Refused = 2;
    // The questions of a definition that cannot be measured as it stands.
    static constexpr long MSG_EndBeforeBegin = 5925;
    static constexpr long MSG_EndPassed = 5926;
    static constexpr long MSG_StartPassed = 5927;
    static constexpr long MSG_TooManySets = 5929;

    explicit DefMonitTimerDialogC(PointsListsModelC* poModel);

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // Checks the stored definition against now and the limit of sets: VT_Accepted with the
    // number of sets the model must hold, or VT_Refused with the line to go to. Turns the
    // timer off where the surveyor agrees to one more set without waiting.
    int ValidateTimer(long& lFocusLine, unsigned short& unSets);

private:
    SetsModelC* GetSetsModel() const;
    GUI::ComboLineCtrlC* AddTimeLine(long lId, short nType, unsigned long ulLabel);
    // A question of the definition: true when the surveyor answers yes.
    static bool Ask(long lNumber, unsigned long ulText);
    // A start that has passed, in seconds: moved to now when it is the proposal of a moment
    // ago, else asked about and the intervals passed counted; false when refused.
    bool CheckPast(long long llNow, long long& llStart, long long llEnd, long long llInterval);
    // Both lines of a point in time from one day count.
    static void ShowPoint(GUI::ComboLineCtrlC* poDate, GUI::ComboLineCtrlC* poTime, double dPoint);
    static double ReadPoint(const GUI::ComboLineCtrlC* poDate, const GUI::ComboLineCtrlC* poTime);

    PointsListsModelC* m_poModel;
    GUI::ComboLineCtrlC* m_poStartDateCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poStartTimeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poEndDateCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poEndTimeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poIntervalCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poMeasMethodCtrl = nullptr;
};
} // namespace SOA
