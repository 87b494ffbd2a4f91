#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace GUIEx
{
class FileComboBoxDynCtrlC;
class FileComboModelC;

// A dialog line that picks a design file from a folder of a memory device; its owner sets
// the device, folder kind, pattern, title and whether the field is optional on its model.
class FileComboLineC : public GUI::ComboLineCtrlC
{
public:
    explicit FileComboLineC(long lId = 0);
    ~FileComboLineC() override;

    FileComboModelC* GetFileComboModel() const;
    FileComboBoxDynCtrlC* GetFileComboBox() const;
    // The list positioned on its current file again, without a new search, and shown.
    void UpdateText();
    // The file the line shows, with its full path; empty when none is chosen.
    StringC GetSelectedFilePath() const;
    // 1 while a file is needed and none is chosen, else 0.
    int CheckInput() const;
};
} // namespace GUIEx
