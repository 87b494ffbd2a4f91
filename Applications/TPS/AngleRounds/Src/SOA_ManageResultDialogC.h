/*
 * Declares a tabbed dialog that reports the number of the page shown to its controller.
 */
#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"

namespace SOA
{
class ManageResultsControllerC;
class SetsModelC;

// The result management's pages: angles, distances and the plot.
class ManageResultDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
{
public:
    // Page numbers have to differ from each other and from the map page's 4, since FindPage
    // searches by them.
    static constexpr long PAGE_Angles = 6;
    static constexpr long PAGE_Distances = 7;

    ManageResultDialogC(SetsModelC* poSetsModel, ManageResultsControllerC* poController, GUI::BaseDialogC* poMapDialog);

    void OnDialogActivated() override;
    void OnPageChanged(short nIndex) override;

private:
    ManageResultsControllerC* m_poController;
};
} // namespace SOA
