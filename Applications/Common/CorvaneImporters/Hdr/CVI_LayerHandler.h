#pragma once
#include "CNV_Elements.h"

#include "GUI/MapDrawingInfo.h"
#include "GUI/ModelC.h"

#include <optional>

namespace ABL
{
class GraphicsLayerC;
}
namespace GUI
{
class MapDialogC;
}

namespace CVI
{
// The user's decisions about the stringlines of one layer, written at once into the layer:
// on a road layer which of its own lines are imported and which is the centreline, on a
// rail layer which lines of the whole design are the track centreline, the chainage
// centreline and the rails. A map, once attached, follows them: one curve per listed line
// (element id = index + 1), the imported lines as the selection (road) and every role in
// its own width and colour over the line's own look, which comes back when the role moves
// away. Lines are the same line when their names are equal.
class LayerHandler : public GUI::ModelC
{
public:
    // The look of a master alignment: red, width 1, dashed.
    static constexpr unsigned long MASTERLINE_PATTERN = 0x00ff00ffUL;
    static constexpr unsigned short ROLE_WIDTH = 2;
    // The road's centreline in the surveyor's dash and dot, told apart from the dashed
    // master alignments and the solid lines.
    static constexpr unsigned long CENTRELINE_PATTERN = 0x0783ffffUL;

    LayerHandler(CNV::LayerElmC* pLayer, CNV::AlignmentVector* pDesignAlignments);
    ~LayerHandler() override;

    CNV::LayerElmC* GetLayer() const { return m_pLayer; }
    bool IsRailMode() const { return m_pLayer->IsRail(); }
    // The lines of the page: the layer's own (road), every line of the design (rail).
    const CNV::AlignmentVector& GetListed() const;
    const CNV::AlignmentVector* GetDesignAlignments() const { return m_pDesignAlignments; }
    int GetCentrelineIndex() const { return m_oCentreline.nIndex; }
    int GetSelectedIndex() const { return m_nSelectedIndex; }
    void SetNameEditable(bool bEditable) { m_bNameEditable = bEditable; }
    bool IsNameEditable() const { return m_bNameEditable; }
    bool GetShowNames() const { return m_bShowNames; }
    // Null while no line is picked.
    CNV::AlignmentRef GetSelectedAlignment() const;

    void AttachMap(ABL::GraphicsLayerC& oMapLayer, GUI::MapDialogC& oMap, bool bShowNames);
    void SetShowNames(bool bShow);
    // The labels again after a line was renamed: the picked one, else all.
    void RefreshMapNames();
    void SetSelectedIndex(int nIndex);

    // Road decisions.
    void SetCentreline(int nIndex);
    void ActivateStringline(int nIndex);
    // The centreline stays imported.
    void DeactivateStringline(int nIndex);
    void ActivateAll();
    void DeactivateAll();
    // The map's selection becomes the imported lines, the centreline kept.
    void TakeOverMapSelection();

    // Rail decisions; -1 takes the role away. A rail chosen again loses its role; a line
    // that becomes the track centreline or a rail loses the other of these roles.
    void SetTrackCentreline(int nIndex);
    void SetChainageCentreline(int nIndex);
    void SetRailLeft(int nIndex);
    void SetRailRight(int nIndex);

private:
    enum RoleE
    {
        ROLE_Track,
        ROLE_Chainage,
        ROLE_Left,
        ROLE_Right,
        ROLE_Count
    };
    // Where a role's line stands and the look its element had before it was marked.
    struct RoleS
    {
        int nIndex = -1;
        GUI::CurveDrawingInfoC oSaved;
    };
    static bool IsSameAlignment(const CNV::AlignmentRef& spFirst, const CNV::AlignmentRef& spSecond);
    CNV::AlignmentRef GetRole(RoleE eRole) const;
    void StoreRole(RoleE eRole, const CNV::AlignmentRef& spLine);
    void SetRole(RoleE eRole, int nIndex);
    RoleS& Role(RoleE eRole);
    unsigned long RoleColour(RoleE eRole) const;
    // Marks the element of a role: its look saved, then width 2 in the role's colour.
    // In the line's own dashes unless a pattern is given.
    void Highlight(RoleS& oRole, unsigned long ulColour, std::optional<unsigned long> oPattern = std::nullopt);
    void Restore(const RoleS& oRole);
    bool IsSelected(int nIndex) const;
    void Select(int nIndex);
    void Unselect(int nIndex);
    void Redraw();

    GUI::MapDialogC* m_pMap = nullptr;
    ABL::GraphicsLayerC* m_pMapLayer = nullptr;
    CNV::LayerElmC* m_pLayer;
    CNV::AlignmentVector* m_pDesignAlignments;
    // The centreline on a road layer, the track centreline on a rail layer.
    RoleS m_oCentreline;
    RoleS m_oChainage;
    RoleS m_oLeft;
    RoleS m_oRight;
    int m_nSelectedIndex = -1;
    bool m_bNameEditable = false;
    bool m_bShowNames = false;
};
} // namespace CVI
