#pragma once
#include "Common/StringC.h"

#include <cstddef>

namespace GUI
{
class ComboLineCtrlC;
class FunctionKeyEventI;
class FunctionKeyI;
class StandardDialogC;
} // namespace GUI

namespace ABL
{
class SurveyModelC;

// The page the framework's surveys share, whatever the sensor: the point id and code lines
// the surveyor types into, then east, north and height, which only the sensor fills. The
// dialog goes to the controller that adds it; the page keeps its lines to read and fill.
class SurveyPageC
{
public:
    static constexpr std::size_t COORD_COUNT = 3;

    SurveyPageC();

    GUI::StandardDialogC* GetDialog() const { return m_poDialog; }
    StringC GetTypedPointId() const;
    StringC GetTypedCode() const;
    void ShowPointId(const StringC& strPointId);
    void ShowCode(const StringC& strCode);
    // n: 0 east, 1 north, 2 height.
    void ShowCoord(std::size_t n, const StringC& strValue);

    // F5 and F6 end the survey with the model's mode and end keys; a key whose id is 0 is
    // not offered at all.
    static void SetEndKeys(GUI::FunctionKeyI& oKeys, GUI::FunctionKeyEventI* poReceiver, const SurveyModelC& oModel);

private:
    GUI::StandardDialogC* m_poDialog;
    GUI::ComboLineCtrlC* m_poPointIdLine = nullptr;
    GUI::ComboLineCtrlC* m_poCodeLine = nullptr;
    GUI::ComboLineCtrlC* m_apoCoordLines[COORD_COUNT] = {};
};
} // namespace ABL
