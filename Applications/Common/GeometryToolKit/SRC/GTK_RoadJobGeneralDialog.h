#pragma once
#include "Common/StringC.h"
#include "GTK_RoadJobPageTexts.h"
#include "GUI/StandardDialogC.h"

namespace ABL
{
class MemoryDeviceCtrlC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace GTK
{
class RoadJobModelC;

// The page of a road job's name, two description lines, creator and, for a new job, its
// memory device.
class RoadJobGeneralDialogC : public GUI::StandardDialogC
{
public:
    enum ModeE : short
    {
        MODE_New = 0,
        MODE_Edit = 1
    };
    enum LineE : long
    {
        LINE_Name = 1,
        LINE_Description1 = 2,
        LINE_Description2 = 3,
        LINE_Creator = 4,
        LINE_Device = 5
    };
    enum CheckE : long
    {
        CHECK_Accepted = 0,
        CHECK_Refused = 2
    };
    // The description is kept as two lines of this length joined by a line feed.
    static constexpr size_t LINE_LENGTH = 16;

    RoadJobGeneralDialogC(short nMode, const RoadJobPageTextsS& oTexts);

    void SetModel(RoadJobModelC* poModel) { m_pRoadJobDataModel = poModel; }
    // The first and the second line of a stored description.
    static void SplitDescription(const StringC& strDescription, StringC& strFirst, StringC& strSecond);

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    // CHECK_Accepted, or CHECK_Refused with the line to focus in lFocusId.
    long CheckInput(long& lFocusId);

private:
    StringC LineText(const GUI::ComboLineCtrlC* poLine) const;
    void SetLineText(GUI::ComboLineCtrlC* poLine, const StringC& strText);
    long Refuse(long lMessage, const StringC& strArgument, long& lFocusId);
    // The rules of a name a job is given, then whether the device has a job of that name.
    long CheckNewName(const StringC& strName, unsigned long ulDevice, long& lFocusId);
    long RefuseName(const std::string& strFault, long& lFocusId);
    long FocusName(long& lFocusId);

    RoadJobModelC* m_pRoadJobDataModel = nullptr;
    GUI::ComboLineCtrlC* m_poName;
    GUI::ComboLineCtrlC* m_poDescription1;
    GUI::ComboLineCtrlC* m_poDescription2;
    GUI::ComboLineCtrlC* m_poCreator;
    ABL::MemoryDeviceCtrlC* m_poDevice = nullptr;
    short m_nMode;
};
} // namespace GTK
