#pragma once
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
class DbPointLayerC;
class GraphicsLayerC;
class MapDialogC;
} // namespace ABL

namespace STO
{
class RefLineMapViewControllerDataC;

// The map page of a reference line or arc being entered: the job's points, lines, areas,
// drawings and track with the reference drawn from the entry's model. Tapping job points
// picks the reference's points in the order its method needs (start, second, end), a
// prompt naming the point to pick next; F3 opens the point editor on the selected point;
// the context menu turns the instrument to a point or a place. An existing reference
// offers no points to pick. The order of the virtual operations is an interface between
// libraries: the key-in's line map derives from it.
class RefLineMapViewControllerC : public OBS::CommandC, public GUI::ControllerC
{
public:
    static constexpr long ID_MapDlg = 1;
    static constexpr long CID_DataManagementPointEditController = 0;
    // The map's layers.
    static constexpr long LID_DbPoint = 1;
    static constexpr long LID_DbLine = 2;
    static constexpr long LID_DbArea = 3;
    static constexpr long LID_Graphics = 4;
    static constexpr long LID_Track = 5;
    static constexpr long LID_Cad = 6;
    static constexpr long LID_Dtm = 7;
    static constexpr long LID_Element = 8;
    // The stake-out texts asking for the start, second and end point.
    static constexpr unsigned long TOK_SelectStart = 134;
    static constexpr unsigned long TOK_SelectSecond = 135;
    static constexpr unsigned long TOK_SelectEnd = 136;

    explicit RefLineMapViewControllerC(GUI::ModelC* poModel);
    ~RefLineMapViewControllerC() override;
    RefLineMapViewControllerC(const RefLineMapViewControllerC&) = delete;
    RefLineMapViewControllerC& operator=(const RefLineMapViewControllerC&) = delete;

    // The map's selection announcement: a tap that selected a job point (0, 1) gives it to
    // the point being picked.
    void Execute(long lEventId, long lArgument) override;
    virtual void OnMapSelectionChanged(long lEventId, long lDetail);
    // Fits the map to the reference.
    virtual void ZoomToElement();
    virtual void UpdateGraphics();
    virtual bool IsDtmUsed();

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // Shows the point being picked selected, the reference drawn and in view; runs each
    // time the page is shown.
    virtual void SelectEditedPoint();
    bool TestControllerFlags(unsigned long ulFlags) const override;
    void Setup() override;
    bool SetModel(GUI::ModelC* poModel) override;
    void OnF3Pressed() override;

    RefLineMapViewControllerDataC* GetData() const { return m_poData; }
    bool IsPointLayerOff() const;
    // The point layer offers its points for picking unless switched off.
    void SetPointLayerOff(bool bOff);
    ABL::DbPointLayerC* GetDbPointLayer() const;
    ABL::GraphicsLayerC* GetGraphicsLayer() const;
    ABL::MapDialogC* GetMapDialog() const;
    void ShowPointPrompt();

private:
    void AddLayers(ABL::MapDialogC& oMap);
    void AddElementLayer(ABL::MapDialogC& oMap);
    void AddContextMenu(ABL::MapDialogC& oMap);
    void TakePickedPoint(const ODM::DbObjectC& oPoint, long& lActive);

    RefLineMapViewControllerDataC* m_poData;
};
} // namespace STO
