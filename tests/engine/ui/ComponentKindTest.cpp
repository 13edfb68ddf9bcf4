/*
 * Holds the engine's component lookup against a plain dynamic_cast over the same components, for
 * widget kinds and for classes derived from them. The cast is the reference: it walks an object's
 * components in order and takes the first that fits, so the lookup must agree on the order as well
 * as on the type. A second test checks the search through children, where tree order and hidden
 * objects decide the answer.
 */
#include <typeinfo>

#include <gmock/gmock.h>

#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// As the screens' own widgets are: derived from a marked kind, with no mark of their own.
class Badge : public Text {};
class Switch : public Toggle {};

template <class T>
T* FirstByCast(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

// Compares addresses, so finding another component of the right kind fails too, and so does
// finding one where the cast finds none.
template <class Kind>
void ExpectFoundAsByCast(const SceneObject& object) {
    EXPECT_EQ(object.GetComponent<Kind>().Get(), FirstByCast<Kind>(object))
        << object.Name() << " asked for " << typeid(Kind).name();
}

template <class... Kinds>
void ExpectAllFoundAsByCast(const SceneObject& object) {
    (ExpectFoundAsByCast<Kinds>(object), ...);
}

class ComponentKindTest : public EngineTest {};

TEST_F(ComponentKindTest, EveryKindIsFoundWhereACastFindsIt) {
    auto& root = Rect::Create("root").GetObject();
    std::vector<SceneObject*> objects{&root,
                                      &CreateWidget<Button>("button", &root).GetObject(),
                                      &CreateWidget<Text>("text", &root).GetObject(),
                                      &CreateWidget<Badge>("badge", &root).GetObject(),
                                      &CreateWidget<Image>("image", &root).GetObject(),
                                      &CreateWidget<Switch>("switch", &root).GetObject(),
                                      &SceneObject::Create("bare", &root)};
    auto& list = Rect::Create("list", &root).GetObject();
    ScrollView::AddTo(list);
    objects.push_back(&list);
    // A text and an image on one object: each is found, the first of them as a graphic.
    auto& both = CreateWidget<Text>("both", &root).GetObject();
    both.AddComponent<Image>();
    objects.push_back(&both);

    for (const SceneObject* object : objects) {
        // Kinds that an object lacks are asked for as well: both sides must then give null.
        ExpectAllFoundAsByCast<Rect, Widget, Graphic, Text, Image, Control, ScrollView, Button, Toggle, Badge, Switch>(
            *object);
    }
    // The text was added before the image, and both are graphics, so the text wins.
    EXPECT_EQ(both.GetComponent<Graphic>().Get(), both.GetComponent<Text>().Get());
    EXPECT_NE(both.GetComponent<Image>(), nullptr);
}

TEST_F(ComponentKindTest, TheFirstInChildrenIsTheFirstDepthFirstAmongTheActive) {
    auto& root = Rect::Create("root").GetObject();
    auto& hidden = CreateWidget<Text>("hidden", &root);
    hidden.SetActive(false);
    auto& outer = Rect::Create("outer", &root).GetObject();
    auto& deep = CreateWidget<Text>("deep", &outer);
    // A search level by level would meet this text before the deeper one; depth first, outer's
    // child comes sooner.
    CreateWidget<Text>("later", &root);

    EXPECT_EQ(root.GetComponentInChildren<Text>().Get(), &deep);
    // With true, inactive objects count, and the hidden text stands first under the root.
    EXPECT_EQ(root.GetComponentInChildren<Text>(true).Get(), &hidden);
    EXPECT_EQ(root.GetComponentInChildren<Button>(true).Get(), nullptr);
    // The search starts with the object itself, which has the text.
    EXPECT_EQ(deep.GetObject().GetComponentInChildren<Graphic>().Get(), &deep);
}

}  // namespace
