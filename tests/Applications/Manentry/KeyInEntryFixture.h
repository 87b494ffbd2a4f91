/*
 * Gives tests the helpers to start the application on the fixture's own database, press their way
 * to an input page, fill its lines and read back what was stored. Open walks the whole path and
 * starts the application itself on first use; InputPage, Type and Shown then work on the page it
 * reached. Controllers are looked up through m_poApp at each call, so these helpers need a started
 * application. StartMenu and Open return null when the start, the menu choice or the method choice
 * fails, which a test asserts before it goes on.
 */
#pragma once
// New line and new arc driven as the surveyor does: the menu entry, the method, the input
// page's lines; every message box answered and its number kept.
#include "DDN_Application.h"
#include "DDN_MethodController.h"
#include "DDN_MethodDlg.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_SegmentPageController.h"
#include "DDN_SegmentPointPageDlg.h"
#include "DDN_SegmentTabController.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/AppC.h"
#include "GUI/MenuDialogC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbPointS.h"

#include "KeyInFixture.h"

#include <optional>
#include <vector>

class KeyInEntryFixture : public KeyInFixture
{
protected:
    using App = DDN::DMDataNewApplC;
    using Page = DDN::SegmentPointPageDlgC;

    void SetUp() override
    {
        KeyInFixture::SetUp();
        // The answer captures this fixture, so it must not outlive it: TearDown takes it out
        // again. Number and text are kept together before Enter is returned.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            m_vecBoxTexts.push_back(oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
    }
    void TearDown() override
    {
        // The fault state is shared by the whole process; a fault left by one test would otherwise
        // reach the next.
        ODM::DbFaultC::Clear();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        KeyInFixture::TearDown();
    }
    // Stores the point straight in the database, past the dialogs, so a test can have its points
    // before the application starts. The order is easting, northing, height.
    ODM::DbObjectC Point(const wchar_t* pszId, double dEast, double dNorth, double dHeight)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        return m_poDb->StorePoint(oPoint);
    }
    App* StartMenu()
    {
        // The job has to be set before the start, as the application works on the current data
        // job.
        UseAsJob(ABL::AppSystemInfoC::JM_DataJob, m_poDb.get());
        if (Start12301(0, 0) != 1)
            return nullptr;
        m_poApp = dynamic_cast<App*>(GUI::AppManagerC::Instance().GetActiveApplication());
        return m_poApp;
    }
    // The entry of the menu (2 new line, 3 new arc) by the method.
    DDN::SegmentTabControllerC* Open(long lEntry, long lMethod)
    {
        // A second call goes on in the running application. The menu must then be the active
        // dialog again, or the cast below gives null.
        if (m_poApp == nullptr && StartMenu() == nullptr)
            return nullptr;
        auto* poMenu = dynamic_cast<GUI::MenuDialogC*>(GUI::AppC::GetActiveController()->GetActiveDialog());
        if (poMenu == nullptr || !poMenu->SelectValue(lEntry))
            return nullptr;
        // Function keys count from zero: Function(0) is F1.
        Press(GUI::KeyC::Function(0));
        auto* poMethods = dynamic_cast<DDN::MethodDlgC*>(Methods(lEntry)->GetDialog(DDN::MethodControllerC::DLG_Method));
        if (poMethods == nullptr || !poMethods->GetSelectLine()->GetComboBoxInputCtrl()->SetSelectedId(short(lMethod)))
            return nullptr;
        Press(GUI::KeyC::Function(0));
        return Entry(lEntry);
    }
    GUI::ControllerC* Methods(long lEntry) const { return m_poApp->GetController(lEntry); }
    DDN::SegmentTabControllerC* Entry(long lEntry) const
    {
        GUI::ControllerC* poMethods = Methods(lEntry);
        return poMethods == nullptr ? nullptr
                                    : dynamic_cast<DDN::SegmentTabControllerC*>(
                                          poMethods->GetController(DDN::MethodControllerC::CTL_Entry));
    }
    Page* InputPage(long lEntry) const
    {
        DDN::SegmentTabControllerC* poEntry = Entry(lEntry);
        return poEntry == nullptr ? nullptr : poEntry->GetPageController()->GetPointPage();
    }
    // Returns void because the ASSERT macros need it. A failed one leaves only this function, not
    // the test that called it.
    static void Type(Page* poPage, long lLine, const wchar_t* pszText)
    {
        ASSERT_NE(nullptr, poPage->Line(lLine)) << lLine;
        ASSERT_TRUE(poPage->Line(lLine)->OnTextEntered(StringC(pszText))) << lLine;
    }
    static std::wstring Shown(Page* poPage, long lLine)
    {
        return poPage->Line(lLine) == nullptr ? L"(none)" : poPage->Line(lLine)->GetShownText().Std();
    }
    // The caption of the key as the active application defines it now, "(none)" without.
    static std::string KeyCaption(unsigned short unKey)
    {
        GUI::FKeyDef oKey;
        GUI::FunctionKeyEventI* poReceiver = nullptr;
        return GUI::AppManagerC::ResolveFunctionKey(GUI::AppManagerC::Instance().GetActiveApplication(), unKey, oKey,
                                                    poReceiver)
                   ? oKey.strLable.ToUtf8()
                   : std::string("(none)");
    }
    DDN::DMDataNewModelDataC& Data() const { return *m_poApp->GetDataNewModel()->GetModelData(); }
    size_t PointCount() const { return m_poDb->FindPoints(ODM::DbPointFilterS()).size(); }
    size_t LineCount() const { return m_poDb->FindFeatures(1).size(); }
    // Loaded anew at each call, so a feature read before an action still holds the earlier state
    // to compare with.
    ODM::DbFeatureC Feature(const wchar_t* pszName) const
    {
        ODM::DbFeatureC oFeature;
        m_poDb->LoadFeature(m_poDb->FindFeature(StringC(pszName), 1), oFeature);
        return oFeature;
    }
    ODM::DbPointS StoredPoint(const wchar_t* pszId) const
    {
        ODM::DbPointS oPoint;
        m_poDb->LoadPoint(m_poDb->FindPoint(StringC(pszId)), oPoint);
        return oPoint;
    }

    // Not owned: the base TearDown deletes the applications, after which this pointer dangles.
    App* m_poApp = nullptr;
    // Filled in step with m_vecBoxTexts, but tests may clear just one of them; after that, equal
    // indexes no longer mean the same box.
    std::vector<long> m_vlBoxes;
    std::vector<std::string> m_vecBoxTexts;
};
