#pragma once
#include "GTK_Execute.h"
#include "GTK_ReferencesController.h"

#include "GUI/TabbedControllerC.h"

namespace GTK
{
class GtkModelC;
class GtkReferencesMapControllerC;

// The reference chooser: the job's references as a table (page 0) and on a map (page 1),
// both moving the model's references list. CONT builds the chosen reference into the
// model and ends the chooser.
class GtkReferenceSelectionControllerC : public OBS::CommandC, public GUI::TabbedControllerC
{
public:
    static constexpr short PAGE_References = 0;
    static constexpr short PAGE_Map = 1;
    static constexpr long MAP_DIALOG_ID = 2;

    GtkReferenceSelectionControllerC(GtkModelC* poModel, bool bSelectionMode, bool bReadOnly);
    ~GtkReferenceSelectionControllerC() override;

    void Execute(long lEventId, long lArgument) override;
    virtual void SetUserKey(const StringC& strCaption, GtkReferencesControllerC::UserKeyT fnCallback);
    virtual void UpdateList(bool bReload);
    // From the running application: after another application ended on top of it the
    // job's lines are read anew.
    virtual void OnCommand(long lCommandId);

    // Only a toolkit model is taken.
    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    // CONT: the list's current row becomes the model's reference.
    void OnF1Pressed() override;

    GtkReferencesControllerC* GetReferencesController() const { return m_poReferencesController; }
    GtkReferencesMapControllerC* GetMapViewController() const { return m_poMapViewController; }

private:
    GtkModelC* GetGtkModel() const;
    void AddMapPage(GtkModelC& oModel);
    void ShowDataSourceTitles(const GtkModelC& oModel);

    GtkReferencesControllerC* m_poReferencesController = nullptr; // page 0
    GtkReferencesMapControllerC* m_poMapViewController = nullptr; // page 1, from the first activation
    CommandCallbacksS m_oCallbacks;
};
} // namespace GTK
