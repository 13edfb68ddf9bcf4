/*
 * Counts one or two numbers up with a single tween of a share from 0 to 1, which the format
 * function turns into text. Either Init sets the goals and writes a zero text, and Show and Show2
 * call the plain one themselves if none has run. From then on the goals stay until the next Init,
 * whatever the text says.
 */
#include "ui/widgets/effects/TextFX.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "ui/shell/AudioManager.h"

using namespace engine;

void TextFX::Init() {
    const auto number = Strings::ParseInt(Number().GetText());
    if (!number) throw std::invalid_argument("\"" + Number().GetText() + "\" is not a whole number");
    // This overload also writes "0(+0)", hence the new text below.
    Init(*number, _end1);
    Number().SetText("0");
}

void TextFX::Init(int firstDigit, int secondDigit) {
    _count.Kill();
    _isInit = true;
    _end = firstDigit;
    _end1 = secondDigit;
    Number().SetText("0(+0)");
}

void TextFX::Show() {
    // With a goal of 12, a share of 0.5 shows 6 and 0.99 still shows 11.
    CountUp([this](double share) { return std::to_string(Truncate(_end * share)); });
}

void TextFX::Show2() {
    CountUp([this](double share) { return fmt::format("{}(+{})", Truncate(_end * share), Truncate(_end1 * share)); });
}

void TextFX::CountUp(std::function<std::string(double)> format) {
    // Init throws before it changes anything, so after a failure the text stands and a later Show
    // tries again.
    try {
        if (!_isInit) Init();
    } catch (const std::invalid_argument& error) {
        Log::Failure(std::string("文本中包含除数字外的其他字符，动效播放失败\n") + error.what());
        return;
    }
    _count.Kill();
    _count = Tweens::Value(*this, 0, 1, time, [this, format](float share) { Number().SetText(format(share)); });
    _count.SetDelay(delay).OnStart([this] {
        if (haveSound) PlaySound(SoundId::EXPERIENCE_NUMBER);
    });
}

void TextFX::WhenDisabled() {
    if (auto* audio = AudioManager::Find(); audio && haveSound) audio->StopSound(SoundId::EXPERIENCE_NUMBER);
}
