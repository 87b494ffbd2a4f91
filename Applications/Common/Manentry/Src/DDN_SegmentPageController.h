#pragma once
#include "GUI/ControllerC.h"

#include <memory>

namespace ABL
{
class IdGeneratorC;
}
namespace GUI
{
class ApplicationC;
class BaseCtrlC;
}

namespace DDN
{
class DMDataNewModelC;
class SegmentPointPageDlgC;

// The input page of a line or arc: its page of lines and the id of the line feature a
// new line gets, offered anew after every store. A line that continues another keeps
// that one's id.
class SegmentPageControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Page = 1;
    static constexpr long CTL_NewPoint = 1;

    ~SegmentPageControllerC() override;

    // 0 valid; otherwise what the page showed, with the line to focus (or null).
    long CheckInput(GUI::BaseCtrlC** ppoFocus) const;
    // The page's lines into the key-in model.
    void StoreInput() const;
    SegmentPointPageDlgC* GetPointPage() const;
    // After a store: the ids move on past what the job now holds, and what was entered is
    // kept for the next start.
    virtual void OnEntryStored(bool bNewLine);
    // The framework's entry of a new point of the job, on the key-in's next free point id.
    void OpenPointEntry();
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    // The line id from the other sequence, running or the surveyor's own.
    void OnShiftF5Pressed() override;

protected:
    SegmentPageControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);
    void AddPointPage(SegmentPointPageDlgC* poPage);
    DMDataNewModelC* GetDataNewModel() const;
    // The application whose settings keep what was entered: 12301 or 12302.
    long GetSettingsApplication() const { return m_lApplicationId; }

private:
    void SetIdModeKey();

    std::unique_ptr<ABL::IdGeneratorC> m_poLineIdGenerator;
    long m_lApplicationId;
};
} // namespace DDN
