#pragma once
#include "GUI/TabbedDialogC.h"

namespace SOA
{
class ComputePointsControllerC;
class ComputePointsPageC;
class SetsModelC;

// The point computation's pages: general, points and plot. Leaving the general page
// takes over its settings; the points page computes every row anew when it is shown.
class ComputePointsDialogC : public GUI::TabbedDialogC
{
public:
    static constexpr long PAGE_General = 1;
    static constexpr long PAGE_Points = 8;

    ComputePointsDialogC(ComputePointsControllerC* poController, GUI::BaseDialogC* poMapDialog, SetsModelC* poSetsModel);

    void OnDialogActivated() override;
    void StoreCtrls() override;
    void OnPageChanged(short nIndex) override;
    ComputePointsPageC* GetGeneralPage() const;

private:
    SetsModelC* m_pSetsModel;
    ComputePointsControllerC* m_poController;
    long m_lShownPage = PAGE_General;
};
} // namespace SOA
