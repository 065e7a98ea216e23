// Registration: the published order of a class and its bases, re-publishing, and the mistakes
// a registering unit can make, each reported at once.
#include "StreamingFixture.h"

namespace {

class TOrderBase : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int A() const { return 0; }
    void SetA(int) { }
};

class TOrderDerived : public TOrderBase {
public:
    using TOrderBase::TOrderBase;
};

class TNotRegisteredBase : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
};

class TOrphan : public TNotRegisteredBase {
public:
    using TNotRegisteredBase::TNotRegisteredBase;
};

std::vector<std::string> Names(const TClassInfo& cls)
{
    std::vector<std::string> names;
    for (const TPropInfo* p : cls.Properties())
        names.push_back(p->Name);
    return names;
}

}

TEST_F(StreamingTest, PublishedOrderIsTheBasesThenTheClasssOwn)
{
    static const bool registered = [] {
        RegisterClass<TOrderBase, TGraphicControl>("TOrderBase").Integer("A", &TOrderBase::A, &TOrderBase::SetA, 0).Publish("Visible");
        RegisterClass<TOrderDerived, TOrderBase>("TOrderDerived")
            .Publish("Align")
            .Publish("Hint") // published by TControl already: keeps its place
            .Integer("A", &TOrderBase::A, &TOrderBase::SetA, 5); // redeclared: replaces the base's at its place
        return true;
    }();
    (void)registered;
    const TClassInfo* cls = FindClass("torderderived");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(Names(*cls), (std::vector<std::string>{"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "Anchors", "Constraints", "A", "Visible", "Align"}));
    EXPECT_EQ(cls->FindProperty("a")->DefaultValue, 5);
    EXPECT_EQ(FindClass("TOrderBase")->FindProperty("A")->DefaultValue, 0);
    EXPECT_EQ(FindClass("TOrderBase")->FindProperty("Align"), nullptr) << "declared by TControl, published only where asked";
    EXPECT_TRUE(cls->InheritsFrom(FindClass("TControl")));
    EXPECT_TRUE(cls->CanCreate());
    EXPECT_FALSE(FindClass("TFont")->CanCreate());

    TOrderDerived object(nullptr);
    EXPECT_EQ(FindClassOf(object), cls);
}

TEST_F(StreamingTest, RegistrationMistakesAreReportedAtOnce)
{
    EXPECT_THROW((RegisterClass<TFixturePanel, TCustomControl>("TFixturePanel")), EComponentError) << "a name registered twice";
    EXPECT_THROW((RegisterClass<TFixturePanel, TCustomControl>("TOtherPanel")), EComponentError) << "a class under a second name";
    EXPECT_THROW((RegisterClass<TOrphan, TNotRegisteredBase>("TOrphan")), EComponentError) << "a base that is not registered";
    EXPECT_EQ(FindClass("TOrphan"), nullptr);
    EXPECT_THROW(TypeInfo("TNoSuchType"), EComponentError);
    // A type name asked for again gives the same type; another kind under it is refused.
    EXPECT_EQ(&EnumType("TAlign", AlignNames), &AlignType());
    EXPECT_THROW(IntegerType("TAlign", nullptr, nullptr), EComponentError);
}
