#pragma once
#include "Common/StringC.h"

#include <cstddef>

namespace GUI
{
class ComboLineCtrlC;
class ControllerC;
class FunctionKeyEventI;
class FunctionKeyI;
class StandardDialogC;
} // namespace GUI

namespace SensorData
{
class PositionC;
}

namespace ABL
{
class IdGeneratorC;
class PointStoreC;
class SurveyModelC;

// The page the framework's surveys share, whatever the sensor: the point id and code lines
// the surveyor types into, then east, north and height, which only the sensor fills. The
// dialog goes to the controller that adds it; the page keeps its lines to read and fill.
class SurveyPageC
{
public:
    static constexpr std::size_t COORD_COUNT = 3;

    SurveyPageC();

    // The page becomes the survey's dialog, and the survey gets its own title, which an
    // application may replace.
    void AddTo(GUI::ControllerC& oController);
    // On activation: the survey's title and the model's code preset.
    void Show(const GUI::ControllerC& oController, const SurveyModelC& oModel);

    GUI::StandardDialogC* GetDialog() const { return m_poDialog; }
    StringC GetTypedPointId() const;
    StringC GetTypedCode() const;
    void ShowPointId(const StringC& strPointId);
    void ShowCode(const StringC& strCode);
    // East, north and height of the sensor's position; empty while it has no plan position.
    void ShowPosition(const SensorData::PositionC& oPosition);
    // A point id the surveyor typed over the proposed one becomes the model's.
    void TakeTypedPointId(SurveyModelC& oModel) const;

    // F5 and F6 end the survey with the model's mode and end keys; a key whose id is 0 is
    // not offered at all.
    static void SetEndKeys(GUI::FunctionKeyI& oKeys, GUI::FunctionKeyEventI* poReceiver, const SurveyModelC& oModel);
    // F5 or F6 ends the survey with its key's id; a key with id 0 does nothing.
    static void CloseWithKey(GUI::ControllerC& oController, long lKeyId);
    // A survey's first activation starts its point store with the ids afresh; an active
    // store goes on with its ids.
    static void ActivateStore(PointStoreC& oStore, IdGeneratorC& oIds);

private:
    GUI::StandardDialogC* m_poDialog;
    GUI::ComboLineCtrlC* m_poPointIdLine = nullptr;
    GUI::ComboLineCtrlC* m_poCodeLine = nullptr;
    GUI::ComboLineCtrlC* m_apoCoordLines[COORD_COUNT] = {};
};
} // namespace ABL
