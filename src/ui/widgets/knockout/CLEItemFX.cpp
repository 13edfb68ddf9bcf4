/*
 * Holds the separate tween effects of one tie, which the caller strings together with its own
 * waits. Init makes the graphics transparent and the other effects bring them back. Whether a
 * badge's colour is pure white decides if it flashes in FlashTogether and moves on in
 * CloneIconAndMove. DOWhite makes both badges pass that test, so RecoverColor has to run its
 * course before CloneIconAndMove can tell the winner.
 */
#include "ui/widgets/knockout/CLEItemFX.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "engine/ui/tween/Tweens.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

namespace {

constexpr float BackplateAlpha = 105.0f / 255;
constexpr float FadeSeconds = 0.3f;

// Alpha counts as a channel, so a white badge that is still fading in doesn't pass. The tolerance
// allows a total distance of about 0.00001.
bool IsWhite(const Image& icon) {
    const Color color = icon.GetColor();
    float squaredDistance = 0;
    for (const float channel : {color.R, color.G, color.B, color.A}) squaredDistance += (1 - channel) * (1 - channel);
    return squaredDistance < 1e-10f;
}

// Drives a property of the icon's material, which WhenStarted assigns to both badges.
Tween Brightness(Image& icon, float from, float to, float seconds) {
    return Tweens::Value(icon, from, to, seconds,
                         [&icon](float value) { icon.GetMaterial().SetFloat("_Brightness", value); });
}

Tween Brighten(Image& icon, float seconds) {
    return Brightness(icon, 1, 5, seconds);
}

Tween Dim(Image& icon, float seconds) {
    return Brightness(icon, 5, 1, seconds);
}

// Anything but two numbers joined by "-" stays as it is.
void CountUp(Text& score) {
    // The targets are read from the text itself, so it must hold the final score when the count
    // begins.
    const auto sides = Strings::Split(score.GetText(), '-');
    if (sides.size() != 2) return;
    const auto left = Strings::ParseInt(sides[0]);
    const auto right = Strings::ParseInt(sides[1]);
    if (!left || !right) return;

    const auto write = [&score, left, right](float seconds) {
        // The tween's value equals the seconds passed, and the count ends after half of its one
        // second. For "2-1", 0.25 s gives a share of 0.5 and shows "1-0"; from 0.5 s on it shows
        // "2-1".
        const double share = std::min(seconds / 0.5, 1.0);
        score.SetText(fmt::format("{}-{}", Truncate(*left * share), Truncate(*right * share)));
    };
    // Without this the final score would be readable during the 0.25 s swell.
    write(0);
    Sequence(score)
        .Append(Tweens::Scale(score, 1.5f, 0.25f))
        .Append(Tweens::Value(score, 0, 1, 1, write).SetEase(Ease::Linear))
        .Append(Tweens::Scale(score, 1, 0.25f));
}

// A copy that goes away by itself.
Image& CloneIcon(const Image& icon, SceneObject& parent, Vec2 worldPosition) {
    auto& copy = CreateWidget<Image>(icon.GetObject().Name() + "(Clone)", &parent);
    copy.SetSprite(icon.GetSprite());
    copy.SetColor(icon.GetColor());
    Rect& rect = copy.GetRect();
    rect.SetAnchor({0.5f, 0.5f});
    rect.SetSize(icon.GetRect().Size());
    rect.SetScale(icon.GetRect().Scale());
    // The parent can differ from the icon's own, so the place is given in world coordinates.
    rect.SetWorldPosition(worldPosition);
    // Three seconds outlast the tweens put on a copy, the longest of which ends 1.1 s after its
    // creation.
    Tweens::After(copy, 3, [&copy] { copy.GetObject().Destroy(); });
    return copy;
}

}  // namespace

void CLEItemFX::WhenStarted() {
    leftIcon->SetMaterial("Materials/Image");
    rightIcon->SetMaterial("Materials/Image");
}

