#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace GTK
{
class GtkModelC;

// Name, start chainage, length and end chainage of the reference under edit. A name is
// refused when another line of the reference's job has it; start and end move together.
class GtkGeneralPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_Name = 1,
        LINE_Start = 2,
        LINE_Length = 3,
        LINE_End = 4,
    };
    static constexpr size_t MAX_NAME = 16;

    explicit GtkGeneralPageDialogC(GtkModelC* poModel);
    ~GtkGeneralPageDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    GtkModelC* GetGtkModel() const;
    void UpdateCtrls() override;

private:
    void OnCtrlChanged(long lEvent, long lCtrlId);
    void OnNameEntered();
    void ShowChainages(double dStart);
    double GetLineValue(long lCtrlId) const;

    OBS::MemberCommandC<GtkGeneralPageDialogC> m_oChangeObserver;
    GUI::ComboLineCtrlC* m_poNameLine = nullptr;
    GUI::ComboLineCtrlC* m_poStartLine = nullptr;
    GUI::ComboLineCtrlC* m_poLengthLine = nullptr;
    GUI::ComboLineCtrlC* m_poEndLine = nullptr;
};
} // namespace GTK
