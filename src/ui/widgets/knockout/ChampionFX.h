#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widgets.h"
#include "ui/widgets/knockout/CLEItemFX.h"

// Reveals a knockout bracket of sixteen clubs, as far as the career's date says it has been played.
class ChampionFX : public engine::Widget {
public:
    // Returns whether a reveal has begun; only then will `onFinished` be called.
    bool Play();

    std::function<void()> onFinished;

private:
    using Ties = std::vector<engine::Handle<CLEItemFX>>;
    struct Step;

    void Init();
    void HidButton();
    void ShowButton();
    void Finish();

    engine::Routine Animation0();
    engine::Routine Flash();
    engine::Routine FlashTogether1(bool advance);
    engine::Routine FlashTogether2(bool advance);
    engine::Routine FlashTogether3(bool advance);
    engine::Routine FlashTogetherCenter();
    engine::Routine RevealRound(Ties round, Ties earlier, bool advance, float cloneScale);

    static Ties TiesOf(std::initializer_list<engine::SceneObject*> groups);

    engine::Bound<engine::Text> title{this, "title"};
    // From the round of sixteen inwards, and out again.
    engine::Bound<engine::SceneObject> top1{this, "top1"};
    engine::Bound<engine::SceneObject> top2{this, "top2"};
    engine::Bound<engine::SceneObject> top3{this, "top3"};
    engine::Bound<engine::SceneObject> center{this, "center"};
    engine::Bound<engine::SceneObject> bottom3{this, "bottom3"};
    engine::Bound<engine::SceneObject> bottom2{this, "bottom2"};
    engine::Bound<engine::SceneObject> bottom1{this, "bottom1"};
    engine::Bound<engine::Button> btn{this, "btn", engine::Need::Optional};
    engine::Bound<engine::Text> btnText{this, "btnText", engine::Need::Optional};
};
