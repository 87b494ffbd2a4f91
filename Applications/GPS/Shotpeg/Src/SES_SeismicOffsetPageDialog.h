#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class DataManagementPointCtrlC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace SES
{
class ShotpegModelC;

// The surveyor against the seismic line: the line's azimuth at the point to stake (typed
// over until the next point), the distances along and across the line and to the point,
// and the distance to a reference point of the measurement job (F4 the first measured one).
class SeismicOffsetPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_Azimuth = 1,
        LINE_AlongLine = 2,
        LINE_AcrossLine = 3,
        LINE_Distance = 4,
        LINE_RefPoint = 5,
        LINE_RefDistance = 6
    };
    static constexpr long HELP_ID = 696;
    static constexpr unsigned long TOK_FirstRefPoint = 129;

    explicit SeismicOffsetPageDialogC(ShotpegModelC* poModel);

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void OnF4Pressed() override { SelectFirstRefPoint(); }

    virtual void OnRefPointChanged(long lEvent);
    void OnAzimuthChanged(long lEvent);
    void ShowLineAzimuth();
    // The first measured point of the measurement job becomes the reference point; none
    // keeps the one chosen.
    void SelectFirstRefPoint();

    ABL::DataManagementPointCtrlC* GetRefPointCtrl() const { return m_poRefPointCtrl; }

private:
    ShotpegModelC* GetShotpegModel() const;
    void OnRefPointEvent(long lEventId, long lArgument);
    void OnAzimuthEvent(long lEventId, long lArgument);

    GUI::ComboLineCtrlC* m_poAzimuthCtrl;
    GUI::ComboLineCtrlC* m_poAlongLineCtrl;
    GUI::ComboLineCtrlC* m_poAcrossLineCtrl;
    GUI::ComboLineCtrlC* m_poDistanceCtrl;
    ABL::DataManagementPointCtrlC* m_poRefPointCtrl;
    GUI::ComboLineCtrlC* m_poRefDistanceCtrl;
    OBS::MemberCommandC<SeismicOffsetPageDialogC> m_oRefPointObserver;
    OBS::MemberCommandC<SeismicOffsetPageDialogC> m_oAzimuthObserver;
};
} // namespace SES
