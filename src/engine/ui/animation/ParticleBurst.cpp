/*
 * Keeps a list of sparks and ages them each frame. Play fills the list, Update drops the spent
 * ones or renews them, and Paint works out place and colour from the age alone.
 */
#include "engine/ui/animation/ParticleBurst.h"

#include <numbers>

#include "engine/Clock.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/tween/Ease.h"

namespace engine {

void ParticleBurst::Play() {
    _sparks.clear();
    // Ages below 0 stagger the start: within 0.15 of a life for a burst, over a whole life for a
    // loop, which then sparkles evenly.
    for (int i = 0; i < _count; ++i) _sparks.push_back(NewSpark(-_random.Range(0.0f, _loop ? 1.0f : 0.15f)));
}

ParticleBurst::Spark ParticleBurst::NewSpark(float age) {
    const float angle = _random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    const Vec2 travel = Vec2{std::cos(angle), std::sin(angle)} * (_reach * _random.Range(0.45f, 1.0f));
    const Color tint = _tints->empty() ? Color::White : _tints->at(_random.Next() % _tints->size());
    return {travel, tint, _sparkSize * _random.Range(0.5f, 1.0f), age};
}

void ParticleBurst::Update() {
    for (Spark& spark : _sparks) {
        spark.Age += Clock::DeltaTime() / _seconds;
        // Renewed before the spent ones are erased, so a loop keeps its number of sparks.
        if (spark.Age >= 1 && _loop) spark = NewSpark(0);
    }
    std::erase_if(_sparks, [](const Spark& spark) { return spark.Age >= 1; });
}

void ParticleBurst::Paint(Painter& painter) const {
    for (const Spark& spark : _sparks) {
        if (spark.Age < 0) continue;
        // At an age of 0.5 this is 0.25: the spark has dropped by a quarter of the fall and keeps
        // 0.75 of its opacity.
        const float late = spark.Age * spark.Age;
        const Vec2 place =
            painter.Bounds().Center() + spark.Travel * Evaluate(Ease::OutCubic, spark.Age) - Vec2{0, _fall * late};
        const Color color = spark.Tint * GetColor() * Color::White.WithAlpha(1 - late);
        painter.Draw(Box{place, place}.Grown(spark.Size / 2), figures::Shape{color, spark.Size / 2});
    }
}

}  // namespace engine
