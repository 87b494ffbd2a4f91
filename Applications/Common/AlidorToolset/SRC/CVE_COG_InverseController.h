#pragma once
#include "CVE_COG_InverseModel.h"
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
class StandardDialogC;
}
namespace CVE
{
class CVEditorModelC;
}

namespace CVE_COG
{
// The inverse from one point of the measurement job to another: the azimuth and the
// horizontal distance computed as the points are entered; F1 stores it and hands it back.
class InverseControllerC : public GUI::ControllerC
{
public:
    enum IdE : long
    {
        DLG_Inverse = 1,
        CTRL_From = 1,
        CTRL_To = 2,
        CTRL_Azimuth = 3,
        CTRL_Distance = 4,
    };

    explicit InverseControllerC(CVE::CVEditorModelC* poModel);
    ~InverseControllerC() override;

    void OnControllerActivated() override;
    void OnF1Pressed() override;
    const InverseModelC& GetInverseModel() const { return m_oInverse; }

private:
    void OnPointEntered(long lEventId, long lArgument);
    // The result of the two points entered; false without two distinct points of the job.
    bool Compute();

    CVE::CVEditorModelC* m_poModel;
    InverseModelC m_oInverse;
    GUI::StandardDialogC* m_pDialog = nullptr;
    GUI::ComboLineCtrlC* m_pFrom = nullptr;
    GUI::ComboLineCtrlC* m_pTo = nullptr;
    GUI::ComboLineCtrlC* m_pAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pDistance = nullptr;
    OBS::MemberCommandC<InverseControllerC> m_oPointObserver;
};
} // namespace CVE_COG
