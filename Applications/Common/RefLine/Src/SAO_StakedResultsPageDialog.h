#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbGenericResultC.h"

#include <functional>
#include <memory>

namespace ABL
{
class PointIdModelC;
}
namespace GUI
{
class ComboLineCtrlC;
}
namespace REF
{
class RefLineModelC;
namespace ACS
{
class DbSurveyResultAccessorC;
}
} // namespace REF

namespace SAO
{
class SaoModelC;

// What the general and the coordinates page of a stored result have alike: the point id,
// the heights (design, measured, difference) and the two lines of a new design height that
// stand in the page only while the viewer edits, given their command ids so that what is
// typed there reaches the viewer with them.
class SaoStakedResultsPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long LINE_DesignHeight = 4;
    static constexpr long LINE_MeasHeight = 5;
    static constexpr long LINE_DeltaHeight = 6;
    static constexpr unsigned long TOK_DESIGN_HEIGHT = 177;
    static constexpr unsigned long TOK_MEAS_HEIGHT = 176;

    ~SaoStakedResultsPageDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    SaoModelC* GetSaoModel() const;
    void SetResultKey(const ODM::DbGenericResultC& oResultKey) { m_oResultKey = oResultKey; }
    const ODM::DbGenericResultC& GetResultKey() const { return m_oResultKey; }

    // What is typed in the edit lines into the cut-sheet model.
    virtual void StoreEditValues();
    // The edit lines into the page (emptied) or out of it.
    void ShowEditLines(bool bOn);
    bool AreEditLinesShown() const { return m_bEditLinesShown; }
    void FocusVertOffsetCorrection();
    void FocusPointId();
    StringC GetPointIdText() const;
    OBS::SubjectC* GetPointIdChangeSource() const;
    OBS::SubjectC* GetVertOffsetCorrectionChangeSource() const;
    OBS::SubjectC* GetNewDesignHeightChangeSource() const;

protected:
    SaoStakedResultsPageDialogC(GUI::ModelC* poModel, ABL::PointIdModelC* poPointIdModel, long lVertOffsetCommand,
                                long lNewDesignHeightCommand);

    REF::RefLineModelC* GetRefLineModel() const;
    // A value line of the page: a chainage (bChainage), shown in the station notation the
    // cut sheet writes, or a distance, captioned with a text of the reference-line texts;
    // read-only unless bReadWrite.
    static GUI::ComboLineCtrlC* CreateValueLine(long lId, unsigned long ulCaption, bool bChainage, bool bReadWrite);
    // The framework's point-id line on the viewer's point-id model.
    void CreatePointIdLine(bool bReadWrite);
    // The line before which the edit lines stand.
    virtual long GetEditAnchorId() const = 0;
    // The design, edit and measured heights as the cut-sheet model has them.
    void ShowHeights(const SaoModelC& oSaoModel);
    void ShowPointId();
    enum class ReadE
    {
        Read,
        // Without a record or for another mode: the lines the record fills are emptied.
        NothingRead,
        // A job error, shown: the page keeps what it showed.
        Failed
    };
    // Reads the shown record with the accessor of the application mode, inside a read
    // transaction.
    ReadE ReadRecord(const std::function<void(const REF::ACS::DbSurveyResultAccessorC&)>& fnRead) const;
    static void SetValue(GUI::ComboLineCtrlC* poLine, double dValue);
    static void SetStation(GUI::ComboLineCtrlC* poLine, double dChainage);
    static void SetEmpty(GUI::ComboLineCtrlC* poLine);
    static double GetValue(const GUI::ComboLineCtrlC* poLine);

    GUI::ComboLineCtrlC* m_pComboPointId = nullptr;
    GUI::ComboLineCtrlC* m_pComboDesignHeight = nullptr;
    GUI::ComboLineCtrlC* m_pComboVertOffsetCorrection = nullptr;
    GUI::ComboLineCtrlC* m_pComboNewDesignHeight = nullptr;
    GUI::ComboLineCtrlC* m_pComboMeasHeight = nullptr;
    GUI::ComboLineCtrlC* m_pComboDeltaHeight = nullptr;
    ODM::DbGenericResultC m_oResultKey;
    ABL::PointIdModelC* m_pPointIdModel = nullptr;

private:
    bool m_bEditLinesShown = false;
};
} // namespace SAO