void CLEItemFX::Init() {
    const std::initializer_list<Graphic*> graphics{leftIcon, rightIcon, backLine,  backLine2, resultLine,
                                                   leftName, rightName, dateTime1, dateTime2, score1,
                                                   score2,   vsText,    dib1,      dib2};
    // An optional graphic that the template leaves out is null in this list.
    for (Graphic* graphic : graphics) {
        if (graphic) graphic->SetAlpha(0);
    }
    leftIcon->GetRect().SetScale(*iconScale);
    rightIcon->GetRect().SetScale(*iconScale);
    vsText->GetRect().SetScale(1);
    // The plate behind a score is switched on only where the score itself is shown.
    dib1->SetActive(score1->GetObject().IsActiveInHierarchy());
    if (dib2) dib2->SetActive(score2->GetObject().IsActiveInHierarchy());
}

void CLEItemFX::Play() {
    Init();
    IconFX();
    Tweens::Fade(*leftName, 1, 1);
    Tweens::Fade(*rightName, 1, 1);
    VSTextFX();
    LineFX();
}

void CLEItemFX::IconFX() {
    for (Image* icon : {leftIcon.Get(), rightIcon.Get()}) {
        // With the default scale the badges shrink from 0.5 to 0.2 as they appear.
        icon->GetRect().SetScale(iconScale + 0.3f);
        Tweens::Scale(*icon, *iconScale, 0.2f);
        Tweens::Fade(*icon, 1, 0.2f);
    }
}

void CLEItemFX::VSTextFX() {
    Tweens::Fade(*vsText, 1, 0.2f);
    // The current scale is the end of the tween and the larger one its start: after Init, 1.5 down
    // to 1.
    Tweens::Scale(*vsText, vsText->GetRect().Scale().X + 0.5f, 0.2f).From();
}

void CLEItemFX::LineFX() {
    const Vec2 from{0, up ? 10.0f : -10.0f};
    Tweens::Fade(*backLine, 1, FadeSeconds).SetDelay(0.1f);
    Tweens::Fade(*backLine2, 1, FadeSeconds).SetDelay(0.1f);
    Tweens::SlideIn(*backLine, from, FadeSeconds).SetDelay(0.1f);
    // The result line slides in while still transparent; ResultLine makes it visible later.
    Tweens::SlideIn(*resultLine, from, FadeSeconds).SetDelay(0.1f);
}

void CLEItemFX::DateFX() {
    for (Text* date : {dateTime1.Get(), dateTime2.Get()}) {
        Tweens::Fade(*date, 1, FadeSeconds);
        Tweens::SlideIn(*date, {0, 10}, FadeSeconds);
    }
}

void CLEItemFX::ResultLine() {
    Tweens::Fade(*resultLine, 1, FadeSeconds).SetDelay(0.1f);
}

void CLEItemFX::FadeInScore(Text& score, Image* backplate) {
    Tweens::Fade(score, 1, FadeSeconds);
    if (backplate) Tweens::Fade(*backplate, BackplateAlpha, FadeSeconds);
}

void CLEItemFX::FirstScoreFX() {
    FirstScoreFadeIn();
    CountUp(*score1);
}

void CLEItemFX::SecondScoreFX() {
    SecondScoreFadeIn();
    CountUp(*score2);
}

void CLEItemFX::SetNextIcon() {
    // This test also stands for nextName, so a template that gives a next place must give its name
    // as well.
    if (!nextPostion) return;
    SetClubIcon(*nextPostion, "0");
    nextPostion->SetColor(Color::White.WithAlpha(0));
    nextName->SetActive(false);
}

void CLEItemFX::DOWhite() {
    // Init has set the alpha to 0 by now, so the colours are kept as opaque ones. A second call
    // before RecoverColor would store white and lose the real colours.
    leftColor = leftIcon->GetColor().WithAlpha(1);
    rightColor = rightIcon->GetColor().WithAlpha(1);
    leftIcon->SetColor(Color::White);
    rightIcon->SetColor(Color::White);
}

void CLEItemFX::RecoverColor() {
    Tweens::Tint(*leftIcon, leftColor, 0.5f);
    Tweens::Tint(*rightIcon, rightColor, 0.5f);
}

