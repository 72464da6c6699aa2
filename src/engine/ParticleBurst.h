#pragma once

#include "engine/Geometry.h"

#include <string>

class Engine;
class Scene;
class View;

// A one-shot spray of small images from an emitter view: each particle is a copy of a scene
// template that flies outwards, shrinks and fades, then is destroyed.
struct ParticleBurst {
    std::string templateName = "particle";
    int count = 10;
    Vec2 spread{1, 1}; // how far along x and y the particles may travel, as a share of distance
    float distance = 120;
    float duration = 0.5f;
    Colour colour{1, 1, 1, 1};
};

// Emits nothing with reduced motion.
void EmitBurst(Engine& engine, const Scene& scene, View& emitter, const ParticleBurst& burst);
