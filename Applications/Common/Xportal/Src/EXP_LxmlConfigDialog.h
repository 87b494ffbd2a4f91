#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace EXP
{
class LxmlModelC;

// The LandXML export's settings: the LandXML version and, yes or no, each data kind beside
// the points, which are always written.
class LxmlConfigDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Version = 1,
        CTRL_FirstKind = 2 // then one line per data kind, by the writer's index from 1
    };

    explicit LxmlConfigDialogC(LxmlModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    LxmlModelC* GetLxmlModel() const;
    GUI::ComboLineCtrlC* AddChoiceLine(long lId, unsigned long ulLabel);
    GUI::ComboLineCtrlC* GetLine(long lId) const;
};
} // namespace EXP
