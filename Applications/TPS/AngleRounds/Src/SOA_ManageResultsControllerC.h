#pragma once
#include "SOA_MapViewController.h"

namespace SOA
{
// The summary of the computed results on an angles, a distances and a plot page; the
// result tables open from the first two (F3). F1 stores the results and ends; leaving
// otherwise asks whether to store them, and without storing gives the use of sets and
// targets back as it was when the management began.
class ManageResultsControllerC : public MapViewControllerC
{
public:
    static constexpr long CTL_ViewManageResults = 40;

    explicit ManageResultsControllerC(SetsModelC* poSetsModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;

    virtual void RefreshActivePage();
    // The keys of the page shown (its page id).
    void UpdateFunctionKeys(long lPageId);

private:
    // Both quantities replaced in the job, angles first, each on its own.
    // Both result tables replaced in the job; the information line says whether they were.
    bool StoreResults();
};
} // namespace SOA
