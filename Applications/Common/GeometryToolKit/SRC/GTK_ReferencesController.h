#pragma once
#include "GTK_Execute.h"

#include "GUI/ControllerC.h"

#include <functional>

namespace GTK
{
class GtkModelC;
class GtkReferenceSelectionControllerC;
class GtkReferencesDialogC;

// The references page of the chooser: the table of the job's references, editing the one
// chosen (F3), importing one (F5) and the caller's own key (F4).
class GtkReferencesControllerC : public OBS::CommandC, public GUI::ControllerC
{
public:
    static constexpr long DLG_References = 1;
    static constexpr long CTL_Edit = 3;
    static constexpr long CTL_Import = 4;
    // The caller's F4 action; it finds the chosen reference in the model.
    using UserKeyT = std::function<void()>;

    GtkReferencesControllerC(GtkReferenceSelectionControllerC* poParent, GtkModelC* poModel, bool bReadOnly);
    ~GtkReferencesControllerC() override;

    void Execute(long lEventId, long lArgument) override;
    // F4 gets the caption and runs the callback; without either nothing changes.
    virtual void SetUserKey(const StringC& strCaption, UserKeyT fnCallback);
    // The table's list, rebuilt from the job with bReload, shown again.
    virtual void UpdateList(bool bReload);
    // From an import model: a stored line is announced to the main model's observers.
    virtual void OnModelCommand(long lCommandId, long lParameter);

    // Only a toolkit model is taken.
    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool TestControllerFlags(unsigned long ulFlags) const override { return ulFlags == CF_Page; }
    // Edit: the chosen reference in the plan editor.
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    // The import of a reference into the job of the list, on an import model of its own.
    void OnF5Pressed() override;

    GtkReferencesDialogC* GetReferencesDialog() const { return m_poDialog; }
    // The alignment editor edits its design itself: while this is set F3 edits nothing.
    static void SetEditingByF3(bool bOn) { EditingByF3() = bOn; }
    static bool IsEditingByF3() { return EditingByF3(); }
    GtkReferenceSelectionControllerC* GetChooser() const { return m_poParent; }

private:
    static bool& EditingByF3()
    {
        static bool s_bOn = true;
        return s_bOn;
    }
    GtkModelC* GetGtkModel() const;
    // F3 while the page may edit and the list has a row to edit.
    void RefreshEditKey();
    // The list stands on what the import stored; the import's choices go back into the
    // model for the next import.
    void TakeImport();

    CommandCallbacksS m_oCallbacks;
    GtkReferencesDialogC* m_poDialog = nullptr; // registered as DLG_References
    GtkReferenceSelectionControllerC* m_poParent = nullptr;
    bool m_bReadOnly = false;
    UserKeyT m_pfnUserKey;
};
} // namespace GTK
