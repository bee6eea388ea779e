// Emits, moves and draws particles. They are simulated with or without a picture, since the game reads them.
// A field that is a range holds the least and the greatest value, between which each particle picks its own.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Curve.h"
#include "platform/graphics/Gradient.h"
#include "platform/graphics/Noise.h"
#include "platform/graphics/Renderer.h"

namespace engine {

// Positions and velocities are in the world or in the emitter's space, as the system's `worldSpace` says.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float size = 1;
    float remainingLifetime = 0;  // seconds; at 0 the particle is not drawn, and goes with the next step
    float startLifetime = 1;
    Color color{1, 1, 1, 1};
    Vec3 axis{0, 1, 0};  // that a tumbling particle turns about
    float angle = 0;     // degrees
    float spin = 0;      // degrees a second
};

struct ParticleBurst {
    float time = 0;  // seconds into each loop
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;  // seconds between cycles
    FIELDS(time, count, cycles, interval)
};

enum class EmitterShape {
    Sphere,  // from within `radius`, outward
    Cone,    // from a disc of `radius`, at most `angle` away from +y
    Ring,    // from a circle of `radius` around y, outward
    Box,     // from within `box`, at most `angle` away from +y
};

enum class ParticleFacing {
    Camera,
    Tumble,    // turns about an axis of its own
    Emitter,   // lies as the emitter does, and spins about its y
    Velocity,  // its y follows its flight, and is `lengthScale` times as long
};

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
public:
    float duration = 1;  // seconds of emitting, or of one loop
    bool looping = false;
    bool playOnEnable = true;
    float prewarm = 0;             // seconds that playing skips ahead
    bool destroyWhenDone = false;  // destroys the object once this system and those under it have run out
    bool realTime = false;
    bool worldSpace = false;  // particles stay behind when the emitter moves
    int maxParticles = 500;

    float rate = 0;  // particles a second
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 0;
    Vec3 box{1};

    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{1};
    Vec2 spin{0};  // a particle that spins also starts at a random angle
    Color startColor{1, 1, 1, 1};
    std::vector<Color> colors;  // each particle multiplies `startColor` by one of these
    Curve sizeOverLife;
    Gradient colorOverLife;
    float gravityMultiplier = 0;  // of 9.81 units a second squared, toward the world's -y
    float drag = 0;               // slows particles: one with speed v drifts v / drag units in all

    Ref<Mesh> mesh;      // scaled by a particle's size; without one, particles are round, unlit spots of that width
    float hardness = 1;  // of a spot's edge: 1 is a glow, 8 a disc
    ParticleFacing facing = ParticleFacing::Camera;
    float lengthScale = 1;

    FIELDS(FieldsOf<Renderer>(*this), duration, looping, playOnEnable, prewarm, destroyWhenDone, realTime, worldSpace,
           maxParticles, rate, bursts, shape, radius, angle, box, lifetime, speed, size, spin, startColor, colors,
           sizeOverLife, colorOverLife, gravityMultiplier, drag, mesh, hardness, facing, lengthScale)

    ParticleSystem() { RunIn(Phase::Particles); }

    // These also reach the systems on the objects below. Play leaves alone a system that is emitting; the first
    // particles come with the next step, so bursts can still be changed after it.
    void Play();
    void Restart();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);
    void StopEmitting() { Stop(); }
    // Starts anew and runs `seconds` ahead at once.
    void Simulate(float seconds);

    // From Play until Stop, or until it has emitted all and the last particle has gone.
    bool isPlaying() const { return _state == State::Emitting || _state == State::RunningOut; }

    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Copies out as many live particles as fit, oldest first, and returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    void SetParticles(std::span<const Particle> particles);

    void Draw(DrawList& list) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhase(Phase phase) override;

private:
    enum class State { Stopped, Emitting, RunningOut };

    void Begin(float secondsAhead);
    void Step(float seconds);
    void Move(float seconds);
    void RunEmitter(float seconds);
    int CountBursts(float from, float to) const;
    void Emit(int count, Vec3 smear);
    Mat4 Placement(const Particle& particle, float width, const View& view) const;

    State _state = State::Stopped;
    bool _ranOut = false;
    float _time = 0;          // seconds into the loop
    float _burstsUntil = -1;  // the bursts up to this time in the loop have been emitted
    float _owed = 0;          // the part of a particle that the rate has not yet emitted
    std::optional<Vec3> _lastPosition;
    Noise::Sequence _chance;
    std::vector<Particle> _particles;
};

}  // namespace engine
