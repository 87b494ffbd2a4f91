#pragma once
#include "ABLMap/MapDialogC.h"
#include "Common/StringC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
class GraphicsLayerC;
}

namespace DDN
{
class DMDataNewModelC;

// The map page of an offset line: the data job's points, lines, areas and drawings. A line
// or area tapped becomes the one to offset, drawn thick with an arrow in its direction,
// and the result is drawn before it is stored: the offset line, or the peg of the design
// point with the construction lines from the chosen line to it. F3 and the context menu
// reverse the direction, which swaps the side of the offset.
class OffsetLineMapDialogC : public ABL::MapDialogC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    static constexpr long LID_DbPoint = 1;
    static constexpr long LID_DbLine = 2;
    static constexpr long LID_DbArea = 3;
    static constexpr long LID_Cad = 4;
    static constexpr long LID_Graphics = 5;
    // What a tap selected, as the map announces it.
    static constexpr long SEL_Line = 2;
    static constexpr long SEL_Area = 4;

    explicit OffsetLineMapDialogC(DMDataNewModelC* poModel);
    ~OffsetLineMapDialogC() override;
    OffsetLineMapDialogC(const OffsetLineMapDialogC&) = delete;
    OffsetLineMapDialogC& operator=(const OffsetLineMapDialogC&) = delete;

    DMDataNewModelC* GetDataNewModel() const;
    void OnDialogCreated() override;
    // A reverse done on the other page is drawn.
    void OnDialogActivated() override;
    void OnF3Pressed() override;
    void Execute(long lEventId, long lDetail) override;
    // A line or area chosen (event 0 with detail 2 or 4): it is drawn with the result, and
    // the other layer's choice is cleared.
    virtual void OnMapSelectionChanged(long lEventId, long lDetail);
    void SelectLine(long lFeatureKey);
    long GetSelectedLineKey() const;
    StringC GetSelectedLineName() const;
    void ReverseDirection();
    ABL::GraphicsLayerC* GetGraphicsLayer() const;

private:
    // Draws the chosen feature; false when it has no geometry to draw.
    bool DrawChosen(const ODM::DbObjectC& oFeature, unsigned long ulColour);
    void DrawOffsetLine();
    void DrawDesignPoint();
    void DrawConstruction(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo);

    bool m_bReverseDrawn = false;
};
} // namespace DDN
