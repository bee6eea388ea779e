// The hero's path: the points that the scene begins it with, then two for each enemy.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "schema/UsingEngine.h"

namespace older {

class PlanetView;

// One placed enemy.
struct Planet {
    Planet(const Vec3& position, float scale) : planetPosition(position), scaleOfEnemy(scale) {}

    Ref<PlanetView> planetView;
    Vec3 planetPosition;
    float scaleOfEnemy;
    int enemyLife = 0;  // 0 for a planet, which any strike destroys.
    float border = static_cast<float>(Random::Range(50, 91));
    float speedOfProgressBar = static_cast<float>(Random::Range(15, 31));
};

struct Point {
    enum class Type {
        Jump,            // The hero waits here.
        Temperal,        // He passes it, and falls freely from there.
        TemperalPlanet,  // Where he bounces to after a strike.
        Ground,
        Teleport,
        Point,     // A lost planet: he drops onto it without a fight.
        EndLevel,  // Saves the score and reloads the scene.
        Enemy,     // Where he strikes.
    };

    Ref<SceneObject> point;
    float moveSpeed = 0;
    float freezeDistance = 0;
    Type type = Type::Temperal;
    Ref<SceneObject> cameraPosition;
    FIELDS(point, moveSpeed, freezeDistance, type, cameraPosition)

    std::shared_ptr<Planet> planet = nullptr;

    void SetPoint(const Point& values) { *this = values; }
};

struct LevelInfo {
    std::vector<Point> points;
    FIELDS(points)

    // Drops all but the last `count` points.
    void KeepLast(size_t count) { points.erase(points.begin(), points.end() - std::min(count, points.size())); }
};

}  // namespace older
