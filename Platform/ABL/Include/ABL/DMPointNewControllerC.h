#pragma once
#include "GUI/TabbedControllerC.h"

namespace GUI
{
class ComboLineCtrlC;
class StandardDialogC;
} // namespace GUI

namespace ABL
{
class DMPointNewModelC;

// The framework's entry of a new job point on its model: the point page (id, easting,
// northing, height, which may stay empty) and the code page. The id line offers the id
// model's id. F1 stores the point in the model's job and ends with exit code 1, the id
// model then proposing the next free id; an id the job holds already is refused with
// message 65, a point without id or place on the information line, and the entry stays.
class DMPointNewControllerC : public GUI::TabbedControllerC
{
public:
    enum LineE : long
    {
        LINE_Id = 1,
        LINE_East = 2,
        LINE_North = 3,
        LINE_Height = 4,
        LINE_Code = 5
    };
    static constexpr short PAGE_Point = 0;
    static constexpr short PAGE_Code = 1;

    DMPointNewControllerC();

    DMPointNewModelC* GetPointNewModel() const;
    void Setup() override;
    void OnF1Pressed() override;
    // Takes the id to store from the id line; the point-entry state then gives it.
    void PrepareStore();
    const StringC& GetStoringPointId() const { return m_strStoringId; }
    GUI::ComboLineCtrlC* Line(long lId) const;

private:
    GUI::ComboLineCtrlC* AddLine(GUI::StandardDialogC& oPage, long lId, short nInput, unsigned long ulLabel);
    // False, with the reason shown, when the point cannot be stored.
    bool StorePoint();

    GUI::StandardDialogC* m_poPointPage = nullptr;
    GUI::StandardDialogC* m_poCodePage = nullptr;
    StringC m_strStoringId;
};
} // namespace ABL
