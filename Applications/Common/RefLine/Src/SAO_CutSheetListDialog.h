#pragma once
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"
#include "OBS/SubjectC.h"

namespace SAO
{
class SaoModelC;
class SaoStakedPointsListCtrlC;

// The table of the points staked (or measured) against the line, in chainage order. The
// dialog makes the list's iterator on the cut-sheet model and deletes it when it goes.
class SaoCutSheetListDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long CONTEXT_NUMBER = 446;

    explicit SaoCutSheetListDialogC(GUI::ModelC* pModel);
    ~SaoCutSheetListDialogC() override;

    bool SetModel(GUI::ModelC* pModel) override;
    SaoModelC* GetSaoModel() const;
    SaoStakedPointsListCtrlC* GetListCtrl() const { return m_poListCtrl; }
    // Announces the table's events (another row chosen, a row confirmed).
    OBS::SubjectC& GetListChangeSource() { return m_oListChangeSource; }

private:
    SaoStakedPointsListCtrlC* m_poListCtrl = nullptr;
    OBS::SubjectC m_oListChangeSource;
    GUI::EventCallbackC m_oListCallback;
};
} // namespace SAO
