#pragma once
#include "ABL/SurveyModelLinkC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
class SurveyModelC;
}

namespace CV
{
// The tabbed page container of the road measuring controller (dialog 9): F6 shows the
// next page, from the last back to the first, on every page; confirmed changes of the
// survey model's data are announced on its own subject as (0, 0).
class RoadTabbedDialogC : public GUI::TabbedDialogC
{
public:
    static constexpr long DLG_RoadTabbed = 9;

    explicit RoadTabbedDialogC(ABL::SurveyModelC* poSurveyModel);

    OBS::SubjectC& GetSubject() { return m_oSubject; }

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnPageChanged(short nIndex) override;
    // 0 when the change was taken (and announced), 1 when it is left to others.
    long OnDataChanged(long lCode, long lParameter);
    void OnF6Pressed() override;

private:
    void DefinePageKey(GUI::FunctionKeyI& oKeys);

    ABL::SurveyModelLinkC m_oSurveyModelLink;
    OBS::SubjectC m_oSubject;
};
} // namespace CV
