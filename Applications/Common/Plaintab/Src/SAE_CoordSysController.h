#pragma once
#include "GUI/ControllerC.h"
#include "Common/StringC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace SAE
{
class ExportModelC;

// The choice of the coordinate system the export gives its points in: the job's own system
// (by its name) or none, where only grid and local positions can be written. F1 keeps the
// choice in the export model and closes with CONT; ESC leaves the model as it was.
class CoordSysControllerC : public GUI::ControllerC
{
public:
    enum ChoiceE : short
    {
        CS_None = 0,
        CS_Job = 1
    };
    static constexpr long DLG_CoordSys = 1;

    CoordSysControllerC(ExportModelC* poModel, const StringC& strJobSystem);

    void OnF1Pressed() override;

private:
    ExportModelC* GetExportModel() const;

    GUI::ComboLineCtrlC* m_poChoice = nullptr;
    StringC m_strJobSystem;
};
} // namespace SAE
