#pragma once
#include "ABL/QuickCodeHandlerC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"

#include <memory>

namespace SOA
{
class SetsModelC;
class SurveyPageDialogC;

// The tabbed dialog the survey controllers measure in: the survey page first, the map page
// last.
class SurveyDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
{
public:
    // Page ids (dialog numbers of the pages).
    static constexpr long PAGE_Survey = 2;
    static constexpr long PAGE_DisplayMask = 3;
    static constexpr long PAGE_Map = 4;
    static constexpr unsigned long TXT_SurveyTab = 26;
    static constexpr unsigned long TXT_MapTab = 27;

    // The map page, when given, belongs to the dialog from now on.
    SurveyDialogC(SetsModelC* poSetsModel, GUI::BaseDialogC* poMapDialog);
    ~SurveyDialogC() override;

    SetsModelC* GetSetsModel() const;
    SurveyPageDialogC* GetSurveyPage() const;
    // The map page shown: its controller draws the targets.
    void OnPageChanged(short nIndex) override;
    // While the dialog is shown its quick-code handler takes the codes keyed in.
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    // Announces a complete quick code (ABL::QuickCodeHandlerC::EVT_ValidCode); null without
    // a measurement job.
    ABL::QuickCodeHandlerC* GetQuickCodeHandler() const { return m_poQuickCodeHandler.get(); }

private:
    std::unique_ptr<ABL::QuickCodeHandlerC> m_poQuickCodeHandler;
};
} // namespace SOA
