#pragma once
#include "REF_RefLineModelHandler.h"

#include "ABLMap/MapDialogC.h"
#include "Common/StringC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
class DbFeatureLayerC;
class GraphicsLayerC;
} // namespace ABL

namespace REF
{
class RefLineModelC;

// The map page of the line definition: the data job's points, lines, areas and drawings.
// A line or area tapped is drawn thick with an arrow in the direction the line is used;
// F3 and the context menu reverse that direction.
class DefineLineMapDialogC : public ABL::MapDialogC, public OBS::CommandC, public RefLineModelHandlerC
{
public:
    static constexpr long LID_DbPoint = 1;
    static constexpr long LID_DbLine = 2;
    static constexpr long LID_DbArea = 4;
    static constexpr long LID_Graphics = 8;
    static constexpr long LID_Cad = 32;
    static constexpr long CTL_Name = 3;
    static constexpr long DIALOG_NUMBER = 665;

    explicit DefineLineMapDialogC(RefLineModelC* poModel);
    ~DefineLineMapDialogC() override;
    DefineLineMapDialogC(const DefineLineMapDialogC&) = delete;
    DefineLineMapDialogC& operator=(const DefineLineMapDialogC&) = delete;

    void Execute(long lEventId, long lDetail) override;
    void OnDialogCreated() override;
    // A reverse done on the other page is drawn.
    void OnDialogActivated() override;
    void OnF3Pressed() override;
    // A line (detail 2) or area (detail 4) tapped (event 0): drawn, the other layer's
    // choice cleared and its name shown.
    virtual void OnMapSelectionChanged(long lEventId, long lDetail);

    bool HasSelection() const;
    unsigned long GetSelectedFeatureId() const;
    StringC GetSelectedFeatureName() const;
    void ReverseLine();
    void SelectLine(unsigned long ulLineId);
    bool IsShownReverse() const { return m_bShownReverse; }
    ABL::GraphicsLayerC* GetGraphicsLayer() const;

private:
    ABL::DbFeatureLayerC* GetFeatureLayer(long lId) const;
    bool DrawFeature(const ODM::DbObjectC& oFeature, unsigned long ulColour, bool bReverse);

    bool m_bShownReverse = false;
};
} // namespace REF
