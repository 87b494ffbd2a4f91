#pragma once
#include "CVE_COG_InverseModel.h"
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
class StandardDialogC;
}

namespace CVE_COG
{
// The inverses stored so far, the latest chosen first; F1 hands the chosen one's azimuth
// and horizontal distance back.
class LastInverseControllerC : public GUI::ControllerC
{
public:
    enum IdE : long
    {
        DLG_List = 1,
        CTRL_Result = 1,
        CTRL_Azimuth = 2,
        CTRL_Distance = 3,
    };

    LastInverseControllerC();
    ~LastInverseControllerC() override;

    void OnControllerActivated() override;
    void OnF1Pressed() override;
    // The list is opened for a distance line (the distance taken) or a direction line.
    void SetListLayout(bool bDistanceList);
    LastInverseModelC& GetLastInverseModel() { return m_oLastInverse; }

private:
    void OnResultChosen(long lEventId, long lArgument);
    const InverseResultS* Chosen() const;

    LastInverseModelC m_oLastInverse;
    GUI::StandardDialogC* m_pDialog = nullptr;
    GUI::ComboLineCtrlC* m_pResult = nullptr;
    GUI::ComboLineCtrlC* m_pAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pDistance = nullptr;
    OBS::MemberCommandC<LastInverseControllerC> m_oChoiceObserver;
};
} // namespace CVE_COG
