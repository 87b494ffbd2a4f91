#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/JobInfoC.h"

#include <memory>

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
// The properties of the open road job: its name, two lines of description, its creator,
// and the device it is on. Closing with CONT stores them; a new name is checked first.
class RoadJobEditDialogC : public GUI::ModelHandlerC, public GUI::StandardDialogC
{
public:
    static constexpr long DLG_RoadJobEdit = 51;
    static constexpr size_t DESCRIPTION_LINE_SIZE = 16;
    enum LineE : long
    {
        LINE_Name = 1,
        LINE_Description1 = 2,
        LINE_Description2 = 3,
        LINE_Creator = 4,
        LINE_Device = 5
    };

    RoadJobEditDialogC();
    ~RoadJobEditDialogC() override;

    // True lets the dialog close: at once for a cancel, else when the lines are stored.
    bool CheckClose(bool bCancel) override;
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    // Writes the lines into the job; the configurations follow a new name. False (told to
    // the user) when the job refused.
    bool StoreJobProperties();

    // The stored description shown on two lines, and the two lines stored as one text.
    static void SplitDescription(const StringC& strDescription, size_t nFirstMax, StringC& strFirst, StringC& strSecond);
    static StringC JoinDescription(const StringC& strFirst, const StringC& strSecond);

private:
    // False (told to the user, the focus on the name) when the job database would refuse
    // the new name or another job of the device has it already.
    bool CheckNewName(const StringC& strName);

    GUI::ComboLineCtrlC* m_pCtrlName = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlDescription1 = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlDescription2 = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlCreator = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlDevice = nullptr;
    std::unique_ptr<ODM::JobInfoC> m_poJob;
};
} // namespace CV
