/*
 * Creates the controls of the offsets page, fills them from the active set-out model and greys out
 * those whose switches are off. CreateCtrl makes one control per line id, UpdateCtrls loads the
 * model's values into the controls, and UpdateCtrlStates works out which of them can be used. A
 * changed switch arrives through OnModelItemChanged, which redoes only the greying. Both update
 * methods ask ConfigContainerC for the active models on each run and keep no pointer between
 * calls.
 */
#include "CV_OffsetsMeasDialog.h"

#include "CV_ApplyDefHosStkRefCheckBox.h"
#include "CV_ApplyDefOff2ndLineCheckBox.h"
#include "CV_ApplyDefOffAngToCtlCheckBox.h"
#include "CV_ApplyDefOffCheckBox.h"
#include "CV_ApplyTogHosCheckBox.h"
#include "CV_ConfigContainer.h"
#include "CV_DefHos2ndLinComboLine.h"
#include "CV_DefHosStkRefComboLine.h"
#include "CV_DefOffsetAngleToCtlInOutComboLine.h"
#include "CV_DefVos2ndLinComboLine.h"
#include "CV_DefVosStkRefComboLine.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// These ids are the keys for both CreateCtrl and GetCtrl, so they have to agree with the ids that
// the subclass's GetCtrlLineId hands out.
enum OffsetsLineE : long
{
    LINE_ApplyDefOff = 3,
    LINE_ApplyDefHosStkRef = 4,
    LINE_DefHosStkRef = 5,
    LINE_DefVosStkRef = 6,
    LINE_ApplyTogHos = 7,
    LINE_ApplyDefOffAngToCtl = 8,
    LINE_DefOffsetAngleToCtl = 9,
    LINE_ApplyDefOff2ndLine = 10,
    LINE_DefHos2ndLin = 11,
    LINE_DefVos2ndLin = 12
};
} // namespace

OffsetsMeasDialogC::OffsetsMeasDialogC() : m_oPageObserver(this, &OffsetsMeasDialogC::OnCommand)
{
    SetDialogNumber(PAGE_ID);
}

OffsetsMeasDialogC::~OffsetsMeasDialogC() = default;

// The observer is bound to this virtual member, so a subclass handles the notifications by
// overriding it, without an observer of its own.
void OffsetsMeasDialogC::OnCommand(long, long)
{
}

// Each call allocates a new control and keeps no pointer to it. unIndentation is written only for
// dependent lines; for the others the caller's value stands. The depth mirrors the dependency: the
// angle's switch is one step in, its value two.
GUI::BaseCtrlC* OffsetsMeasDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    const unsigned short unLine = CTRL_LINE_HEIGHT;
    switch (lLineId)
    {
    case LINE_ApplyDefOff: return new ApplyDefOffCheckBoxC();
    case LINE_ApplyDefHosStkRef: unIndentation = unLine; return new ApplyDefHosStkRefCheckBoxC();
    case LINE_DefHosStkRef: unIndentation = unLine; return new DefHosStkRefComboLineC();
    case LINE_DefVosStkRef: unIndentation = unLine; return new DefVosStkRefComboLineC();
    case LINE_ApplyTogHos: unIndentation = unLine; return new ApplyTogHosCheckBoxC();
    case LINE_ApplyDefOffAngToCtl: unIndentation = unLine; return new ApplyDefOffAngToCtlCheckBoxC();
    case LINE_DefOffsetAngleToCtl: unIndentation = 2 * unLine; return new DefOffsetAngleToCtlInOutComboLineC();
    case LINE_ApplyDefOff2ndLine: return new ApplyDefOff2ndLineCheckBoxC();
    case LINE_DefHos2ndLin: unIndentation = unLine; return new DefHos2ndLinComboLineC();
    case LINE_DefVos2ndLin: unIndentation = unLine; return new DefVos2ndLinComboLineC();
    default: return nullptr;
    }
}

