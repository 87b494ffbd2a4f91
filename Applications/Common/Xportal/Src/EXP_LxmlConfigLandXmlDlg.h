#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace EXP
{
class LxmlConfigModelC;

// The LandXML option, the LandXML version and, in 1.2 only, whether the export's page offers a design job;
// outside 1.2 the box goes at once, and it comes back as it was with 1.2. While the
// export's page has a design kind chosen, both stay as they are.
class LxmlConfigLandXmlDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Version = 1,
        CTRL_DesignJob = 2,
        CTRL_Option = 3
    };
    static constexpr long HELP_ID = 316;

    explicit LxmlConfigLandXmlDlgC(LxmlConfigModelC* poConfigModel);
    ~LxmlConfigLandXmlDlgC() override;

    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    LxmlConfigModelC* GetConfigModel() const;
    void OnCtrlEvent(long lEvent, long lCtrlId);

    GUI::ComboLineCtrlC* m_poOption = nullptr;
    GUI::ComboLineCtrlC* m_poVersion = nullptr;
    GUI::CheckBoxCtrlC* m_poDesignJob = nullptr;
    OBS::MemberCommandC<LxmlConfigLandXmlDlgC> m_oVersionCommand;
};
} // namespace EXP
