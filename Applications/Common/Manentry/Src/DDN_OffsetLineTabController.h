#pragma once
#include "Common/StringC.h"
#include "GUI/TabbedControllerC.h"

#include <memory>

namespace ABL
{
class IdGeneratorC;
}
namespace GUI
{
class ApplicationC;
}

namespace DDN
{
class DMDataNewModelC;
class OffsetLineInputDialogC;
class OffsetLineMapDialogC;

// The offset line: the input page and the map page; F1 stores the line parallel to the
// chosen job line or area, points at its vertices, both, or one design point, says what
// it stored and closes. The mode and the chosen line are offered again at the next start.
class OffsetLineTabControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr long DLG_INPUT_TAB = 1;
    static constexpr long DLG_MAP_TAB = 2;
    static constexpr short PAGE_Input = 0;
    static constexpr short PAGE_Map = 1;
    // The settings kept between runs.
    static constexpr unsigned long SET_Offset = 3;

    OffsetLineTabControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);
    ~OffsetLineTabControllerC() override;
    OffsetLineTabControllerC(const OffsetLineTabControllerC&) = delete;
    OffsetLineTabControllerC& operator=(const OffsetLineTabControllerC&) = delete;

    DMDataNewModelC* GetDataNewModel() const;
    void Setup() override;
    void OnControllerActivated() override;
    // The choice of line goes with the surveyor from one page to the other.
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;
    bool LoadSettings();
    bool SaveSettings() const;
    OffsetLineInputDialogC* GetInputDialog() const { return m_poInputDialog; }
    OffsetLineMapDialogC* GetMapDialog() const { return m_poMapDialog; }

private:
    // The chosen line put into the input page by the program: its direction stays.
    void ChooseOnInputPage(const StringC& strName);
    void ProposeLineName();
    // The number of points stored (the design point, or those at the offset line's
    // vertices in order, each in a transaction of its own).
    long StoreDesignPoint();
    long StoreVertexPoints(bool bReverse);
    bool StoreOffsetLine(bool bReverse);

    OffsetLineInputDialogC* m_poInputDialog = nullptr;
    OffsetLineMapDialogC* m_poMapDialog = nullptr;
    std::unique_ptr<ABL::IdGeneratorC> m_poLineIds;
    std::unique_ptr<ABL::IdGeneratorC> m_poPointIds;
};
} // namespace DDN
