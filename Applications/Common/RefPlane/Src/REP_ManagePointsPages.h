#pragma once
#include "GUI/ControllerC.h"
#include "GUI/GControllerC.h"
#include "OBS/MemberCommandC.h"

namespace REP
{
class DefineReferencePlaneModelC;
class PlanePointListCtrlC;

// Dialog ids within the page controllers.
inline constexpr long DLG_PlaneNewEditGeneral = 1;
inline constexpr long DLG_PlaneNewEditTable = 2;

// The general page: the plane's name and the statistics of its fit.
class ManagePointsGeneralPageControllerC : public GUI::GControllerC
{
public:
    ManagePointsGeneralPageControllerC(DefineReferencePlaneModelC* poModel, bool bPlaneIdEditable);
    // The page shows the fit as it is whenever its tab is chosen.
    void OnControllerActivated() override;
};

// The points page: the table of the defining points, F2 takes points from the job, F5
// measures new ones, F3 switches the current point in or out of the fit, F4 deletes it
// and SHIFT F4 makes it the origin. While the table has points but no plane can be
// computed from them, the information line says why.
class ManagePoints_PointsPageControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_SelectPoints = 1;
    static constexpr long CTL_Survey = 2;

    explicit ManagePoints_PointsPageControllerC(DefineReferencePlaneModelC* poModel);
    ~ManagePoints_PointsPageControllerC() override;

    // Offers the keys that take points from the job and that measure them, or takes them
    // away.
    void ShowPointSourceKeys(bool bFromJob, bool bMeasure);
    // The table is fitted afresh: the positive side or the orientation may have changed
    // on another page.
    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;

private:
    DefineReferencePlaneModelC* GetPlaneModel() const;
    void OnPointsChanged(long lEvent, long lArgument);
    // Only while the table is on the screen, not under the picker or the survey.
    void ShowWhyNoPlane();

    PlanePointListCtrlC* m_poList = nullptr;
    bool m_bTakingPoints = false;
    StringC m_strReasonShown;
    OBS::MemberCommandC<ManagePoints_PointsPageControllerC> m_oPointsObserver;
};
} // namespace REP
