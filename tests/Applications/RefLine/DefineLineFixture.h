/*
 * Opens a data job in a settings folder, makes it the framework's data job and brings the
 * application to its line step, so that tests can work the step by keys. SetUp builds on the base
 * fixture, whose settings folder it uses as the data folder, and TearDown undoes it in reverse
 * before calling the base. Lines are put into the job either through the toolkit with Store or as
 * a bare feature with StoreShape, normally before OpenLineStep, so that the step finds them. Each
 * message box is answered with F1, and its number and text go to m_vecBoxes and m_vecTexts for the
 * test to compare.
 */
#pragma once
// The reference-line application on a data job "RefLine" of its own data folder, with the
// definition steps built by the library, questions answered and recorded.
#include "REF_DefineLineTabController.h"
#include "RefLineApplFixture.h"

#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GTK_Model.h"
#include "GTK_Reference2D.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace RefLineTest
{
class DefineLineFixture : public RefLineApplFixture
{
protected:
    void SetUp() override
    {
        // The base must run first, as m_oSettings is used on the next line.
        RefLineApplFixture::SetUp();
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oSettings->GetPath()));
        m_oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"RefLine"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, m_poJob.get(), m_poJob->GetJobInfo(),
                                               ABL::AppSystemInfoC::eLocalMemory);
        // The handler captures this fixture, so TearDown has to remove it before the fixture goes.
        // Answering at once keeps a modal box from waiting for a key.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
        });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // The applications go while the job is still there, and the framework lets go of its plain
        // pointer to the job before the job itself is destroyed.
        GUI::AppManagerC::Instance().DeleteApplications();
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, nullptr, ODM::JobInfoC(),
                                               ABL::AppSystemInfoC::eLocalMemory);
        m_poJob.reset();
        RefLineApplFixture::TearDown();
    }

    // A job line or area of straights through the corners, stored as the toolkit stores it.
    ODM::DbObjectC Store(const wchar_t* pszName, int nType, const std::vector<std::pair<double, double>>& vecCorners,
                         double dStartChainage = 0.0)
    {
        GTK::GtkModelC oStore;
        auto* poReference = new GTK::GtkReference2DC(nType, false);
        // Joins each corner to the next, so five corners give four segments. An area has to repeat
        // its first corner at the end to be closed. Writing n + 1 on the left keeps an empty list
        // from wrapping round.
        for (size_t n = 0; n + 1 < vecCorners.size(); ++n)
        {
            GMP::LineC oLine;
            EXPECT_EQ(0, oLine.Create(GMP::Point3DC(vecCorners[n].first, vecCorners[n].second, 0.0),
                                      GMP::Point3DC(vecCorners[n + 1].first, vecCorners[n + 1].second, 0.0)));
            EXPECT_EQ(GTK::RES_OK, poReference->AppendSegment(&oLine));
        }
        poReference->SetName(StringC(pszName));
        poReference->SetStartChainage(dStartChainage);
        oStore.m_poReference = poReference;
        // The feature is returned by its reference, so the toolkit's geometry can be deleted once
        // it is stored.
        const ODM::DbObjectC oFeature = oStore.StoreReferenceGeometry(m_poJob.get(), false, false);
        EXPECT_FALSE(oFeature.IsNull());
        oStore.DeleteReferenceGeometry();
        return oFeature;
    }
    // A line as the key-in writes it: a plain line of the segments, no record.
    ODM::DbObjectC StoreShape(const wchar_t* pszName, const GMP::Polyline2DC& oShape, double dTime = 0.0)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetShape(oShape);
        oFeature.SetName(StringC(pszName));
        oFeature.SetCreationTime(dTime);
        oFeature.SetModificationTime(dTime);
        oFeature.SetType(4);
        oFeature.SetLineType(1);
        // The insert is committed before the reference is returned, so a step opened afterwards
        // can read the line.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oStored = m_poJob->InsertFeature(oFeature);
        oTransaction.Commit();
        return oStored;
    }
    static GMP::Polyline2DC Arc()
    {
        GMP::CircularArcC oArc;
        // The ends lie 20 apart with a radius of 10, so the chord is the diameter and the arc a
        // half circle, 10 times pi or about 31.416 long.
        EXPECT_EQ(0, oArc.Create(GMP::Point3DC(0.0, 0.0, 0.0), GMP::Point3DC(20.0, 0.0, 0.0), 10.0, true));
        GMP::Polyline2DC oShape;
        EXPECT_EQ(0, oShape.AddSegment(oArc));
        return oShape;
    }

    // The application on the line step of the task.
    // fnBefore sets the model up before the step is made.
    void OpenLineStep(long lTask, const std::function<void()>& fnBefore = {})
    {
        // The model exists once the application has started, which is why fnBefore runs after this
        // and before the task is closed with CONT, the act that leads to the line step. The final
        // assertion leaves this helper only; the calling test goes on.
        Start(false);
        Running()->SetDefinitionsMade(false);
        if (fnBefore)
        {
            fnBefore();
        }
        Model().SetTask(lTask);
        CloseAs(App::CTL_SELECT_TASK, GUI::EC_KEY_CONT);
        ASSERT_EQ(App::CTL_SELECT_LINE, ActiveId()) << Reports();
    }
    static REF::DefineLineTabControllerC* LineStep()
    {
        // Null if the application has no controller under that id or one of another type.
        return dynamic_cast<REF::DefineLineTabControllerC*>(Running()->GetController(App::CTL_SELECT_LINE));
    }
    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        Dispatch();
    }

    // Declared before the job, which is built with a pointer to it; members are destroyed in
    // reverse order, so the connection outlasts the job.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
    std::vector<long> m_vecBoxes;
    std::vector<std::string> m_vecTexts;
};
} // namespace RefLineTest
