/*
 * Wraps one result page in a controller: the constructor checks the model, builds the DialogT on
 * it and registers that dialog under DialogId, after which SetResultKey passes on the record to
 * show.
 */
#pragma once
#include "REF_RefLineModel.h"

#include "GUI/ControllerC.h"
#include "UTL/Report.h"

namespace SAO
{
class SaoModelC;

// A page of the stake-results viewer: one dialog on the reference-line model and the
// viewer's point-id model, whose keys are the viewer's.
template <class DialogT, long DialogId> class SaoStakedResultsPageControllerT : public GUI::ControllerC
{
public:
    static constexpr long DLG_Page = DialogId;

    SaoStakedResultsPageControllerT(GUI::ModelC* pModel, ABL::PointIdModelC* poPointIdModel)
    {
        // A refused model leaves the controller without a dialog; GetPageDialog then returns null
        // and SetResultKey does nothing.
        if (!SetModel(pModel))
        {
            return;
        }
        m_poDialog = new DialogT(pModel, poPointIdModel);
        AddDialog(DLG_Page, m_poDialog, true);
    }
    // The dialog was handed over with AddDialog, so only the pointer is dropped here.
    ~SaoStakedResultsPageControllerT() override { m_poDialog = nullptr; }

    bool SetModel(GUI::ModelC* pModel) override
    {
        // The type is tested first, so another kind of model is not passed on to the base class.
        if (dynamic_cast<REF::RefLineModelC*>(pModel) == nullptr || !GUI::ControllerC::SetModel(pModel))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        return true;
    }
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
    DialogT* GetPageDialog() const { return m_poDialog; }
    void SetResultKey(const ODM::DbGenericResultC& oKey)
    {
        if (m_poDialog != nullptr)
        {
            m_poDialog->SetResultKey(oKey);
        }
    }

private:
    DialogT* m_poDialog = nullptr;
};
} // namespace SAO
