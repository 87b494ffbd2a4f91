#pragma once
#include "Common/StringC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

#include <memory>

namespace GTK
{
class GtkFileComboLineC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace SES
{
class ShotpegModelC;

// The choice of a zone file or polygon shapefile in the zone folder of a memory device,
// with the chosen file's zone count and description.
class SelectZoneFileDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long LINE_ZoneFileType = 3;
    static constexpr long LINE_ZoneFile = 4;
    static constexpr long LINE_Shapefile = 5;
    static constexpr long LINE_ZoneCount = 6;
    static constexpr long LINE_Description1 = 7;
    static constexpr long LINE_Description2 = 8;

    explicit SelectZoneFileDialogC(ShotpegModelC* poModel);
    ~SelectZoneFileDialogC() override;

    void OnDialogCreated() override;
    // Back from the file chooser or the zone selection: the chosen file's summary anew.
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void ClearInfo();
    // The chosen file's path, or the none entry's text.
    StringC GetSelectedFile() const;
    unsigned long GetDevice() const;
    short GetSelectedType() const;
    GTK::GtkFileComboLineC* GetActivePicker() const { return m_poActivePicker; }

private:
    ShotpegModelC* GetShotpegModel() const;
    void OnFileChanged(long lEventId, long lArgument);
    void OnZoneFileTypeChanged(long lEventId, long lArgument);
    // Whether the zone-file selection is the application's screen now.
    bool IsShownController() const;
    void OfferF4(bool bOffered);

    GUI::ComboLineCtrlC* m_pZoneFileType;
    GTK::GtkFileComboLineC* m_poZonePicker;
    GTK::GtkFileComboLineC* m_poShapePicker;
    GTK::GtkFileComboLineC* m_poActivePicker = nullptr;
    // The picker not shown, the dialog's own while it is out of the dialog.
    std::unique_ptr<GTK::GtkFileComboLineC> m_poHiddenPicker;
    GUI::ComboLineCtrlC* m_poZoneCount;
    GUI::ComboLineCtrlC* m_poDescription1;
    GUI::ComboLineCtrlC* m_poDescription2;
    OBS::MemberCommandC<SelectZoneFileDialogC> m_oTypeObserver;
    OBS::MemberCommandC<SelectZoneFileDialogC> m_oFileObserver;
};
} // namespace SES
