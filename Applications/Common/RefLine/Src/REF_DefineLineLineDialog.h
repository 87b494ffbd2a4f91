#pragma once
#include "REF_RefLineModelHandler.h"

#include "Common/StringC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"

namespace GTK
{
class GtkModelC;
class GtkReferenceComboLineC;
} // namespace GTK
namespace GUI
{
class ComboLineCtrlC;
}

namespace REF
{
class RefLineModelC;

// The Line page of the line definition: the data job's lines and areas in the line's
// list, the chosen one's type, length and start chainage, and the height mode. The page
// keeps the feature it shows; F1 of its controller hands it to the model.
class DefineLineLineDialogC : public OBS::CommandC, public GUI::StandardDialogC, public RefLineModelHandlerC
{
public:
    enum CtrlE : long
    {
        CTL_Line = 1,
        CTL_LineType = 2,
        CTL_Length = 3,
        CTL_StartChainage = 4,
        CTL_HeightMode = 5
    };
    static constexpr long DIALOG_NUMBER = 436;

    explicit DefineLineLineDialogC(RefLineModelC* poModel);
    ~DefineLineLineDialogC() override;
    DefineLineLineDialogC(const DefineLineLineDialogC&) = delete;
    DefineLineLineDialogC& operator=(const DefineLineLineDialogC&) = delete;

    void Execute(long lEventId, long lCtrlId) override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    // Shows the line of that name; with bResetReverse clear a change of line keeps the
    // direction the model has.
    void SelectLine(const StringC& strName, bool bResetReverse);
    // The line the list stands on, looked up in the job: a name the job does not hold
    // changes nothing.
    void OnLineChanged();
    StringC GetSelectedLineName() const { return m_strSelectedLineName; }
    unsigned long GetSelectedLineId() const { return m_ulSelectedLineId; }
    GTK::GtkReferenceComboLineC* GetLineCtrl() const { return m_poLineCtrl; }
    GUI::ComboLineCtrlC* GetCtrlLine(long lId) const;

private:
    void ShowStartChainage(const ODM::DbObjectC& oLine, const StringC& strName);

    GTK::GtkModelC* m_poGtkModel = nullptr;
    GTK::GtkReferenceComboLineC* m_poLineCtrl = nullptr;
    StringC m_strSelectedLineName;
    unsigned long m_ulSelectedLineId = 0;
    bool m_bResetReverse = true;
};
} // namespace REF
