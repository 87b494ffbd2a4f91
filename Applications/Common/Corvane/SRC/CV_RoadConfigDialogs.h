#pragma once
#include "GUI/StandardDialogC.h"

#include <initializer_list>
#include <vector>

namespace GUI
{
class BaseCtrlC;
class CheckBoxCtrlC;
class ComboLineCtrlC;
}

namespace CV
{
// One entry of a choice line: its value, its text token and, for the lists whose
// refusals are reported, the names the report gives.
struct ConfigChoiceS
{
    short nValue;
    unsigned long ulTok;
    const char* pszTok = nullptr;
    const char* pszValue = nullptr;
};

// The lines of the configuration pages, labelled by texts of module 10040 and bound to
// the item of their id.
void AddConfigChoices(GUI::ComboLineCtrlC& oLine, std::initializer_list<ConfigChoiceS> choices);
GUI::ComboLineCtrlC* ConfigChoiceLine(long lItemId, unsigned long ulPromptTok, std::initializer_list<ConfigChoiceS> choices);
GUI::ComboLineCtrlC* ConfigNumberLine(short nInputType, long lItemId, unsigned long ulPromptTok, double dMin, double dMax);
GUI::ComboLineCtrlC* ConfigDistanceLine(long lItemId, unsigned long ulPromptTok, double dMin, double dMax);
GUI::CheckBoxCtrlC* ConfigCheckBox(long lItemId, unsigned long ulTextTok);

// One line of a configuration page: the item it edits and whether it is set in under the
// line before.
struct ConfiguratorCtrlS
{
    long lItemId = 0;
    bool bIndented = false;
};

// The ordered lines of a configuration page, copied into the page that shows them.
class ConfiguratorControlsC
{
public:
    ConfiguratorControlsC() = default;
    virtual ~ConfiguratorControlsC() = default;

    void AddCtrl(long lItemId, bool bIndented);
    unsigned short GetCtrlCount() const { return static_cast<unsigned short>(m_vCtrls.size()); }
    // Past the end: reported, and an entry of item 0 (which no page shows).
    ConfiguratorCtrlS GetCtrl(unsigned short unIndex) const;

private:
    std::vector<ConfiguratorCtrlS> m_vCtrls;
};

class RoadConfigGraphicsControlsC : public ConfiguratorControlsC
{
public:
    RoadConfigGraphicsControlsC();
};

class RoadConfigDesignControlsC : public ConfiguratorControlsC
{
public:
    RoadConfigDesignControlsC();
};

class RoadConfigQualityControlsC : public ConfiguratorControlsC
{
public:
    RoadConfigQualityControlsC();
};

class RoadConfigTpsControlsC : public ConfiguratorControlsC
{
public:
    RoadConfigTpsControlsC();
};

// A configuration page: one line per entry of its list, made by CreateCtrl with the item
// id as line id, so that the configuration controller finds the line of an item.
class BaseConfigDialogC : public GUI::StandardDialogC
{
public:
    static constexpr unsigned short INDENT_Ctrl = 28;

    explicit BaseConfigDialogC(const ConfiguratorControlsC& oControls);

    // Adds the lines of the list in its order; entries of item 0 and items the page
    // cannot make are skipped.
    void AddCtrls();
    // The line of an item, null when the page does not know the item.
    virtual GUI::BaseCtrlC* CreateCtrl(long lItemId) = 0;

protected:
    // Dialog id, title (the panel title of the id) and help id.
    void SetupPage(long lDialogId, long lHelpId, bool bAddCtrls);

private:
    ConfiguratorControlsC m_oControls;
};

// Orientation, stake mode, bull's eye and beep.
class GraphicsPageDialogC : public BaseConfigDialogC
{
public:
    GraphicsPageDialogC(const ConfiguratorControlsC& oControls, bool bAddCtrls);
    GUI::BaseCtrlC* CreateCtrl(long lItemId) override;
};

// Working corridor, tangent points, slopes, line extension and scale factor.
class DesignPageDialogC : public BaseConfigDialogC
{
public:
    DesignPageDialogC(const ConfiguratorControlsC& oControls, bool bAddCtrls);
    GUI::BaseCtrlC* CreateCtrl(long lItemId) override;
};

// The tolerance check of stored points.
class QualityPageDialogC : public BaseConfigDialogC
{
public:
    QualityPageDialogC(const ConfiguratorControlsC& oControls, bool bAddCtrls);
    GUI::BaseCtrlC* CreateCtrl(long lItemId) override;
};

// Position updates and the telescope's auto-positioning.
class TpsPageDialogC : public BaseConfigDialogC
{
public:
    TpsPageDialogC(const ConfiguratorControlsC& oControls, bool bAddCtrls);
    GUI::BaseCtrlC* CreateCtrl(long lItemId) override;
};
} // namespace CV
