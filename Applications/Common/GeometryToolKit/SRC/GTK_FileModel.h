#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"

namespace GTK
{
class GtkFileListIteratorC;

// What the file picker, the file chooser and its dialogs share: the chooser's settings
// and, as its result, the list whose current row is the chosen file.
class GtkFileModelC : public GUI::ModelC
{
public:
    GtkFileModelC();
    ~GtkFileModelC() override;

    StringC m_strTitle;
    StringC m_strInfoText;
    bool m_bAllowDelete = false;
    bool m_bShowExtensions = false;
    // The picker offers a leading "none" entry (common text 5544) before the files.
    bool m_bNoneEntry = false;
    StringC m_strFolder;
    StringC m_strExtension;
    StringC m_strNameFilter;
    StringC m_strPreselectedName;
    // The extensions F3 copies, separated by single blanks; empty: no F3.
    StringC m_strCopyExtensions;
    unsigned long m_ulDevice = 0;
    // Not owned.
    GtkFileListIteratorC* m_poSelectedList = nullptr;
};
} // namespace GTK
