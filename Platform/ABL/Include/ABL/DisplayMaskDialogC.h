#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class SurveyModelC;

// The framework's display-mask page: the survey model's current measurement as one of
// the framework's display masks (ABL::SystemStateC) shows it: point id, Hz and V in the angle unit,
// slope distance and reflector height. The lines follow the survey model's
// announcements and new positions while the page is shown; without a measurement the values are empty.
class DisplayMaskDialogC : public GUI::StandardDialogC
{
public:
    enum LineIdE : long
    {
        LINE_PointId = 9020,
        LINE_Hz = 9021,
        LINE_V = 9022,
        LINE_SlopeDistance = 9023,
        LINE_ReflectorHeight = 9024
    };

    DisplayMaskDialogC(short nMaskIndex, SurveyModelC* poSurveyModel);
    ~DisplayMaskDialogC() override;

    short GetMaskIndex() const { return m_nMaskIndex; }
    void UpdateCtrls() override;

private:
    void OnSurveyEvent(long lCode, long lParameter);

    short m_nMaskIndex;
    SurveyModelC* m_poSurveyModel;
    OBS::MemberCommandC<DisplayMaskDialogC> m_oSurveyObserver;
};
} // namespace ABL
