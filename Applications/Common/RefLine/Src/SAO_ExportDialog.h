#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace ABL
{
class MemoryDeviceCtrlC;
}

namespace GUI
{
class ComboLineCtrlC;
}

namespace SAO
{
class SaoModelC;

// Where the cut sheet of the line goes: the measurement job and the line it comes from,
// the memory device, the folder (the device's data folder or its root), CSV or XML and a
// file name of at most 12 characters, which starts as the line's name each time the page
// is shown.
class ExportDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr size_t FILE_NAME_MAX = 12;
    // The folder entries.
    static constexpr short FOLDER_Data = 0;
    static constexpr short FOLDER_Root = 1;

    explicit ExportDialogC(GUI::ModelC* pModel);

    // A reference-line model only.
    bool SetModel(GUI::ModelC* pModel) override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    // The line's name as a file name: every character a file name cannot hold as "_", at
    // most 12 characters.
    static StringC DefaultFileName(const StringC& strLineName);

private:
    SaoModelC* GetSaoModel() const;
    GUI::ComboLineCtrlC* AddDisplayLine(long lId, unsigned long ulLabel, const char* pszAssertion);
    GUI::ComboLineCtrlC* AddChoiceLine(long lId, unsigned long ulLabel,
                                       std::initializer_list<std::pair<long, StringC>> lstEntries, long lChosen);
    void AddFileNameLine();

    GUI::ComboLineCtrlC* m_pJobCombo = nullptr;
    GUI::ComboLineCtrlC* m_pLineNameCombo = nullptr;
    ABL::MemoryDeviceCtrlC* m_pMemoryDevice = nullptr;
    GUI::ComboLineCtrlC* m_pFolderCombo = nullptr;
    GUI::ComboLineCtrlC* m_pFormatCombo = nullptr;
    GUI::ComboLineCtrlC* m_pFileNameCombo = nullptr;
};
} // namespace SAO
