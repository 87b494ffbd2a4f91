#pragma once
#include "GUI/TabbedControllerC.h"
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
    enum PageE : short
    {
        PAGE_Result = 0,
        PAGE_Code = 1,
        PAGE_Map = 2
    };
    static constexpr unsigned long TXT_NoHiddenPoint = 63;

    explicit HptResultControllerC(THPModelC* poThpModel);

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF6Pressed() override;

    // The hidden point with its records, in one transaction; false (nothing stored) when
    // there is none or the job refuses it.
    bool StoreHiddenPoint();

private:
    HptResultPageDialogC* GetResultPage() const;
    void SetKey(unsigned short unKey, long lModule, unsigned long ulToken);
    // Stores, then clears the reflectors for the next hidden point.
    bool StoreAndClear();
    bool WriteResultRecords(const ODM::DbObjectC& oPoint);

    MapViewControllerC m_oMapView;
    bool m_bMapPageFresh = true;
};
} // namespace THP
