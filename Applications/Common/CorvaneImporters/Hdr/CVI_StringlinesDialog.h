#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVI
{
class LayerHandler;

// The properties of the stringline picked last: its name, which the user may change, its
// start chainage and its length.
class StringlinesDialog : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE
    {
        LINE_Name = 1,
        LINE_StartChainage = 2,
        LINE_Length = 3
    };
    static constexpr int CHECK_Refused = 2;

    StringlinesDialog() = default;
    ~StringlinesDialog() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // Non-zero, with the name line to correct after the message, for a name the design
    // cannot take: two blanks in a row, or another line's name.
    int CheckData(GUI::BaseCtrlC*& pCtrlWrong);

    GUI::ComboLineCtrlC* GetNameLine() const { return m_pclName; }

private:
    LayerHandler* GetLayerHandler() const;

    GUI::ComboLineCtrlC* m_pclName = nullptr;
    GUI::ComboLineCtrlC* m_pclStartChainage = nullptr;
    GUI::ComboLineCtrlC* m_pclLength = nullptr;
};
} // namespace CVI
