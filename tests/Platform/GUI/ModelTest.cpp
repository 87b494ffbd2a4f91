// Item models and the model handler's reference.
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class RecorderC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_vlIds.push_back(lEventId); }
    std::vector<long> m_vlIds;
};

TEST(ModelTest, TypedItemsAnnounceTheirChangeById)
{
    GUI::ModelC oModel;
    ASSERT_TRUE(oModel.DeclareItem(1, GUI::ModelC::VT_Real));
    ASSERT_TRUE(oModel.DeclareItem(2, GUI::ModelC::VT_String));
    EXPECT_FALSE(oModel.DeclareItem(1, GUI::ModelC::VT_Long));
    RecorderC oRecorder;
    oModel.GetSubject().Attach(&oRecorder);

    double dValue = 7.0;
    EXPECT_TRUE(oModel.IsItemEmpty(1));
    EXPECT_FALSE(oModel.GetItemVal(1, dValue));
    EXPECT_FALSE(oModel.SetItemVal(1, 3L));
    EXPECT_FALSE(oModel.SetItemVal(9, 1.0));
    EXPECT_FALSE(oModel.IsModified());
    EXPECT_TRUE(oModel.SetItemVal(1, 2.5));
    EXPECT_TRUE(oModel.GetItemVal(1, dValue));
    EXPECT_EQ(2.5, dValue);
    long lWrongType = 0;
    EXPECT_FALSE(oModel.GetItemVal(1, lWrongType));
    EXPECT_TRUE(oModel.SetItemVal(2, StringC(L"Kerb")));
    StringC strValue;
    EXPECT_TRUE(oModel.GetItemVal(2, strValue));
    EXPECT_EQ(StringC(L"Kerb"), strValue);
    EXPECT_TRUE(oModel.SetItemEmpty(1));
    EXPECT_FALSE(oModel.GetItemVal(1, dValue));
    oModel.NotifyChange(GUI::ModelC::ITEM_All);

    EXPECT_EQ((std::vector<long>{1, 2, 1, GUI::ModelC::ITEM_All}), oRecorder.m_vlIds);
    EXPECT_TRUE(oModel.IsModified());
    oModel.GetSubject().Detach(&oRecorder);
}

// Ids of every kind side by side, declared as a model grows: each item keeps its own value,
// a copy finds them all as well, and an id never declared is none of them.
TEST(ModelTest, ManyItemsKeepTheirOwnValuesInTheOriginalAndACopy)
{
    std::vector<long> vlIds;
    for (long l = 1; l <= 300; ++l)
    {
        vlIds.push_back(l);
    }
    for (long l : {-1L, -7000L, 5000L, 5002L, 1L << 32, (1L << 32) + 1, 123456789L, 0L})
    {
        vlIds.push_back(l);
    }
    GUI::ModelC oModel;
    for (size_t i = 0; i < vlIds.size(); ++i)
    {
        ASSERT_TRUE(oModel.DeclareItem(vlIds[i], GUI::ModelC::VT_Real));
        ASSERT_TRUE(oModel.SetItemVal(vlIds[i], 0.5 * static_cast<double>(i)));
    }
    const GUI::ModelC oCopy(oModel);
    for (const GUI::ModelC* poModel : std::vector<const GUI::ModelC*>{&oModel, &oCopy})
    {
        for (size_t i = 0; i < vlIds.size(); ++i)
        {
            double dValue = -1.0;
            EXPECT_TRUE(poModel->GetItemVal(vlIds[i], dValue)) << vlIds[i];
            EXPECT_EQ(0.5 * static_cast<double>(i), dValue) << vlIds[i];
        }
        for (long l : {301L, -2L, 5001L, (1L << 32) + 2})
        {
            EXPECT_FALSE(poModel->HasItem(l)) << l;
            EXPECT_TRUE(poModel->IsItemEmpty(l)) << l;
        }
    }
    EXPECT_FALSE(oModel.DeclareItem(1L << 32, GUI::ModelC::VT_Long));
    EXPECT_FALSE(GUI::ModelC().HasItem(1));
}

class CountedModelC : public GUI::ModelC
{
public:
    explicit CountedModelC(bool* pbDeleted) : m_pbDeleted(pbDeleted) {}
    ~CountedModelC() override { *m_pbDeleted = true; }
    bool* m_pbDeleted;
};

TEST(ModelHandlerTest, HoldsOneReferencePerHandler)
{
    bool bDeleted = false;
    auto* poModel = new CountedModelC(&bDeleted);
    {
        GUI::ModelHandlerC oFirst;
        EXPECT_TRUE(oFirst.SetModel(poModel));
        EXPECT_EQ(1, poModel->GetRefCount());
        GUI::ModelHandlerC oCopy(oFirst);
        EXPECT_EQ(2, poModel->GetRefCount());
        // Assigned to itself, through another name, it keeps its one reference.
        const GUI::ModelHandlerC& oSame = oCopy;
        oCopy = oSame;
        EXPECT_EQ(2, poModel->GetRefCount());
        oCopy = GUI::ModelHandlerC();
        EXPECT_EQ(1, poModel->GetRefCount());
        EXPECT_TRUE(oFirst.SetModel(poModel));
        EXPECT_EQ(1, poModel->GetRefCount());
        EXPECT_FALSE(bDeleted);
    }
    EXPECT_TRUE(bDeleted);

    GUI::ModelHandlerC oEmpty;
    EXPECT_FALSE(oEmpty.SetModel(nullptr));
    EXPECT_EQ(nullptr, oEmpty.GetModel());
}
} // namespace
