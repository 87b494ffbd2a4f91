#pragma once
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"

#include <memory>

namespace GUI
{
class TableDialogC;
}

namespace GTK
{
class GtkFileListIteratorC;
class GtkFileManagementControllerC;
class GtkFileModelC;

// The box of a file picker: it lists one folder of one device and runs the file chooser as
// its sub-controller 0 when the user opens it.
class GtkFileComboBoxC : public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    static constexpr long CHOOSER_ID = 0;
    // The id of the leading entry that chooses no file (when the model asks for one).
    static constexpr short NONE_ENTRY_ID = -2;
    static StringC GetNoneText();
    bool IsNoneChosen() const;

    explicit GtkFileComboBoxC(GtkFileModelC* poModel);
    ~GtkFileComboBoxC() override;

    // The box's list, made and read on first use; the model's selected list from then on.
    GUI::ListIteratorC* GetListIterator() override;
    virtual void InitSelection();
    // Opens the chooser and answers its table; null when the box has no list.
    GUI::TableDialogC* GetListDialog() override;
    virtual unsigned long GetMemoryDevice();
    // The chooser closed: a chosen file becomes the box's entry, on the device it is on.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The entries from the list, the list's current row selected.
    void Refresh() override;
    // The list follows the entry chosen in the box, so that its path is the chosen file's.
    bool CommitSelection() override;
    GtkFileModelC* GetFileModel() const;

private:
    GtkFileManagementControllerC* m_poController = nullptr; // owned as sub-controller 0
    std::unique_ptr<GtkFileListIteratorC> m_poIterator;
};
} // namespace GTK