// UpdateCtrlStates may itself write MVI_ApplyDefOff2ndLine, one of the items handled here; it only
// ever stores false, so a repeated pass ends in the same state.
void OffsetsMeasDialogC::OnModelItemChanged(long lItemId, long)
{
    switch (lItemId)
    {
    case MVI_ApplyDefOff:
    case MVI_ApplyDefOffAng:
    case MVI_ApplyDefHosStkRef:
    case MVI_ApplyDefOff2ndLine: UpdateCtrlStates(); break;
    default: break;
    }
}

void OffsetsMeasDialogC::UpdateCtrls()
{
    // Without an active set-out model nothing is refreshed, the base class's part included.
    if (ConfigContainerC::Instance()->GetActiveSetoutModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Check boxes and combo lines get their UpdateFromModel from different classes, hence two
    // loops. A cast of a null pointer gives null, so a line that the page does not have is
    // skipped.
    for (const long lId : {LINE_ApplyDefOff, LINE_ApplyDefHosStkRef, LINE_ApplyTogHos, LINE_ApplyDefOffAngToCtl,
                           LINE_ApplyDefOff2ndLine})
    {
        if (auto* poBox = dynamic_cast<RoadCheckBoxC*>(GetCtrl(lId)))
        {
            poBox->UpdateFromModel();
        }
    }
    for (const long lId : {LINE_DefHosStkRef, LINE_DefVosStkRef, LINE_DefOffsetAngleToCtl, LINE_DefHos2ndLin,
                           LINE_DefVos2ndLin})
    {
        if (auto* poLine = dynamic_cast<RoadComboLineC*>(GetCtrl(lId)))
        {
            poLine->UpdateFromModel();
        }
    }
    BaseMeasDialogC::UpdateCtrls();
}

void OffsetsMeasDialogC::UpdateCtrlStates()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poModel = poContainer->GetActiveSetoutModel();
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    if (poModel == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bApply = poModel->GetBool(MVI_ApplyDefOff);
    const bool bHorizontal = poModel->GetBool(MVI_ApplyDefHosStkRef);
    const bool bAngle = poModel->GetBool(MVI_ApplyDefOffAng);
    // GreyOut takes the opposite sense, so the flag is inverted here once; absent lines are
    // ignored.
    const auto SwitchOn = [this](long lId, bool bOn) {
        if (GUI::BaseCtrlC* poCtrl = GetCtrl(lId))
        {
            poCtrl->GreyOut(!bOn);
        }
    };
    SwitchOn(LINE_DefHosStkRef, bApply && bHorizontal);
    for (const long lId : {LINE_DefVosStkRef, LINE_ApplyDefHosStkRef, LINE_ApplyTogHos, LINE_ApplyDefOffAngToCtl})
    {
        SwitchOn(lId, bApply);
    }
    SwitchOn(LINE_DefOffsetAngleToCtl, bApply && bAngle);
    bool bSecondLine = false;
    if (GUI::BaseCtrlC* poLine = GetCtrl(LINE_ApplyDefOff2ndLine))
    {
        if (poObjWizModel->GetProj2ndLine())
        {
            bSecondLine = poModel->GetBool(MVI_ApplyDefOff2ndLine);
        }
        else
        {
            // Without a second line in the task there are no offsets to it.
            poModel->SetBool(MVI_ApplyDefOff2ndLine, false);
        }
        poLine->GreyOut(!poObjWizModel->GetProj2ndLine());
    }
    SwitchOn(LINE_DefHos2ndLin, bSecondLine);
    SwitchOn(LINE_DefVos2ndLin, bSecondLine);
}

// The subject receives the address of a member of this page, so each attached subject has to be
// detached while the page still exists.
void OffsetsMeasDialogC::AttachSubject(OBS::SubjectC* poSubject)
{
    if (poSubject == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poSubject->Attach(&m_oPageObserver);
}

void OffsetsMeasDialogC::DetachSubject(OBS::SubjectC* poSubject)
{
    if (poSubject == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poSubject->Detach(&m_oPageObserver);
}
} // namespace CV
