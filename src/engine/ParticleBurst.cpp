/*
 * Spawns a ring of short-lived views and leaves their flight, shrinking and removal to tweens.
 */
#include "engine/ParticleBurst.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"

#include <cmath>

void EmitBurst(Engine& engine, const Scene& scene, View& emitter, const ParticleBurst& burst) {
    if (engine.access.reducedMotion)
        return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto& random = engine.tweens.Random();
    for (int i = 0; i < burst.count; ++i) {
        View* particle = scene.Instantiate(burst.templateName, emitter);
        particle->anchoredPosition = {0, 0};
        if (particle->image)
            particle->image->colour = burst.colour;
        // Each particle gets its own slice of the circle and a random place in its first 80%. Of
        // 10, number 3 flies between 108 and 136.8 degrees.
        float angle = (static_cast<float>(i) + unit(random) * 0.8f) / burst.count * 6.2831853f;
        // Between 60% and 100% of the distance: 72 to 120 by default.
        float reach = burst.distance * (0.6f + 0.4f * unit(random));
        Vec2 offset{std::cos(angle) * reach * burst.spread.x,
                    std::sin(angle) * reach * burst.spread.y};
        Tweens::AnchorMove(engine.tweens, *particle, offset, burst.duration).SetEase(Ease::OutQuad);
        Tweens::Scale(engine.tweens, *particle, 0.2f, burst.duration).SetEase(Ease::InQuad);
        // All three tweens last equally long, so this one may end the particle.
        Tweens::ImageAlpha(engine.tweens, *particle, 0, burst.duration)
            .SetEase(Ease::InQuad)
            .OnComplete([particle] { particle->Destroy(); });
    }
}
