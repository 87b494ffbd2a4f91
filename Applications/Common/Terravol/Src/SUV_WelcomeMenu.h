#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class RadioButtonCtrlC;
class TextCtrlC;
} // namespace GUI

namespace SUV
{
class SurVolModelC;

// The first screen of the application: the tasks it starts with as one group of choices;
// F1 takes the chosen one into the model and goes on to the choice of the surface.
class SurVolWelcomeTasksDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    SurVolWelcomeTasksDialogC();

    void OnDialogActivated() override;
    void StoreCtrls() override;
    void OnF1Pressed() override;
    bool SetModel(GUI::ModelC* poModel) override;

private:
    SurVolModelC* GetSurVolModel() const;
    void Preselect(long lChoice, bool bSurfacesExist);
    void SelectAndFocus(GUI::RadioButtonCtrlC* poEntry);

    GUI::TextCtrlC* m_pIntroCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pSurveyCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pScanCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pTriangulateCtrl = nullptr;
    GUI::RadioButtonCtrlC* m_pExistingCtrl = nullptr;
};

// Whether the instrument can scan: the framework says so and its capability word has both
// scanning bits.
bool IsScanAvailable();
// A scan is running now, so that no other can start; the user is told so.
bool RefuseScanWhileScanning();
// A new entry of a task menu: its text of the application's module and its value.
GUI::RadioButtonCtrlC* MakeTaskEntry(long lCtorValue, unsigned long ulTok, long lValue);
} // namespace SUV
