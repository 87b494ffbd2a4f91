#pragma once
#include "GTK_Execute.h"

#include "GUI/ControllerC.h"

namespace GUI
{
class ComboLineCtrlC;
}
namespace ABL
{
class MapDialogC;
}

namespace GTK
{
class GtkModelC;

// The chooser's map page: the job's lines, areas and drawings; a tap on a line or an area
// makes it the chosen reference of the list, and the list's chosen reference is shown
// selected when the page opens. A name line may show the chosen name.
class GtkReferencesMapControllerC : public GUI::ControllerC, public OBS::CommandC
{
public:
    static constexpr long LID_DbLine = 1;
    static constexpr long LID_DbArea = 2;
    static constexpr long LID_CAD = 3;
    static constexpr long NAME_LINE_ID = 1;

    explicit GtkReferencesMapControllerC(long lMapDlgID);
    ~GtkReferencesMapControllerC() override;

    void Execute(long lEventId, long lArgument) override;
    // The first selected item of the line layer (true) or the area layer becomes the list's
    // current row.
    virtual void OnMapSelection(bool bLineLayer);
    // The map's selection notice: a tap selected on the line layer (0, 2) or the area
    // layer (0, 4).
    virtual void OnMapEvent(long lEvent, long lDetail);

    void Setup() override;
    // A job that gained a line or area meanwhile is read anew.
    void OnControllerDeactivated(long lExitCode) override;
    bool TestControllerFlags(unsigned long ulFlags) const override;
    // The list's current row shown as the map's selection.
    void SelectCurrentReference();

    ABL::MapDialogC* GetMapDialog() const;
    GUI::ComboLineCtrlC* GetNameLine() const { return m_poAlignmentCtrl; }

private:
    GtkModelC* GetGtkModel() const;
    void ShowName(const StringC& strName);

    GUI::ComboLineCtrlC* m_poAlignmentCtrl = nullptr;
    CommandCallbacksS m_oCallbacks;
    long m_lMapDlgID;
};
} // namespace GTK
