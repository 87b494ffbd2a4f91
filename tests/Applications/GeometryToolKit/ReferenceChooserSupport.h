#pragma once
// A job with lines and areas as other programs write them, a toolkit model on it, and a
// running application whose screen holds a reference line, so that keys reach the
// chooser as they do on the controller.
#include "GtkTestSupport.h"

#include "GTK_Model.h"
#include "GTK_ReferenceComboBox.h"
#include "GTK_ReferenceComboLine.h"
#include "GTK_ReferenceSelectionController.h"
#include "GTK_ReferencesListIterator.h"

#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "GUI/KeyC.h"
#include "GUI/ScreenC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbFeatureC.h"

namespace GtkTest
{
class ReferenceChooserFixture : public JobFixture
{
protected:
    static constexpr long LINE_ID = 7;

    void SetUp() override
    {
        JobFixture::SetUp();
        m_poTransaction.reset(); // the list and the model read in transactions of their own
        UTL::ClearAssertionReports();
        m_poModel = new GTK::GtkModelC;
        m_poModel->AddRef();
        m_poModel->SetDatabase(&m_oJob);
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::ClearInfoMessage();
        m_poModel->DeleteReferenceGeometry();
        m_poModel->SetDatabase(nullptr);
        m_poModel->Release();
        JobFixture::TearDown();
    }

    // A feature of vertices, as a key-in or an import writes it, of the line type that
    // references are made of.
    ODM::DbObjectC StoreVertices(const wchar_t* pszName, short nKind, const std::vector<ODM::DbVertexS>& vecVertices,
                                 long lLineType = 1)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetLineType(lLineType);
        oFeature.SetGeometry(nKind, vecVertices);
        return m_oJob.InsertFeature(oFeature);
    }
    ODM::DbObjectC StoreLine(const wchar_t* pszName, double dEast = 0.0)
    {
        return StoreVertices(pszName, ODM::DbFeatureC::GK_Line, {{dEast, 0.0}, {dEast, 10.0}, {dEast + 5.0, 20.0}});
    }
    ODM::DbObjectC StoreArea(const wchar_t* pszName)
    {
        return StoreVertices(pszName, ODM::DbFeatureC::GK_Area, {{50.0, 0.0}, {60.0, 0.0}, {60.0, 10.0}});
    }

    // Starts an application whose screen has the reference line focused.
    void Start(bool bReadOnly = false)
    {
        class ScreenControllerC : public GUI::ControllerC
        {
        };
        auto* poApplication = new GUI::ApplicationC();
        auto* poScreen = new ScreenControllerC();
        auto* poDialog = new GUI::StandardDialogC();
        m_poLine = new GTK::GtkReferenceComboLineC(m_poModel, bReadOnly);
        m_poLine->SetId(LINE_ID);
        poDialog->AddCtrl(m_poLine);
        poScreen->AddDialog(1, poDialog, true);
        poApplication->AddController(100, poScreen, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
        m_poApplication = poApplication;
    }
    static void Press(const char* pszKey)
    {
        GUI::AppManagerC::Instance().PressKey(*GUI::KeyC::Parse(pszKey));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    GTK::GtkReferenceComboBoxC* Box() const { return m_poLine->GetReferenceBox(); }
    GTK::GtkReferenceSelectionControllerC* Chooser() const { return Box()->GetSelectionController(); }
    GTK::GtkReferencesListIteratorC* List() const { return m_poModel->m_poReferencesListIter; }
    std::string Current() const
    {
        const GTK::GtkReferenceRowDataC* poRow = List() == nullptr ? nullptr : List()->GetRowData();
        return poRow == nullptr ? std::string() : poRow->m_strName.ToUtf8();
    }
    // The caption of a key of the screen shown; "-" when the slot is empty.
    std::string KeyText(unsigned short unIndex) const
    {
        GUI::FKeyDef oDef;
        GUI::FunctionKeyEventI* poReceiver = nullptr;
        return GUI::AppManagerC::ResolveFunctionKey(m_poApplication, unIndex, oDef, poReceiver) ? oDef.strLable.ToUtf8()
                                                                                                 : "-";
    }
    static std::string Text(unsigned long ulToken) { return StringC(0, ulToken).ToUtf8(); }

    GTK::GtkModelC* m_poModel = nullptr;
    GTK::GtkReferenceComboLineC* m_poLine = nullptr;
    GUI::ApplicationC* m_poApplication = nullptr;
};
} // namespace GtkTest
