#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI

namespace STO
{
class DeltaValueC;
class StakeoutModelC;

// The page of the difference check: the design point's id, the id the measured point is
// stored under, the height difference as cut or fill and the 2D and 3D differences, each
// marked when it exceeds its limit. The sensor's page adds two lines of its own. The
// lines are laid out anew at every activation, so a changed DTM use shows at once. The
// order of the virtual operations is an interface between libraries.
class DiffCheckDialogC : public GUI::StandardDialogC
{
public:
    enum LineE : long
    {
        LINE_StakePoint = 1,
        LINE_StorePoint = 2,
        LINE_SensorA = 3,
        LINE_SensorB = 4,
        LINE_Height = 5,
        LINE_Delta2d = 6,
        LINE_Delta3d = 7
    };
    // The stake-out texts of the way to go, which both sensors' lines show in stake mode 1.
    enum WayTokenE : unsigned long
    {
        TOK_Out = 97,
        TOK_Right = 98,
        TOK_Left = 99,
        TOK_In = 100
    };

    explicit DiffCheckDialogC(StakeoutModelC* poModel);

    virtual void Rebuild(long lArgument, long lReserved);
    // Replaces every line by new ones; DTM only shows the ids and the height difference.
    virtual void LayoutControls(long lArgument, long lReserved);
    // The sensor's own lines; null for none.
    virtual GUI::ComboLineCtrlC* CreateSensorLineA() = 0;
    virtual GUI::ComboLineCtrlC* CreateSensorLineB() = 0;

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    // The store point's id, as edited, becomes the survey's point id.
    void StoreCtrls() override;

    // Null, reported, when the model is no stake-out model.
    StakeoutModelC* GetStakeModel() const;

protected:
    // The stake mode of the settings; -1 without a model.
    long GetStakeMode() const;
    // A sensor's line: a number line of the kind (an angle, a direction, a distance),
    // shown only and empty until it is filled.
    static GUI::ComboLineCtrlC* NewSensorLine(short nInputType, unsigned long ulToken);
    // Labels the sensor's line of that id and shows the value; an invalid difference
    // empties it.
    void ShowSensorLine(long lId, const DeltaValueC& oDelta, double dShown, unsigned long ulToken) const;

private:
    GUI::ComboLineCtrlC* Line(long lId) const;
    void AddLine(GUI::ComboLineCtrlC* poLine, long lId);

    StakeoutModelC* m_poModel;
};
} // namespace STO
