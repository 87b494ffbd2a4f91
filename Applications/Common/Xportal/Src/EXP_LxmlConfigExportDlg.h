#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
}

namespace EXP
{
class LxmlConfigModelC;

// A box for each data kind the LandXML export writes, by the writer's index: the points
// are always written; the observations only with the set-ups they were measured from.
class LxmlConfigExportDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    // The line of a data kind is its writer's index plus one.
    static constexpr long CTRL_FirstKind = 1;
    static constexpr int KIND_COUNT = 10;
    static constexpr int KIND_Setups = 4;
    static constexpr int KIND_Observations = 5;
    static constexpr long HELP_ID = 315;

    explicit LxmlConfigExportDlgC(LxmlConfigModelC* poConfigModel);
    ~LxmlConfigExportDlgC() override;

    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    LxmlConfigModelC* GetConfigModel() const;
    GUI::CheckBoxCtrlC* GetBox(int nKind) const;
    // The observations can be chosen only with the set-ups.
    void ShowObservationsBox();
    void OnCtrlEvent(long lEvent, long lCtrlId);

    OBS::MemberCommandC<LxmlConfigExportDlgC> m_oSetupsCommand;
};
} // namespace EXP
