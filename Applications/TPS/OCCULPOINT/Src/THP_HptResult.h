#pragma once
#include "GUI/TabbedControllerC.h"
#include "OBS/MemberCommandC.h"
#include "THP_MapView.h"
#include "THP_Measurement.h"

namespace THP
{
class HptResultPageDialogC;

// The result of one hidden point: computed on every activation from the reflectors
// measured, shown on the result, code and map pages; F1 stores it and ends, F5 stores it
// and starts the next one (EXIT_Next). The point, its raw record with the polar values, its
// code and its TPSTHPMeasResult record go into the job in one transaction; the reflector
// points are deleted afterwards when the configuration says so.
class HptResultControllerC : public GUI::TabbedControllerC, public THPMeasurementC
{
public:
    static constexpr long EXIT_Next = 11;
    // The averaged point's view.
    static constexpr long CTL_PointEdit = 4;
    enum PageE : short
    {
        PAGE_Result = 0,
        PAGE_Code = 1,
        PAGE_Map = 2
    };
    static constexpr unsigned long TXT_NoHiddenPoint = 63;

    explicit HptResultControllerC(THPModelC* poThpModel);
    ~HptResultControllerC() override;

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;
    void OnF5Pressed() override;
    // The averaged point of the id on the page, while the store averages.
    void OnShiftF2Pressed() override;
    void OnShiftF5Pressed() override;
    void OnShiftF6Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    // The hidden point with its records, in one transaction; false (nothing stored) when
    // there is none or the job refuses it.
    bool StoreHiddenPoint();

private:
    HptResultPageDialogC* GetResultPage() const;
    void SetKey(unsigned short unKey, long lModule, unsigned long ulToken);
    void SetResultPageKeys();
    // Stores, then clears the reflectors for the next hidden point. An averaged store tells
    // how its measurements fit; beyond the limits the averaged point's view opens, and the
    // controller ends only once it closes.
    bool StoreAndClear();
    // Ends as F1 (leave) or F5 (the next hidden point) asked, unless the view is open.
    void EndAfterStore();
    bool ShowPointEdit();
    // SHIFT F2 follows a change of the averaging mode while the result is shown.
    void OnStoreChanged(long lEventId, long lArgument);
    bool WriteResultRecords(const ODM::DbObjectC& oPoint);

    MapViewControllerC m_oMapView;
    bool m_bMapPageFresh = true;
    bool m_bLeaveAfterStore = true;
    // The averaged point's view was opened by a store: its close ends the controller.
    bool m_bEditAfterStore = false;
    OBS::MemberCommandC<HptResultControllerC> m_oStoreCommand;
};
} // namespace THP
