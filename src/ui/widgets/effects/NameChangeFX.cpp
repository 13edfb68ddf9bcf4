/*
 * Runs a tween whose value is ignored: its steps show randomly picked player names, and its
 * completion writes the real name and restores the colour.
 */
#include "ui/widgets/effects/NameChangeFX.h"

#include "engine/Random.h"
#include "engine/ui/tween/Tweens.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/PlayerConfig.h"

using namespace engine;

void NameChangeFX::Play(std::string endName) {
    _roll.Kill();
    const Color color = nameText->GetColor();
    nameText->SetColor(Color::White);

    const auto showAnyName = [this](float) {
        const auto& config = AllConfigs<PlayerConfig>();
        // With no players configured, the old text stays until the end name replaces it.
        if (config.empty()) return;
        nameText->SetText(config.at(Random::Range(0, static_cast<int>(config.size()))).name());
    };
    _roll = Tweens::Value(*this, 0, 20, showTime, showAnyName).OnComplete([this, color, endName = std::move(endName)] {
        nameText->SetText(endName);
        nameText->SetColor(color);
    });
}
