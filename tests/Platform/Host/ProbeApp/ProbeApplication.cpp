// An application that uses what the host offers: a line to type into, a message box,
// the clock and the log. F1 asks a question, F3 writes a log line, F4 shows the time.
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/ClockC.h"
#include "GUI/ControllerC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"
#include "UTL/Report.h"

#include <cstdio>

namespace
{
class ProbeControllerC : public GUI::ControllerC
{
public:
    ProbeControllerC()
    {
        m_poDialog = new GUI::StandardDialogC();
        m_poDialog->SetTitle(L"Probe");
        m_poDialog->AddCtrl(new GUI::BaseCtrlC(1, L"Value"));
        AddDialog(1, m_poDialog, true);
        DefineKey(0, L"ASK");
        DefineKey(2, L"LOG");
        DefineKey(3, L"TIME");
        DefineKey(10, L"FAULT");
    }
    void OnF1Pressed() override
    {
        GUI::MessageDialogC oBox(0);
        oBox.SetMessageId(1, 42);
        oBox.SetText(L"Really?");
        oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
        m_poDialog->SetMessageLine(StringC::Format(L"answer %ld", oBox.Run()));
    }
    void OnF3Pressed() override { UTL_LOG(UTL::LOG_Info, "probe %d", 7); }
    // A debug line, an assertion and an error, one each.
    void OnShiftF5Pressed() override
    {
        UTL_LOG(UTL::LOG_Debug, "probe detail");
        UTL_ASSERT_TEXT("probe fault");
        UTL_LOG(UTL::LOG_Error, "probe error");
    }
    void OnF4Pressed() override
    {
        const double dTime = GUI::ClockC::Instance().GetTimeOfDay();
        char szTime[32];
        std::snprintf(szTime, sizeof(szTime), "%02d:%02d:%06.3f", static_cast<int>(dTime / 3600),
                      static_cast<int>(dTime / 60) % 60, dTime - 60.0 * static_cast<int>(dTime / 60));
        m_poDialog->SetMessageLine(StringC::FromUtf8(szTime));
    }

private:
    void DefineKey(unsigned short unIndex, const wchar_t* pszCaption)
    {
        GUI::FKeyDef oKey;
        oKey.strLable = pszCaption;
        SetFunctionKey(unIndex, oKey);
    }

    GUI::StandardDialogC* m_poDialog;
};

class ProbeApplicationC : public GUI::ApplicationC
{
public:
    ProbeApplicationC() { AddController(1, new ProbeControllerC(), true); }
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99001(int nArg1, int nArg2)
{
    return ABL::RunApplication(new ProbeApplicationC(), new ABL::DefaultExecuteTesterC(), 99001, nArg1, nArg2);
}
