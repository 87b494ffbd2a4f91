/*
 * Lets a test work the reference entry without the list that normally opens it, and then look at
 * the job for the result. Points are stored first, because the entry proposes the job's first
 * points when it starts; Start then builds model, controller and application. The method is chosen
 * before points and values, because it decides which lines the page has. PressF1 ends the input,
 * after which m_lClosedWith, m_vlMessages and Stored tell what came of it. A test that starts
 * several entries deletes the applications in between.
 */
#pragma once
// The entry of a reference line or arc started on the job "Refs" as the reference list starts it,
// with the helpers that fill its input page and read what it stored.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/DataManagementControllerC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/JobComboBoxC.h"
#include "GUI/InfoMessage.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/PolycurveC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "STO_ManageNewEditInputController.h"
#include "STO_ManageNewEditInputDlg.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceConfigSet.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceNewEditController.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"

#include "ReferenceJobFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

namespace
{
using Dlg = STO::ManageNewEditInputDlgC;
using Lines = STO::ACS::ManageReferenceLinesAccessorC;
using Arcs = STO::ACS::ManageReferenceArcsAccessorC;

// The exit code goes to the test's own variable: the application is gone once it has closed.
class ClosingApplicationC : public GUI::ApplicationC
{
public:
    // Zero stands for "not closed yet": each start resets the code, so a 0 after F1 means the
    // entry refused the input and stayed open.
    explicit ClosingApplicationC(long& lClosedWith) : m_lClosedWith(lClosedWith) { m_lClosedWith = 0; }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        // Noted before the base class handles the close.
        m_lClosedWith = lExitCode;
        GUI::ApplicationC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }

private:
    long& m_lClosedWith;
};

class ReferenceEntryTest : public ReferenceJobFixture
{
protected:
    void SetUp() override
    {
        ReferenceJobFixture::SetUp();
        // Reports left by an earlier test would otherwise count in the checks that expect none.
        UTL::ClearAssertionReports();
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            // Numbers are kept in the order the boxes appear, also those shown while the entry
            // starts; a test clears the list before the step it wants to check.
            m_vlMessages.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
    }
    void TearDown() override
    {
        // A fault set with FailAt but never reached must not strike the clean-up or the next test.
        ODM::DbFaultC::Clear();
        ReferenceJobFixture::TearDown();
    }
    ODM::DbObjectC Point(const wchar_t* pszId, double dEast, double dNorth, double dHeight = 100.0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        return m_poDb->StorePoint(oPoint);
    }
    // The entry started as the reference list starts it.
    STO::ManageReferenceNewEditControllerC* Start(bool bNew, long lKind, const ODM::DbFeatureRefC& oEdit = {})
    {
        // The model is filled completely before the controller gets it and the application starts,
        // since the page takes its first contents from it.
        m_poModel = new STO::ManageReferenceNewEditModelC();
        m_poModel->SetNew(bNew);
        m_poModel->SetProposedId(StringC(L"R1"));
        m_poModel->SetDatabase(m_poDb.get());
        m_poModel->SetArc(lKind);
        if (!bNew)
            m_poModel->SetReferenceFeature(oEdit);
        m_poEntry = new STO::ManageReferenceNewEditControllerC();
        m_poEntry->SetModel(m_poModel);
        m_poApplication = new ClosingApplicationC(m_lClosedWith);
        m_poApplication->AddController(1, m_poEntry, true);
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 4711);
        return m_poEntry;
    }
    Dlg* Page() const { return m_poEntry->GetInputController()->GetInputDialog(); }
    GUI::ComboLineCtrlC* Line(long lId) const { return Page()->GetLine(lId); }
    ABL::DataManagementPointCtrlC* Chooser(long lId) const
    {
        // Null both for a line the page does not have and for one without a point chooser, as with
        // a stored reference.
        return dynamic_cast<ABL::DataManagementPointCtrlC*>(Line(lId));
    }
    // Needs a line with a chooser. A failed ASSERT leaves only this helper, and the test goes on.
    void Choose(long lId, const ODM::DbObjectC& oPoint) const { ASSERT_TRUE(Chooser(lId)->SelectedPointRef(oPoint)); }
    void Method(long lMethod) const
    {
        ASSERT_TRUE(Line(Dlg::LINE_Method)->OnSelect(lMethod));
    }
    void SetValue(long lId, double dValue) const
    {
        GUI::ComboLineCtrlC* poLine = Line(lId);
        // Takes the first input the line has: distance, then azimuth, then grade. Angles are in
        // radians, and a grade is given as an angle too: 10 % is pi/2 - atan(0.1), about 1.471.
        GUI::ComboLineNumberInputC* poInput =
            poLine->GetDistanceInputCtrl() ? poLine->GetDistanceInputCtrl()
            : poLine->GetAngleAzInputCtrl() ? poLine->GetAngleAzInputCtrl()
                                            : poLine->GetGradeInputCtrl();
        ASSERT_TRUE(poInput->SetValue(dValue));
    }
    std::vector<long> ShownLines() const
    {
        std::vector<long> vecIds;
        for (size_t n = 0; n < Page()->GetCtrlCount(); ++n)
        {
            // Controls with an id of 0 or below are not input lines and are left out.
            if (Page()->GetCtrlAt(n)->GetId() > 0)
                vecIds.push_back(Page()->GetCtrlAt(n)->GetId());
        }
        return vecIds;
    }
    // Once the input is accepted the entry closes, so read m_lClosedWith and the job afterwards
    // rather than the page.
    void PressF1() const
    {
        m_poEntry->DispatchFunctionKey(GUI::FKEY_F1);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // A missing name fails the test but still returns an empty feature.
    ODM::DbFeatureC Stored(const wchar_t* pszName) const
    {
        ODM::DbFeatureC oFeature;
        const ODM::DbObjectC oRef = m_poDb->FindFeature(StringC(pszName));
        EXPECT_FALSE(oRef.IsNull()) << StringC(pszName).ToUtf8();
        if (!oRef.IsNull())
            m_poDb->LoadFeature(oRef, oFeature);
        return oFeature;
    }
    // The segment belongs to the shape, so spShape must be kept as long as the pointer is used;
    // the feature itself may be a temporary. Null unless the shape is a polycurve of exactly one
    // segment.
    static const GMP::SegmentC* Segment(const ODM::DbFeatureC& oFeature,
                                        GMP::RefCountPtrC<GMP::GeometryBaseC>& spShape)
    {
        spShape = oFeature.GetShape();
        const auto* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
        return poCurve == nullptr || poCurve->GetSegmentCount() != 1 ? nullptr : poCurve->GetSegment(0);
    }

    // Set anew by each Start and not to be used once the applications are deleted.
    STO::ManageReferenceNewEditModelC* m_poModel = nullptr;
    STO::ManageReferenceNewEditControllerC* m_poEntry = nullptr;
    ClosingApplicationC* m_poApplication = nullptr;
    long m_lClosedWith = 0;
    std::vector<long> m_vlMessages;
};
} // namespace
