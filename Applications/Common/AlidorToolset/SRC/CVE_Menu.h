#pragma once
#include "GUI/MenuDialogC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/SubjectC.h"

namespace CVE
{
class CVEditorModelC;

// The editor's menu: the horizontal and vertical alignment, the templates, their
// assignments, the station equations and the conversion into a road job. The entry chosen
// is announced once on the menu's notifier (entry, 0); the templates and assignments are
// not offered for a rail design.
class MenuC : public GUI::MenuDialogC, public GUI::ModelHandlerC
{
public:
    enum EntryE : long
    {
        ENTRY_Horizontal = 1,
        ENTRY_Vertical = 2,
        ENTRY_Templates = 3,
        ENTRY_Assignments = 4,
        ENTRY_Equations = 5,
        ENTRY_Conversion = 6
    };

    MenuC();

    bool SetModel(GUI::ModelC* poModel) override;
    void FillItems();
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void OnItemChosen(long lValue) override;
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }

private:
    CVEditorModelC* GetCVEModel() const;

    OBS::SubjectC m_oNotifier;
};
} // namespace CVE
