#pragma once
#include "CV_BaseMeasDialog.h"

#include <memory>

namespace GUI
{
class TextCtrlC;
}

namespace CV
{
class GeneralMeasDialogC;
class SetoutModelC;

// What the general page keeps beside its lines: the link that hears its lines (the
// defined chainage, the framework's height line), the subject on which it tells the
// measuring controller of an entered chainage, and the line that had the focus when the
// page was left.
struct GeneralPageBlockC
{
    explicit GeneralPageBlockC(GeneralMeasDialogC* poPage);
    OBS::MemberCommandC<GeneralMeasDialogC> oPageObserver;
    std::unique_ptr<OBS::SubjectC> poSubject;
    long lFocusId = 0;
};

// The general page (page 19): the framework's point id and height lines, the defined
// chainage with its increment and the manual design height with its switch. It hands an
// entered defined chainage to the measuring controller through its subject. The add-ons
// derive from it: the order of its virtual operations is an interface.
class GeneralMeasDialogC : public BaseMeasDialogC
{
public:
    static constexpr long PAGE_ID = 19;
    enum LineE : long
    {
        LINE_PointId = 3,
        LINE_Height = 4,
        LINE_DefinedChainage = 5,
        LINE_Increment = 6,
        LINE_UseManualHeight = 7,
        LINE_ManualHeight = 8
    };

    GeneralMeasDialogC();
    ~GeneralMeasDialogC() override;

    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    // The manual height switch (84) switches its line.
    void OnModelItemChanged(long lItemId, long lArgument) override;
    void UpdateCtrlStates() override;
    // An entered defined chainage (5004 from line 5) goes on to the page's subject.
    virtual void OnCommand(long lEventId, long lArgument);

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    // The focused line is remembered when the page loses the focus and gets it back.
    void OnGetFocus() override;
    void OnLoseFocus() override;

    // Line 5 read-only (true) or editable; false when the page has no line 5.
    bool GreyOutDefinedChainage(bool bGreyOut);
    // Made on the first call; the page keeps it.
    OBS::SubjectC* GetSubject();
    void AttachSubject(OBS::SubjectC* poSubject);
    void DetachSubject(OBS::SubjectC* poSubject);
    GeneralPageBlockC* GetPageObserver() const { return m_poBlock.get(); }
    // The text line with this id; null for none or a line of another kind.
    GUI::TextCtrlC* GetTextCtrl(long lId) const;

private:
    // A framework line for the survey model of the page's road model; null (reported) on
    // a page without a road model.
    GUI::BaseCtrlC* CreateSurveyLine(unsigned short unFrameworkLineId);
    void UpdateIncrement(SetoutModelC& oSetoutModel);
    void UpdateDefinedChainage(const SetoutModelC& oSetoutModel);

    std::unique_ptr<GeneralPageBlockC> m_poBlock;
};
} // namespace CV
