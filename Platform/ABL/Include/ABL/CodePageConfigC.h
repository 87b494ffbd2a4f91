#pragma once
#include "Common/StringC.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbObjectC.h"

namespace GUI
{
class ComboLineCtrlC;
class ControllerC;
} // namespace GUI

namespace ABL
{
// The framework's code page of a stored point: the point's code, which the surveyor may
// type anew, and its description from the job's code list. The configuration makes the
// page, tells whether the code was changed there, and stores it into the point within the
// caller's transaction. Each code typed is announced on the change subject (EVT_ValueEntered).
class CodePageConfigC
{
public:
    // Its title, a common text.
    static constexpr unsigned long TITLE_TOK = 6450;
    static constexpr long DLG_Code = 1;
    static constexpr long LINE_Code = 1;
    static constexpr long LINE_Description = 2;

    CodePageConfigC();
    CodePageConfigC(const CodePageConfigC&) = delete;
    CodePageConfigC& operator=(const CodePageConfigC&) = delete;

    // The page of the point's code (the caller owns it); null for a null point. Throws
    // ODM::DbErrorC when the point cannot be read.
    GUI::ControllerC* CreateCodeController(const ODM::DbObjectC& oPoint, long lReserved1, long lReserved2);
    bool IsCodeDataChanged() const;
    // Takes the code typed on the page; false, with the reason on the screen, when it is
    // no code a point can keep.
    bool CheckAndStoreCodeData();
    void SetPoint(const ODM::DbObjectC& oPoint) { m_oPoint = oPoint; }
    // Writes the code taken into the set point; throws ODM::DbErrorC. The code then counts
    // as stored.
    bool StoreCodeData();
    OBS::SubjectC& GetChangeSubject() { return m_oChangeSubject; }

private:
    void OnCodeEntered(long lEventId, long lArgument);
    void ShowDescription();

    ODM::DbObjectC m_oPoint;
    StringC m_strStoredCode;
    StringC m_strCode;
    GUI::ComboLineCtrlC* m_poCodeLine = nullptr;
    GUI::ComboLineCtrlC* m_poDescriptionLine = nullptr;
    OBS::MemberCommandC<CodePageConfigC> m_oCodeObserver;
    OBS::SubjectC m_oChangeSubject;
};
} // namespace ABL
