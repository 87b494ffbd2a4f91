#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class RadioButtonCtrlC;
class TextCtrlC;
} // namespace GUI

namespace CVE
{
class CVEditorModelC;

// The editor's first page: a new design, an existing design file, or a reference imported
// as a new design, one of them chosen; the choice is the configuration's task.
class TasksDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit TasksDialogC(CVEditorModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogCreated() override;
    // The chosen task into the configuration, marked modified only when it changed.
    void StoreCtrls() override;

private:
    CVEditorModelC* GetCVEModel() const;

    GUI::TextCtrlC* m_pTextCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_apTaskCtrls[3] = {};
};
} // namespace CVE
