#pragma once
#include "Common/StringC.h"
#include "GUI/TabbedControllerC.h"
#include "ODM/DbObjectC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace CV
{
class AlignmentInfoModelC;
class CogoAlignmentResultsInfoDialogC;
class CogoAlignmentResultsPlotDialogC;
class CogoAlignmentResultsPointsDialogC;
class CogoPointStorerC;
class PointInfoC;

// The results of the alignment information on three pages (list, one point's values,
// plot); STORE copies the marked points into the active job with a check record each.
class CogoAlignmentInfoOutputTabControllerC : public GUI::TabbedControllerC
{
public:
    CogoAlignmentInfoOutputTabControllerC();
    ~CogoAlignmentInfoOutputTabControllerC() override;

    void SetAlignmentInfoModel(AlignmentInfoModelC* poModel) { m_poModel = poModel; }
    CogoAlignmentResultsPointsDialogC* GetPointsDialog() const { return m_poPointsDialog; }
    CogoAlignmentResultsInfoDialogC* GetInfoDialog() const { return m_poInfoDialog; }
    CogoAlignmentResultsPlotDialogC* GetPlotDialog() const { return m_poPlotDialog; }

    void OnActiveControllerClosed(long, long) override {}
    void Setup() override;
    void OnControllerActivated() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;

    static StringC MakeStoredPointId(const StringC& strPointId);

private:
    // What STORE does with one marked point.
    struct StoreRunS;
    void StorePoint(StoreRunS& oRun, const ODM::DbObjectC& oSource, const PointInfoC& oInfo);
    static void DeleteStoredPoint(const ODM::DbObjectC& oPoint);
    void CopyPointToJob(ODM::DbDatabaseC* poDestDb, const ODM::DbObjectC& oSourcePoint, const StringC& strNewId);
    void WriteRecord(StoreRunS& oRun, const ODM::DbObjectC& oPoint, const PointInfoC& oInfo);

    AlignmentInfoModelC* m_poModel = nullptr;
    CogoAlignmentResultsPointsDialogC* m_poPointsDialog = nullptr;
    CogoAlignmentResultsInfoDialogC* m_poInfoDialog = nullptr;
    CogoAlignmentResultsPlotDialogC* m_poPlotDialog = nullptr;
};
} // namespace CV
