#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace EXP
{
class LxmlModelC;

// The LandXML export's settings: the LandXML version, yes or no for each data kind beside
// the points, which are always written, and, in LandXML 1.2, whether a design job is
// offered. While the export's page has a design kind chosen, the version stays 1.2.
class LxmlConfigDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Version = 1,
        CTRL_FirstKind = 2, // then one line per data kind, by the writer's index from 1
        CTRL_DesignJob = 11
    };

    explicit LxmlConfigDialogC(LxmlModelC* poModel);
    ~LxmlConfigDialogC() override;

    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    LxmlModelC* GetLxmlModel() const;
    GUI::ComboLineCtrlC* AddChoiceLine(long lId, unsigned long ulLabel);
    GUI::ComboLineCtrlC* GetLine(long lId) const;
    void OnVersionChanged(long lEvent, long lCtrlId);

    OBS::MemberCommandC<LxmlConfigDialogC> m_oVersionCommand;
};
} // namespace EXP
