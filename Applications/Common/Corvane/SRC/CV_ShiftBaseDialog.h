#pragma once
#include "CV_RoadBaseDialog.h"
#include "OBS/SubjectC.h"

namespace KRT
{
class ChainageC;
class ValueC;
}

namespace CV
{
class ObjectWizardModelC;

// The common page of the horizontal and vertical design shift: the shift on or off, its
// profile, the chainage range with the shift at both ends and the rule outside the
// range, every value in the selected task. When a range chainage was typed it announces
// EVT_ChainageEntered with the line on its notifier, so that its controller can settle
// the chainage's scope.
class ShiftBaseDialogC : public RoadBaseDialogC
{
public:
    static constexpr long HELP_Shift = 495;
    static constexpr long EVT_ChainageEntered = 6;
    enum LineIdE : unsigned short
    {
        LINE_Apply = 3,
        LINE_Type = 4,
        LINE_BeginChainage = 5,
        LINE_BeginShift = 6,
        LINE_EndChainage = 7,
        LINE_EndShift = 8,
        LINE_BeforeAfter = 9
    };

    ShiftBaseDialogC();
    ~ShiftBaseDialogC() override;

    GUI::BaseCtrlC* CreateCtrl(unsigned short unLineId, bool& bIndent) override;
    unsigned short GetLineId(unsigned short unPosition) override;

    OBS::SubjectC* GetNotifier() { return &m_oNotifier; }

    // Where one shift keeps its values in the task, and the texts of its assertions.
    struct ShiftFieldsS
    {
        bool (ObjectWizardModelC::*pfnGetApply)() const;
        void (ObjectWizardModelC::*pfnSetApply)(bool);
        long (ObjectWizardModelC::*pfnGetType)() const;
        void (ObjectWizardModelC::*pfnSetType)(long);
        const KRT::ChainageC& (ObjectWizardModelC::*pfnGetBegin)() const;
        void (ObjectWizardModelC::*pfnSetBegin)(const KRT::ChainageC&);
        const KRT::ChainageC& (ObjectWizardModelC::*pfnGetEnd)() const;
        void (ObjectWizardModelC::*pfnSetEnd)(const KRT::ChainageC&);
        double (ObjectWizardModelC::*pfnGetShiftBegin)() const;
        void (ObjectWizardModelC::*pfnSetShiftBegin)(double);
        double (ObjectWizardModelC::*pfnGetShiftEnd)() const;
        void (ObjectWizardModelC::*pfnSetShiftEnd)(double);
        long (ObjectWizardModelC::*pfnGetBeforeAfter)() const;
        void (ObjectWizardModelC::*pfnSetBeforeAfter)(long);
        const char* pszBeginValid;
        const char* pszEndValid;
        const char* pszBeforeAfter;
    };

protected:
    // The base's line, the check box with its text and the type list with the profiles
    // offered (each must be taken).
    GUI::BaseCtrlC* CreateShiftCtrl(unsigned short unLineId, bool& bIndent, unsigned long ulApplyToken, const long* plTypes,
                                    size_t nTypeCount);
    // Shows the selected task's values in the lines there are. bReadStart: the layer's
    // start chainage is read (the chainage lines are shown against it); bFixedType: a
    // type list of one entry cannot take the focus. Without a task nothing is shown.
    void ShowShift(const ShiftFieldsS& oFields, bool bReadStart, bool bFixedType);
    // Writes an edited line into the selected task.
    void TakeShiftLine(const ShiftFieldsS& oFields, long lEvent, unsigned short unLineId);

private:
    static ObjectWizardModelC* GetTask();
    void ShowShift(ObjectWizardModelC& oModel, const ShiftFieldsS& oFields, bool bReadStart, bool bFixedType);
    void TakeShiftLine(ObjectWizardModelC& oModel, const ShiftFieldsS& oFields, long lEvent, unsigned short unLineId);
    // Shows a range chainage against the layer's start; one not set yet becomes the
    // layer's first (or last) chainage.
    void ShowRangeEnd(ObjectWizardModelC& oModel, const ShiftFieldsS& oFields, bool bEnd, const KRT::ValueC& oStart,
                      bool bApply);
    void TakeChainage(ObjectWizardModelC& oModel, const ShiftFieldsS& oFields, unsigned short unLineId);

    OBS::SubjectC m_oNotifier;
};
} // namespace CV