void CLEItemFX::CloneIconAndMove(float scale) {
    // With no next round there is no badge to move, so the result line is all that is left to
    // show.
    if (!nextPostion) return ResultLine();
    for (Image* icon : {leftIcon.Get(), rightIcon.Get()}) {
        if (IsWhite(*icon)) MoveOn(*icon, scale);
    }
}

void CLEItemFX::MoveOn(Image& icon, float scale) {
    Image& copy = CloneIcon(icon, *CloneParent, icon.GetRect().WorldPosition());
    // The copy travels for 0.3 s while the next place fades out, and that place takes the new
    // sprite while it is invisible. From 0.6 s the copy shrinks and fades until 1.1 s, and at 0.8
    // s Arrive shows the real icon beneath it, so the badge seems never to leave.
    Sequence(*this)
        .Append(Tweens::MoveWorld(copy, nextPostion->GetRect().WorldPosition(), 0.3f))
        .Join(Tweens::Scale(copy, scale + 0.1f, 0.3f))
        .Join(Tweens::Fade(*nextPostion, 0, 0.3f))
        .AppendCallback([this, &icon] {
            nextPostion->SetSprite(icon.GetSprite());
            ResultLine();
        })
        .Insert(0.6f, Tweens::Scale(copy, scale, 0.2f))
        .Insert(0.6f, Tweens::Fade(copy, 0, 0.5f))
        .InsertCallback(0.8f, [this, &icon, scale] { Arrive(icon, scale); });
}

void CLEItemFX::Arrive(Image& icon, float scale) {
    nextPostion->SetColor(Color::White);
    nextName->SetActive(true);

    // A half-transparent echo swells out of the next place and fades within a second. It is a
    // child of the old icon's parent, though it stands at the new position.
    Image& echo = CloneIcon(icon, *icon.GetObject().Parent(), nextPostion->GetRect().WorldPosition());
    // The lower bound keeps the index valid when the icon is the first child.
    echo.GetObject().SetSiblingIndex(std::max(icon.GetObject().SiblingIndex() - 1, 0));
    echo.GetRect().SetScale(scale);
    echo.SetAlpha(0.5f);
    Tweens::Scale(echo, scale + 0.3f, 1);
    Tweens::Fade(echo, 0, 1);
}

void CLEItemFX::Flash(bool leftFirst) {
    Image& first = leftFirst ? *leftIcon : *rightIcon;
    Image& second = leftFirst ? *rightIcon : *leftIcon;
    // The pulse up and down takes 0.6 s, which is also when the leading badge is back at normal
    // brightness.
    NewFlash(0.3f)
        .Insert(0, Brighten(first, 0.15f))
        .Insert(0.15f, Dim(first, 0.45f))
        .Insert(0.15f, Brighten(second, 0.15f))
        .Insert(0.15f, Dim(second, 0.45f));
}

void CLEItemFX::FlashTogether() {
    const Sequence flash = NewFlash(0.4f);
    // After DOWhite both badges brighten; otherwise only the winner's does, though both swell.
    if (IsWhite(*leftIcon)) flash.Insert(0, Brighten(*leftIcon, 0.2f)).Insert(0.2f, Dim(*leftIcon, 0.6f));
    if (IsWhite(*rightIcon)) flash.Insert(0, Brighten(*rightIcon, 0.2f)).Insert(0.4f, Dim(*rightIcon, 0.6f));
}

// Takes the place of the running flash, and begins with both badges swelling and settling.
Sequence CLEItemFX::NewFlash(float pulseSeconds) {
    // Two flashes at once would both drive the scale of the same badges.
    sequence.Kill();
    sequence = Sequence(*this);
    for (Image* icon : {leftIcon.Get(), rightIcon.Get()}) {
        sequence.Insert(0, Tweens::Scale(*icon, iconScale + 0.1f, pulseSeconds))
            .Insert(pulseSeconds, Tweens::Scale(*icon, *iconScale, pulseSeconds));
    }
    return sequence;
}
