#pragma once
#include "GTK_RoadJobPageTexts.h"
#include "GUI/TabbedDialogC.h"

namespace GTK
{
class RoadJobGeneralDialogC;
class RoadJobModelC;

// The screen of a new or an edited road job: its general page.
class RoadJobTabbedDialogC : public GUI::TabbedDialogC
{
public:
    RoadJobTabbedDialogC(short nMode, const RoadJobPageTextsS& oTexts);

    void SetModel(RoadJobModelC* poModel);
    RoadJobGeneralDialogC* GetGeneralPage() const { return m_poGeneralPage; }
    // The page's values into the job model.
    void StorePage();
    // False when the page refuses its values: lFocusId names the line to correct and
    // nPage the page it is on.
    bool Validate(long& lFocusId, short& nPage);

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;

private:
    RoadJobGeneralDialogC* m_poGeneralPage; // owned as the only page
    short m_nMode;
    RoadJobPageTextsS m_oTexts;
    RoadJobModelC* m_poModel = nullptr;
};
} // namespace GTK
