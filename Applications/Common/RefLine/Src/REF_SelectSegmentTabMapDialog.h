#pragma once
#include "ABLMap/MapDialogC.h"
#include "Common/StringC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
class GraphicsLayerC;
}

namespace REF
{
class SelectSegmentModelC;

// The segment step's map: the data job's points, lines and areas, and every segment of the
// line as an arrow numbered in the direction of use, the chosen one selected; a tapped
// segment becomes the chosen one.
class SelectSegmentTabMapDialogC : public ABL::MapDialogC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    static constexpr long LID_DbPoint = 1;
    static constexpr long LID_DbLine = 2;
    static constexpr long LID_DbArea = 4;
    static constexpr long LID_Graphics = 8;
    static constexpr long LID_Cad = 32;
    static constexpr long CTL_Line = 1;

    SelectSegmentTabMapDialogC(SelectSegmentModelC* poModel, ODM::DbDatabaseC* poJob);
    ~SelectSegmentTabMapDialogC() override;
    SelectSegmentTabMapDialogC(const SelectSegmentTabMapDialogC&) = delete;
    SelectSegmentTabMapDialogC& operator=(const SelectSegmentTabMapDialogC&) = delete;

    void OnDialogCreated() override;
    // Drawn again only for another line or direction; the view fitted only for another line.
    void OnDialogActivated() override;
    void Execute(long lEventId, long lDetail) override;
    void OnMapSelection(long lEventId, long lDetail);
    void DrawSegments();
    void SelectCurrentSegment();
    void Reverse();
    ABL::GraphicsLayerC* GetGraphicsLayer() const;
    unsigned long GetDrawCount() const { return m_ulDrawCount; }
    unsigned long GetFitCount() const { return m_ulFitCount; }

private:
    SelectSegmentModelC* GetSegmentModel() const;
    void FitToLine();

    StringC m_strLineName;
    bool m_bReverse = false;
    unsigned long m_ulDrawCount = 0;
    unsigned long m_ulFitCount = 0;
};
} // namespace REF
