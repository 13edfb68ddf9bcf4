#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tween.h"

// One tie of the knockout bracket. The template says who played and how it ended, a white badge marking the winner;
// this only reveals it.
class CLEItemFX : public engine::Widget {
public:
    // The entrance.
    void Init();
    void Play();
    void IconFX();
    void VSTextFX();
    void LineFX();
    void DateFX();
    void ResultLine();

    // The scores of the two legs; "FX" also counts them up.
    void FirstScoreFadeIn() { FadeInScore(*score1, dib1); }
    void SecondScoreFadeIn() { FadeInScore(*score2, dib2); }
    void FirstScoreFX();
    void SecondScoreFX();

    // The outcome: hidden by the first two, given away by the others.
    void SetNextIcon();
    void DOWhite();
    void RecoverColor();
    void CloneIconAndMove(float scale);

    void Flash(bool leftFirst);
    void FlashTogether();

private:
    void WhenStarted() override;
    static void FadeInScore(engine::Text& score, engine::Image* backplate);
    engine::Sequence NewFlash(float pulseSeconds);
    void MoveOn(engine::Image& icon, float scale);
    void Arrive(engine::Image& icon, float scale);

    engine::Setting<float> iconScale{this, "iconScale", 0.2f};
    engine::Bound<engine::Image> leftIcon{this, "leftIcon"};
    engine::Bound<engine::Image> rightIcon{this, "rightIcon"};
    // The winner's place in the next round; the final has none.
    engine::Bound<engine::SceneObject> nextName{this, "nextName", engine::Need::Optional};
    engine::Bound<engine::Image> nextPostion{this, "nextPostion", engine::Need::Optional};
    engine::Bound<engine::SceneObject> CloneParent{this, "CloneParent"};
    engine::Bound<engine::Image> backLine{this, "backLine"};
    engine::Bound<engine::Image> backLine2{this, "backLine2"};
    engine::Bound<engine::Image> resultLine{this, "resultLine"};
    engine::Bound<engine::Image> dib1{this, "dib1"};
    engine::Bound<engine::Image> dib2{this, "dib2", engine::Need::Optional};
    engine::Bound<engine::Text> leftName{this, "leftName"};
    engine::Bound<engine::Text> rightName{this, "rightName"};
    engine::Bound<engine::Text> dateTime1{this, "dateTime1"};
    engine::Bound<engine::Text> dateTime2{this, "dateTime2"};
    engine::Bound<engine::Text> score1{this, "score1"};
    engine::Bound<engine::Text> score2{this, "score2"};
    engine::Bound<engine::Text> vsText{this, "vsText"};
    // Whether the lines slide in from above.
    engine::Setting<bool> up{this, "up", false};
    engine::Sequence sequence;
    engine::Color leftColor = engine::Color::Red;
    engine::Color rightColor = engine::Color::Red;
};
