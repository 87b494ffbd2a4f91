/*
 * Sets up a key-in model on the base fixture's job and lets a test store lines and areas, choose
 * one with an offset and read the computed point. The model data and the toolkit model get the
 * same database, so both work on one job. Each message box is answered by a callback that records
 * its number, text and keys and returns the key held in m_unAnswer, which a test therefore sets
 * before the step that asks. Geometry is stored through a separate toolkit model, so the model
 * under test meets it only through the job.
 */
#pragma once
// The key-in model on a data job of lines and areas stored as the toolkit stores them,
// every question answered with the key set and recorded.
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "GTK_DesignPointsManager.h"
#include "GTK_Model.h"
#include "GTK_Reference2D.h"

#include "GMP/LineC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ModelHandlerC.h"

#include "KeyInFixture.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class KeyInOffsetFixture : public KeyInFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because m_poDb is handed to both models below.
        KeyInFixture::SetUp();
        m_poModel = new DDN::DMDataNewModelC();
        m_oHolder.SetModel(m_poModel);
        m_poModel->GetModelData()->m_poDatabase = m_poDb.get();
        GTK::GtkModelC* poGtk = m_poModel->GetGtkModel();
        poGtk->SetDatabase(m_poDb.get());
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            std::vector<unsigned short> vecKeys;
            for (const auto& oKey : oBox.GetKeys())
                vecKeys.push_back(oKey.unIndex);
            m_vecKeys.push_back(vecKeys);
            // 99 stands for Enter; another value is the index of a function key counted from 0, so
            // 0 presses F1 and 5 presses F6.
            return std::optional<GUI::KeyC>(m_unAnswer == 99 ? GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)
                                                             : GUI::KeyC::Function(m_unAnswer));
        });
    }
    void TearDown() override
    {
        // The callback captured this fixture, so it is removed before the fixture goes.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        KeyInFixture::TearDown();
    }
    // A job line or area of straights through the corners; its feature.
    ODM::DbObjectC Store(const wchar_t* pszName, int nType, const std::vector<std::pair<double, double>>& vecCorners)
    {
        GTK::GtkModelC oStore;
        auto* poReference = new GTK::GtkReference2DC(nType, false);
        // Each pair of neighbouring corners makes one segment: 4 corners give 3. An area repeats
        // its first corner at the end to close. Writing n + 1 on the left keeps an empty list from
        // wrapping below zero.
        for (size_t n = 0; n + 1 < vecCorners.size(); ++n)
        {
            GMP::LineC oLine;
            EXPECT_EQ(0, oLine.Create(GMP::Point3DC(vecCorners[n].first, vecCorners[n].second, 0.0),
                                      GMP::Point3DC(vecCorners[n + 1].first, vecCorners[n + 1].second, 0.0)));
            EXPECT_EQ(GTK::RES_OK, poReference->AppendSegment(&oLine));
        }
        poReference->SetName(StringC(pszName));
        oStore.m_poReference = poReference;
        const ODM::DbObjectC oFeature = oStore.StoreReferenceGeometry(m_poDb.get(), false, false);
        EXPECT_FALSE(oFeature.IsNull());
        // Only after storing, which still needs the geometry; the returned feature refers to the
        // job.
        oStore.DeleteReferenceGeometry();
        return oFeature;
    }
    DDN::OffsetLineSettingsC& Settings() const { return m_poModel->GetModelData()->m_oOffsetSettings; }
    void Choose(const wchar_t* pszName, double dOffset, double dChainage, bool bReverse)
    {
        m_poModel->GetGtkModel()->m_strLineName = StringC(pszName);
        Settings().m_dOffset = dOffset;
        Settings().m_dChainage = dChainage;
        Settings().m_bReverse = bReverse;
        // Set by hand because the values bypass the input page, whose StoreCtrls would otherwise
        // decide whether the result is out of date.
        Settings().m_bChanged = true;
    }
    const GTK::DesignPointC& Point() const { return m_poModel->GetDesignPointsManager()->GetCurrentPoint(); }

    GUI::ModelHandlerC m_oHolder;
    DDN::DMDataNewModelC* m_poModel = nullptr;
    std::vector<long> m_vecBoxes;
    std::vector<std::string> m_vecTexts;
    std::vector<std::vector<unsigned short>> m_vecKeys;
    unsigned short m_unAnswer = 0;
};
